#pragma once

namespace bs {

// How many pixels a point of the world is drawn with: the device's pixel
// ratio while frames keep time, a lower one (down to 1) while they run late,
// and back up once they keep time for long. The UI is always drawn at the
// device's ratio, so text stays sharp.
//
// It drops a step once enough of the recent frames were late, and climbs a
// step only after a long run of frames on time; each climb that soon drops
// again makes the next climb wait twice as long (up to a cap), so a scale the
// machine cannot hold is not tried every few seconds.
class OutputScale {
public:
    struct Rule {
        double budgetMs = 1000.0 / 60;
        double lateAfter = 1.3;      // a frame is late past this many budgets
        double ignoreAfterMs = 250;  // a gap this long was a pause, not a frame
        int window = 30;             // frames looked at for a drop
        int lateToDrop = 8;          // late frames of the window that drop a step
        int onTimeToClimb = 180;     // frames on time in a row before a climb
        int maxClimbWait = 8;        // the most the climb's wait is multiplied by
        float step = 0.5f;           // of pixel ratio
    };

    explicit OutputScale(float deviceRatio = 1);
    OutputScale(float deviceRatio, const Rule& rule);
    // A new device ratio (another screen, a zoom): starts from it, at full.
    void setDeviceRatio(float ratio);
    // One frame's interval, from the last present to this one; returns the
    // ratio to draw the world at.
    float frame(double intervalMs);

    float ratio() const { return m_ratio; }
    float deviceRatio() const { return m_device; }
    // The world's share of the output's size, in (0, 1].
    float fraction() const { return m_ratio / m_device; }

private:
    float lowest() const;
    void moveTo(float ratio);

    Rule m_rule;
    float m_device = 1;
    float m_ratio = 1;
    unsigned m_lateBits = 0;  // the window's frames, 1 = late, newest lowest
    int m_onTime = 0;         // frames on time in a row
    int m_climbWait = 1;      // multiplier of onTimeToClimb
    int m_sinceClimb = -1;    // frames since the last climb, -1: none pending
};

}  // namespace bs
