#pragma once
#include <limits>
#include <memory>
#include <vector>

#include "autoplay/Character.h"
#include "autoplay/Course.h"
#include "autoplay/StackPlanner.h"
#include "base/Math.h"
#include "core/Handle.h"

namespace bs {
class Engine;
class GameObject;
}  // namespace bs

namespace autoplay {

// The press that started the column for one obstacle.
struct CriticalTap {
    int feature;  // index in the level's course
    int frame;
    int blocks;  // how many blocks the obstacle asked for then
};

// Plays the loaded level through the pointer only, as a finger would: it
// reads the scene, never moves or changes an object. Call beforeFrame in the
// input step of every frame; it presses and releases the pointer.
class Bot {
public:
    struct Options {
        bool leaveLevels = true;  // click NEXT (or back to level 1) on the next-level panel
        StackRules rules;
        int minGapFrames = 6;   // a finger needs about 0.1 s between two presses
        int settleFrames = 20;  // a player looks at a new panel before pressing it
    };
    explicit Bot(Options o);
    ~Bot();

    void beforeFrame(bs::Engine& e, int frame);
    // Tightness probes: force the critical press of one feature to one frame.
    void setShift(Shift s) { m_shift = s; }
    // Continue probes: no stacking once the character is past x, until it dies.
    void holdBackPast(float x) { m_holdBackPast = x; }

    // The current level's course (null on a scene without a character).
    const Course* course() const { return m_course.get(); }
    const Character& character() const { return m_ch; }
    const std::vector<CriticalTap>& criticalTaps() const { return m_critical; }
    int presses() const { return m_presses; }
    // The blocks the obstacle ahead asked for that the character could not get
    // (stacking blocked); 0 when none.
    int shortBlocks() const { return m_short; }
    int shortFeature() const { return m_shortFeature; }

private:
    bool newScene(bs::Engine& e);
    bool dismissPanels(bs::Engine& e, int frame);
    bool clickWhenReady(bs::Engine& e, bs::GameObject& button, size_t entry, int frame);
    void stack(bs::Engine& e, int frame);
    void down(bs::Engine& e, bs::Vec2 at, int frame);
    void up(bs::Engine& e, int frame);

    Options m_opt;
    Shift m_shift;
    float m_holdBackPast = std::numeric_limits<float>::infinity();
    int m_sceneIndex = -1;
    bs::Handle m_player;
    std::unique_ptr<Course> m_course;
    std::unique_ptr<StackPlanner> m_planner;
    std::vector<std::vector<bs::Handle>> m_buttons;  // per entry of kPanelButtons
    std::vector<int> m_shownSince;                   // the frame each entry's button appeared, or -1
    CharacterReader m_reader;
    Character m_ch;
    bool m_down = false;
    bool m_clicking = false;
    int m_lastUp = -1000, m_lastClick = -1000;
    bs::Vec2 m_at;
    std::vector<CriticalTap> m_critical;
    std::vector<char> m_hasCritical;
    int m_presses = 0;
    int m_short = 0, m_shortFeature = -1;
};

}  // namespace autoplay
