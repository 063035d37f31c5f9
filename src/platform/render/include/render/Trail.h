#pragma once
#include <vector>

#include "base/Math.h"
#include "core/AttachedList.h"
#include "core/Behaviour.h"

namespace bs {

// A ribbon behind a moving object: the places it passed during the last
// `time` seconds of game time, from startColor and startWidth at the object
// to endColor and endWidth at the tail. Built-in: it records in the
// frame-hook step but is no game behaviour.
class Trail : public Behaviour {
public:
    BS_TYPE()
    float time = 0.5f;         // seconds a point stays
    float startWidth = 0.25f;  // world units
    float endWidth = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};  // the tail fades out
    float minVertexDistance = 0.05f;
    bool emitting = true;
    int sortingOrder = 0;

    struct Point {
        Vec2 position;
        float age;
    };

    void setStartColor(Color c) { startColor = c; }
    // Forgets the path (after a jump, so no ribbon spans it).
    void clear() { m_run.points.clear(); }
    // Newest first; the ribbon runs from the object's current place through them.
    const std::vector<Point>& points() const { return m_run.points; }
    void record(float dt);

    void onAttach() override { m_attached.join(this); }
    void onRelease() override { m_attached.leave(); }
    void onShown(bool shown) override {
        if (!shown) clear();
    }
    void onFrame() override;
    void dumpInto(Json& object) const override;

    static constexpr size_t kMaxPoints = 256;

private:
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) {
            points.clear();  // starts over, keeping the room
            return *this;
        }
        std::vector<Point> points;
    };
    Run m_run;
    AttachedList<Trail> m_attached;
};

}  // namespace bs
