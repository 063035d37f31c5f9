#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

enum class Wave { Sine, Triangle, Square, Saw };

// A mono mix buffer in seconds, with a few voices that sound-design needs.
class Synth {
public:
    explicit Synth(double seconds);

    // A tone gliding exponentially from f0 to f1 Hz, with a linear attack and an
    // exponential decay (`decay` = seconds to fall to about 37 %).
    void tone(double start, double length, double f0, double f1, double amp, Wave wave, double attack, double decay);
    // Noise through a one-pole low-pass whose cut-off glides from c0 to c1 Hz;
    // its loudness rises over `attack` and falls over the rest.
    void noise(double start, double length, double c0, double c1, double amp, double attack, std::uint32_t seed);

    // Normalised to `peak`, softly limited, with a short fade at the end.
    std::vector<std::int16_t> pcm(double peak = 0.8) const;

private:
    std::vector<double> mix_;
};

}  // namespace artgen
