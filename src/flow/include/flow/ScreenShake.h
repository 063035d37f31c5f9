#pragma once
#include "base/Math.h"

// What shakes the picture: each has its own strength and length.
enum class Shake { Death, Break, Finish };

// A short wobble of the picture on a fixed curve (no randomness, so a replay
// shakes the same): two sines of different frequencies across and up, fading
// out quadratically. A new shake replaces the running one only when it is
// stronger than what is left of it.
class ScreenShake {
public:
    void start(Shake kind);
    // Advances by `seconds` of real time and gives this frame's offset in
    // world units.
    bs::Vec2 advance(float seconds);
    bool running() const { return m_age < m_length; }
    float strengthLeft() const;

private:
    float m_amplitude = 0;
    float m_length = 0;
    float m_age = 0;
};
