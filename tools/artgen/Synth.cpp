#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "Vec2.h"
#include "WavFile.h"

namespace artgen {

namespace {

double oscillator(Wave w, double phase) {
    const double t = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * kPi * t);
        case Wave::Triangle:
            return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
        case Wave::Square:
            return t < 0.5 ? 0.7 : -0.7;
        case Wave::Saw:
            return 2 * t - 1;
    }
    return 0.0;
}

}  // namespace

Synth::Synth(double seconds) : mix_(static_cast<std::size_t>(seconds * kSampleRate), 0.0) {}

void Synth::tone(double start, double length, double f0, double f1, double amp, Wave wave, double attack,
                 double decay) {
    const auto s0 = static_cast<std::size_t>(start * kSampleRate);
    const auto n = static_cast<std::size_t>(length * kSampleRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < n && s0 + i < mix_.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = f0 * std::pow(f1 / f0, t / length);
        phase += f / kSampleRate;
        const double env = std::min(1.0, attack > 0 ? t / attack : 1.0) * std::exp(-t / decay);
        mix_[s0 + i] += amp * env * oscillator(wave, phase);
    }
}

void Synth::noise(double start, double length, double c0, double c1, double amp, double attack, std::uint32_t seed) {
    const auto s0 = static_cast<std::size_t>(start * kSampleRate);
    const auto n = static_cast<std::size_t>(length * kSampleRate);
    Scatter rng(seed);
    double y = 0.0;
    for (std::size_t i = 0; i < n && s0 + i < mix_.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double cut = c0 * std::pow(c1 / c0, t / length);
        const double k = 1.0 - std::exp(-2 * kPi * cut / kSampleRate);
        y += k * (rng.next() * 2 - 1 - y);
        const double env = t < attack ? t / attack : std::max(0.0, 1.0 - (t - attack) / (length - attack));
        mix_[s0 + i] += amp * env * y;
    }
}

std::vector<std::int16_t> Synth::pcm(double peak) const {
    double top = 1e-9;
    for (double v : mix_) top = std::max(top, std::abs(v));
    std::vector<std::int16_t> out(mix_.size());
    const std::size_t fade = std::min<std::size_t>(mix_.size(), kSampleRate / 100);
    for (std::size_t i = 0; i < mix_.size(); ++i) {
        double v = std::tanh(1.2 * mix_[i] / top) / std::tanh(1.2) * peak;
        const std::size_t left = mix_.size() - i;
        if (left < fade) v *= static_cast<double>(left) / fade;
        out[i] = static_cast<std::int16_t>(std::lround(v * 32767.0));
    }
    return out;
}

}  // namespace artgen
