#include "Families.h"
#include "Music.h"
#include "Synth.h"

namespace artgen {

namespace {

// Equal-tempered note frequencies used by the jingles.
constexpr double kC5 = 523.25, kE5 = 659.25, kG5 = 783.99, kC6 = 1046.5, kE6 = 1318.5, kG6 = 1568.0, kB5 = 987.77,
                 kA6 = 1760.0;

std::vector<std::int16_t> stack() {
    Synth s(0.12);
    s.tone(0, 0.12, 880, 420, 1.0, Wave::Sine, 0.002, 0.035);
    s.tone(0, 0.05, 1760, 900, 0.25, Wave::Triangle, 0.001, 0.012);
    s.noise(0, 0.02, 4000, 1500, 0.25, 0.001, 1);
    return s.pcm(0.7);
}

std::vector<std::int16_t> die() {
    Synth s(0.7);
    s.tone(0, 0.55, 420, 70, 0.55, Wave::Square, 0.005, 0.3);
    s.tone(0, 0.55, 426, 72, 0.35, Wave::Saw, 0.005, 0.3);
    s.tone(0.05, 0.6, 110, 40, 1.0, Wave::Sine, 0.003, 0.18);
    s.noise(0.05, 0.3, 900, 120, 0.5, 0.005, 2);
    return s.pcm(0.8);
}

std::vector<std::int16_t> coin() {
    Synth s(0.45);
    s.tone(0, 0.08, kB5, kB5, 0.6, Wave::Square, 0.002, 0.2);
    s.tone(0.07, 0.38, kE6, kE6, 0.6, Wave::Square, 0.002, 0.12);
    s.tone(0.07, 0.38, kE6 * 2, kE6 * 2, 0.15, Wave::Sine, 0.002, 0.08);
    return s.pcm(0.6);
}

std::vector<std::int16_t> click() {
    Synth s(0.05);
    s.tone(0, 0.05, 1800, 1200, 1.0, Wave::Sine, 0.0005, 0.01);
    s.noise(0, 0.012, 6000, 3000, 0.5, 0.0005, 3);
    return s.pcm(0.6);
}

std::vector<std::int16_t> levelComplete() {
    Synth s(1.3);
    const double notes[] = {kC5, kE5, kG5, kC6};
    for (int i = 0; i < 4; ++i) {
        s.tone(i * 0.11, 0.3, notes[i], notes[i], 0.45, Wave::Triangle, 0.004, 0.12);
        s.tone(i * 0.11, 0.3, notes[i] * 2, notes[i] * 2, 0.12, Wave::Sine, 0.004, 0.08);
    }
    for (double f : {kC6, kE6, kG6}) {
        s.tone(0.46, 0.84, f, f, 0.35, Wave::Triangle, 0.01, 0.35);
        s.tone(0.46, 0.84, f * 1.003, f * 1.003, 0.12, Wave::Square, 0.01, 0.25);
    }
    return s.pcm(0.75);
}

std::vector<std::int16_t> fire() {
    Synth s(0.6);
    s.noise(0, 0.6, 300, 2600, 1.0, 0.25, 4);
    s.noise(0, 0.6, 120, 500, 0.6, 0.3, 5);
    s.tone(0, 0.6, 90, 160, 0.25, Wave::Sine, 0.2, 0.4);
    return s.pcm(0.75);
}

std::vector<std::int16_t> shoot() {
    Synth s(0.14);
    s.tone(0, 0.14, 1500, 320, 0.8, Wave::Triangle, 0.002, 0.05);
    s.noise(0, 0.08, 3000, 800, 0.35, 0.002, 6);
    return s.pcm(0.55);
}

std::vector<std::int16_t> smash() {
    Synth s(0.3);
    s.noise(0, 0.3, 2500, 300, 1.0, 0.002, 7);
    s.tone(0, 0.25, 160, 60, 0.8, Wave::Sine, 0.002, 0.08);
    return s.pcm(0.75);
}

std::vector<std::int16_t> gate() {
    Synth s(0.45);
    s.tone(0, 0.2, kE6, kE6, 0.5, Wave::Sine, 0.002, 0.1);
    s.tone(0.08, 0.37, kA6, kA6, 0.5, Wave::Sine, 0.002, 0.14);
    s.tone(0.08, 0.37, kA6 * 2, kA6 * 2, 0.12, Wave::Sine, 0.002, 0.06);
    return s.pcm(0.6);
}

std::vector<std::int16_t> reward() {
    Synth s(0.8);
    const double notes[] = {kC6, kE6, kG6, kC6 * 2, kE6 * 2};
    for (int i = 0; i < 5; ++i) {
        s.tone(i * 0.07, 0.45, notes[i], notes[i], 0.4, Wave::Sine, 0.002, 0.12);
        s.tone(i * 0.07, 0.45, notes[i] * 3, notes[i] * 3, 0.08, Wave::Sine, 0.002, 0.05);
    }
    s.noise(0.3, 0.5, 6000, 9000, 0.08, 0.05, 8);
    return s.pcm(0.6);
}

std::vector<std::int16_t> pickup() {
    Synth s(0.3);
    s.tone(0, 0.3, 400, 1200, 0.5, Wave::Triangle, 0.005, 0.12);
    s.noise(0, 0.25, 800, 4000, 0.5, 0.05, 9);
    return s.pcm(0.6);
}

// A dull bonk and a sagging "uh-oh": the character ran out of road.
std::vector<std::int16_t> stuck() {
    Synth s(0.55);
    s.tone(0, 0.09, 180, 90, 0.9, Wave::Sine, 0.001, 0.05);
    s.noise(0, 0.05, 1400, 300, 0.35, 0.001, 10);
    s.tone(0.12, 0.18, 587, 560, 0.4, Wave::Triangle, 0.005, 0.06);
    s.tone(0.3, 0.25, 440, 330, 0.45, Wave::Triangle, 0.005, 0.15);
    return s.pcm(0.7);
}

}  // namespace

std::vector<Sound> makeSounds() {
    return {
        {"stack", "soft pop when a clone block drops", stack()},
        {"die", "descending buzz and thud when the character dies", die()},
        {"coin", "two-note coin ding", coin()},
        {"click", "UI button click", click()},
        {"levelcomplete", "rising jingle and chord at the finish line", levelComplete()},
        {"fire", "fire-mode whoosh", fire()},
        {"shoot", "short pew of a fire projectile", shoot()},
        {"smash", "an obstacle breaking", smash()},
        {"gate", "bright two-note chime at a score gate", gate()},
        {"reward", "sparkling arpeggio when the gift box opens", reward()},
        {"pickup", "rising swish when a fire pickup is collected", pickup()},
        {"stuck", "bonk and falling two-note cue when a run ends stuck or in a fall", stuck()},
        {"music", "a minute of upbeat music that loops without a seam, under the effects", makeMusic()},
    };
}

}  // namespace artgen
