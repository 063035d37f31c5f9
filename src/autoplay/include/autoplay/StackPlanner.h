#pragma once
#include <algorithm>
#include <vector>

#include "autoplay/Character.h"
#include "autoplay/Course.h"

namespace autoplay {

// How the controller stacks, as the bot plans with it: a press lifts the
// character by one block at once, a held finger one more each hold interval.
struct StackRules {
    float lift = 0.5f;
    float holdSeconds = 0.125f;
    int fps = 60;  // the frame rate planned for until a frame has been measured
    // Distance from the character's front to the face of an obstacle at which
    // the last block of its column is due: the blocking sensor reaches 0.11
    // ahead of the body, and a frame of running is 0.06.
    float lead = 0.5f;
    // A rise this much (in blocks) over a whole number of blocks needs no
    // extra block: the character sinks a little into a column it stands on.
    float tolerance = 0.15f;
    float lookahead = 4.5f;  // a column of 8 blocks is due 3.8 units before its face

    // Frames a held finger takes for one more block, at frames of dt seconds.
    int framesPerBlock(float dt) const;
};

// A probe of the run's tightness: the critical press for one feature comes
// exactly at a given frame instead of when the bot would choose it.
struct Shift {
    int feature = -1;
    int frame = 0;
    // A later press: from this frame on the finger waits, whatever else
    // asks for a block, until frame.
    int waitFrom = 0;
};

// Decides from what lies ahead how many blocks the character still needs now.
class StackPlanner {
public:
    StackPlanner(const Course& course, StackRules rules);

    struct Need {
        int blocks = 0;    // 0: no press wanted
        int feature = -1;  // the course feature that asks for them
    };
    // dt: the length of the last frame (the window's frames vary), 0 before the first.
    Need need(const Character& ch, int frame, const Shift& shift, float dt);
    const StackRules& rules() const { return m_rules; }
    // Drops the columns under way.
    void forget() { std::fill(m_latched.begin(), m_latched.end(), 0); }

private:
    struct Requirement {
        float bottom;  // the character's bottom must be this high ...
        float faceX;   // ... by the time its front reaches this x
    };
    bool requirement(size_t i, const Box& b, const Character& ch, float plannedTop, Requirement& out) const;
    bool solidRequirement(size_t i, const Box& b, const Character& ch, Requirement& out) const;
    bool hazardRequirement(size_t i, const Box& b, const Character& ch, float plannedTop, Requirement& out) const;
    bool firePasses(const Box& b, const Character& ch) const;
    bool overhead(size_t i, const Box& b, const Character& ch) const;
    float headroom(const Character& ch, float untilX) const;
    void precompute();
    void coverAndSeat(size_t hazard);

    const Course& m_course;
    StackRules m_rules;
    std::vector<float>
        m_poseCentre;          // per solid: the lowest centre height at which a pose step before its face lifts onto it
    std::vector<int> m_cover;  // per hazard: the lowest solid over it to cross on, or -1
    std::vector<int> m_seat;   // per hazard: the solid it sits on, or -1
    std::vector<char> m_hangs;    // per solid or hazard: nothing solid right under it (a ceiling, a hanging saw)
    std::vector<char> m_latched;  // features whose column is being stacked
    std::vector<std::pair<size_t, Box>> m_window;  // this frame's features ahead, reused
};

}  // namespace autoplay
