#include "Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "Noise.h"
#include "Vec2.h"
#include "WavFile.h"

namespace artgen {

namespace {

constexpr double kBeat = 0.5;  // seconds, 120 beats a minute
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 30;
// Loudest sample of the mix; the effects peak at 0.55 to 0.8.
constexpr double kPeak = 0.3;

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A mix buffer that wraps: whatever runs past the end sounds at the start,
// which is what makes the loop seamless.
class LoopMix {
public:
    explicit LoopMix(double seconds) : mix_(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0) {}

    enum class Voice { Sine, Triangle, SoftSquare };

    // A note with a linear attack, a hold and an exponential decay.
    void note(double start, double length, double hz, double amp, Voice v, double attack, double decay,
              double vibrato = 0) {
        const auto s0 = static_cast<std::size_t>(std::lround(start * kSampleRate));
        const auto n = static_cast<std::size_t>(std::lround((length + 5 * decay) * kSampleRate));
        const double release = 0.03;
        double phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            double env = std::min(1.0, t / attack);
            if (t > length) env *= std::exp(-(t - length) / decay);
            // Fade the tail out to nothing so no note ends on a click.
            const double left = static_cast<double>(n - i) / kSampleRate;
            if (left < release) env *= left / release;
            const double f = hz * (1 + vibrato * std::sin(2 * kPi * 5.5 * t));
            phase += f / kSampleRate;
            add(s0 + i, amp * env * wave(v, phase));
        }
    }

    // A falling sine thump.
    void kick(double start, double amp) {
        const auto s0 = static_cast<std::size_t>(std::lround(start * kSampleRate));
        const auto n = static_cast<std::size_t>(0.22 * kSampleRate);
        double phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            phase += (45 + 95 * std::exp(-t / 0.03)) / kSampleRate;
            const double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.07) * (1 - t / 0.22);
            add(s0 + i, amp * env * std::sin(2 * kPi * phase));
        }
    }

    // Band-limited noise: `bright` hats, darker snares.
    void hit(double start, double length, double lowCut, double highCut, double amp, std::uint32_t seed) {
        const auto s0 = static_cast<std::size_t>(std::lround(start * kSampleRate));
        const auto n = static_cast<std::size_t>(length * kSampleRate);
        Scatter rng(seed);
        const double kl = 1 - std::exp(-2 * kPi * lowCut / kSampleRate);
        const double kh = 1 - std::exp(-2 * kPi * highCut / kSampleRate);
        double lo = 0, hi = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            hi += kh * (rng.next() * 2 - 1 - hi);
            lo += kl * (hi - lo);
            const double env = std::min(1.0, t / 0.001) * std::exp(-t / (length / 4)) * (1 - t / length);
            add(s0 + i, amp * env * (hi - lo));
        }
    }

    std::vector<std::int16_t> pcm(double peak) const {
        double top = 1e-9;
        for (double v : mix_) top = std::max(top, std::abs(v));
        std::vector<std::int16_t> out(mix_.size());
        for (std::size_t i = 0; i < mix_.size(); ++i)
            out[i] = static_cast<std::int16_t>(std::lround(mix_[i] / top * peak * 32767.0));
        return out;
    }

private:
    static double wave(Voice v, double phase) {
        const double t = phase - std::floor(phase);
        switch (v) {
            case Voice::Sine:
                return std::sin(2 * kPi * t);
            case Voice::Triangle:
                return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
            case Voice::SoftSquare:
                // The first three odd harmonics: square-ish, without the fizz.
                return std::sin(2 * kPi * t) + std::sin(6 * kPi * t) / 3 + std::sin(10 * kPi * t) / 5;
        }
        return 0.0;
    }
    void add(std::size_t i, double v) { mix_[i % mix_.size()] += v; }
    std::vector<double> mix_;
};

// A chord as MIDI notes: root (for the bass) and three tones (for the pad).
struct Chord {
    int root;
    std::array<int, 3> tones;
};
constexpr Chord kC{48, {60, 64, 67}}, kAm{45, {57, 60, 64}}, kF{41, {57, 60, 65}}, kG{43, {55, 59, 62}},
    kDm{50, {57, 62, 65}}, kEm{52, {55, 59, 64}};

// Two bars a chord. Verse, chorus, verse with the arpeggio, and a bridge that
// ends on G, leading back into the C of the first bar.
constexpr std::array<Chord, kBars / 2> kSong = {kC, kAm, kF, kG, kAm, kF, kC, kG, kC, kAm, kF, kG, kDm, kEm, kG};

