#pragma once
#include <string>
#include <vector>

#include "base/Math.h"
#include "core/Behaviour.h"
#include "render/AnimationClip.h"

namespace bs {

struct SpriteImage;
class UiRect;
class SpriteRenderer;
class Image;
class Label;

// Plays the clips listed in its data on its own object: a trigger plays the
// clip of that name from its start. A disabled animator holds its pose and
// keeps a trigger for when it is enabled again. Clips run in game time
// unless unscaledTime is set (UI that moves while the game is frozen).
// Built-in: it advances in the frame-hook step but is no game behaviour.
class Animator : public Behaviour {
public:
    BS_TYPE()
    bool enabled = true;
    std::vector<AnimationClip> clips;
    std::string defaultClip;  // played when the object starts; "" for none
    bool unscaledTime = false;

    void setTrigger(const std::string& name);
    void resetTrigger() { m_run.trigger = -1; }
    // UI action: plays clip i of the list.
    void playClip(int index);
    // The clip playing (or held at its end); null for none.
    const AnimationClip* current() const;
    float clipTime() const { return m_run.time; }
    bool isPlaying() const;
    // Advances by dt seconds and applies the pose.
    void advance(float dt);

    void onStart() override;
    void onFrame() override;
    void dumpInto(Json& object) const override;

private:
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run& o) {
            if (this == &o) return *this;
            clip = trigger = -1;
            length = 0;
            time = 0;
            finished = false;
            appliedOffset = {};
            appliedTurn = 0;
            frames.clear();
            partsSeen = 0;
            return *this;
        }
        int clip = -1;
        float length = 0;  // the clip's, worked out once when it starts (its keys sit apart in memory)
        int trigger = -1;
        float time = 0;
        bool finished = false;
        Vec2 appliedOffset;                                   // position offset in the pose now applied
        float appliedTurn = 0;                                // rotation offset in the pose now applied
        std::vector<std::vector<const SpriteImage*>> frames;  // resolved once per clip
        // The parts a pose writes, found again only after a component is added somewhere.
        uint64_t partsSeen = 0;  // GameObject::componentsAdded() when they were found
        UiRect* rect = nullptr;
        SpriteRenderer* sprite = nullptr;
        Image* image = nullptr;
        Label* label = nullptr;
    };
    void findParts();
    void start(int clip);
    void apply();
    int indexOf(const std::string& name) const;
    Run m_run;
};

}  // namespace bs
