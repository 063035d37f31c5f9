#pragma once
#include <string>
#include <vector>

#include "autoplay/ObjectKinds.h"
#include "core/Handle.h"

namespace bs {
class BoxCollider;
class Engine;
class GameObject;
}  // namespace bs

namespace autoplay {

// A world-space box, y up.
struct Box {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// One level object the bot plans around: its kind and its collider's box.
struct Feature {
    Kind kind = Kind::Ignore;
    Box box;
    bs::Handle object;
    const bs::BoxCollider* collider = nullptr;  // lives as long as the object
    bool moves = false;                         // has a body or is slid by a trap: its box is read again every frame
    bool ghost = false;                         // where a sliding trap will put its obstacle
    std::string name;                           // the object's path, for reports
};

// What lies along the course of the loaded level, read once when the level
// starts: every collider outside the character and its blocks, sorted by its
// left edge. Asking what lies ahead costs the features in the window.
class Course {
public:
    static Course read(bs::Engine& e);

    const std::vector<Feature>& features() const { return m_features; }
    // Calls f(index, feature, box) for every live feature overlapping [x0, x1].
    template <class F>
    void forEachBetween(float x0, float x1, F&& f) const;
    // The live box of a feature now; false once it is gone or switched off.
    bool liveBox(const Feature& ft, Box& out) const;
    // Where the course ends: the finish's left edge (or the last feature).
    float finishX() const { return m_finishX; }

private:
    void add(bs::GameObject& o);
    void addSlideTarget(bs::GameObject& zone);
    void index();

    bs::Engine* m_engine = nullptr;
    std::vector<Feature> m_features;
    std::vector<size_t> m_short;  // by left edge: features narrower than kLong
    std::vector<size_t> m_wide;   // long ground and moving objects: always looked at
    float m_finishX = 0;
};

inline constexpr float kLong = 4;

template <class F>
void Course::forEachBetween(float x0, float x1, F&& f) const {
    Box b;
    for (size_t i : m_wide)
        if (liveBox(m_features[i], b) && b.x1 >= x0 && b.x0 <= x1) f(i, m_features[i], b);
    // First short feature that can reach x0.
    size_t lo = 0, hi = m_short.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (m_features[m_short[mid]].box.x0 < x0 - kLong)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (size_t k = lo; k < m_short.size() && m_features[m_short[k]].box.x0 <= x1; ++k) {
        const Feature& ft = m_features[m_short[k]];
        if (liveBox(ft, b) && b.x1 >= x0 && b.x0 <= x1) f(m_short[k], ft, b);
    }
}

}  // namespace autoplay