enum Part : unsigned { Verse = 1, Chorus = 2, Arp = 4, Bridge = 8 };
unsigned partsOf(int bar) {
    if (bar < 8) return Verse;
    if (bar < 16) return Chorus;
    if (bar < 24) return Verse | Arp;
    return Bridge;
}

void drums(LoopMix& m, int bar, unsigned parts) {
    const double t0 = bar * kBar;
    const bool full = (parts & (Chorus | Arp)) != 0;
    for (int beat = 0; beat < 4; ++beat) {
        const double t = t0 + beat * kBeat;
        if (beat % 2 == 0 || (full && beat == 3 && bar % 2 == 1)) m.kick(t, 0.9);
        if (beat % 2 == 1) m.hit(t, 0.16, 900, 5000, parts & Bridge ? 0.25 : 0.45, 100 + bar * 4 + beat);
        // Hats on the off-beats, and on every eighth in the fuller parts.
        m.hit(t + kBeat / 2, 0.05, 6000, 11000, 0.16, 200 + bar * 4 + beat);
        if (full) m.hit(t, 0.03, 6000, 11000, 0.08, 300 + bar * 4 + beat);
    }
}

void bass(LoopMix& m, int bar, const Chord& c, unsigned parts) {
    // Root, root, octave, root on the eighths, a fifth on the last one.
    static constexpr int kPattern[8] = {0, 0, 12, 0, 0, 12, 0, 7};
    for (int e = 0; e < 8; ++e) {
        if ((parts & Bridge) && e % 2 == 1) continue;
        const double t = bar * kBar + e * kBeat / 2;
        m.note(t, kBeat / 2 * 0.7, midiHz(c.root + kPattern[e]), 0.5, LoopMix::Voice::Triangle, 0.004, 0.05);
    }
}

void pad(LoopMix& m, int chordIndex, const Chord& c) {
    const double t = chordIndex * 2 * kBar;
    for (int tone : c.tones) {
        m.note(t, 2 * kBar - 0.3, midiHz(tone), 0.09, LoopMix::Voice::Sine, 0.25, 0.25);
        m.note(t, 2 * kBar - 0.3, midiHz(tone) * 1.004, 0.05, LoopMix::Voice::Triangle, 0.3, 0.25);
    }
}

// A tune over the chorus: chord tones and passing notes of the C major
// pentatonic, on a rhythm of eighths and quarters picked the same way every run.
void lead(LoopMix& m, int bar, const Chord& c, Scatter& rng) {
    static constexpr int kScale[] = {67, 69, 72, 74, 76, 79, 81};
    static constexpr double kRhythms[3][6] = {{0, 0.5, 1, 2, 2.5, 3}, {0, 1, 1.5, 2, 3, -1}, {0, 0.5, 1.5, 2, 3, 3.5}};
    const double* rhythm = kRhythms[bar % 3];
    int at = 2 + int(rng.next() * 3);
    for (int k = 0; k < 6 && rhythm[k] >= 0; ++k) {
        const double next = k + 1 < 6 && rhythm[k + 1] >= 0 ? rhythm[k + 1] : 4;
        // On the first beat of a chord, land on one of its tones.
        int note = kScale[at];
        if (rhythm[k] == 0 && bar % 2 == 0) note = c.tones[size_t(at) % 3] + 12;
        m.note(bar * kBar + rhythm[k] * kBeat, (next - rhythm[k]) * kBeat * 0.8, midiHz(note), 0.16,
               LoopMix::Voice::SoftSquare, 0.01, 0.08, 0.004);
        at = std::clamp(at + int(rng.next() * 5) - 2, 0, 6);
    }
}

void arpeggio(LoopMix& m, int bar, const Chord& c) {
    for (int s = 0; s < 16; ++s) {
        const int tone = c.tones[size_t(s % 3)] + (s % 6 < 3 ? 12 : 24);
        m.note(bar * kBar + s * kBeat / 4, 0.05, midiHz(tone), 0.06, LoopMix::Voice::Sine, 0.002, 0.06);
    }
}

}  // namespace

std::vector<std::int16_t> makeMusic() {
    LoopMix m(kBars * kBar);
    Scatter rng(4242);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kSong[size_t(bar / 2)];
        const unsigned parts = partsOf(bar);
        if (bar % 2 == 0) pad(m, bar / 2, c);
        drums(m, bar, parts);
        bass(m, bar, c, parts);
        if (parts & Chorus) lead(m, bar, c, rng);
        if (parts & Arp) arpeggio(m, bar, c);
        if (parts & Bridge && bar % 2 == 1) lead(m, bar, c, rng);
    }
    return m.pcm(kPeak);
}

}  // namespace artgen
