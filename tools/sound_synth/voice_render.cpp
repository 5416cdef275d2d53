#include "voice_render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Shortest attack and release: anything quicker would click.
constexpr double kMinAttack = 0.002;
constexpr double kMinRelease = 0.008;
// Harmonics of the square fade out above this, and stop well below the Nyquist limit.
constexpr double kSquareSoftness = 5000;
constexpr double kSquareTop = 12000;

// Falls from 1 to exactly 0 over `length`, quickly at first, as a struck or plucked sound does.
double Fall(double x, double length) {
    if (x >= length) return 0;
    constexpr double k = 4.0;
    const double floor = std::exp(-k);
    return (std::exp(-k * x / length) - floor) / (1 - floor);
}

double Attack(const Envelope& e) { return std::max(e.attack, kMinAttack); }
double Release(const Envelope& e) { return std::max(e.release, kMinRelease); }

// The level before the release, `t` seconds into the note.
double HeldLevel(const Envelope& e, double t) {
    const double attack = Attack(e);
    if (t < attack) return t / attack;
    if (e.decay <= 0) return e.sustain;
    return e.sustain + (1 - e.sustain) * Fall(t - attack, e.decay);
}

class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    double Next() {
        // xorshift64*: cheap and the same everywhere.
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t x = state_ * 0x2545F4914F6CDD1Dull;
        return static_cast<double>(x >> 11) / static_cast<double>(1ull << 52) - 1.0;
    }

private:
    std::uint64_t state_;
};

double Square(double phase, double hz) {
    // Odd harmonics with a gentle roll-off: a rounded square without the fizz of a hard one.
    const double theta = kTwoPi * phase;
    const double c = 2 * std::cos(theta);
    double prev = 0, cur = std::sin(theta), sum = 0;
    for (int k = 1; k * hz < kSquareTop; ++k) {
        if (k % 2 == 1) {
            const double f = k * hz / kSquareSoftness;
            sum += cur / k / (1 + f * f);
        }
        const double next = c * cur - prev;
        prev = cur;
        cur = next;
    }
    return sum * 4 / std::numbers::pi;
}

double Oscillate(Wave wave, double phase, double hz, Noise& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle: {
            const double x = phase + 0.25;
            return 1 - 4 * std::fabs(x - std::floor(x) - 0.5);
        }
        case Wave::Square:
            return Square(phase, hz);
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

struct OnePole {
    double coefficient = 0;
    double state = 0;
    explicit OnePole(double hz) {
        if (hz > 0) coefficient = 1 - std::exp(-kTwoPi * hz / kSampleRate);
    }
    double Low(double x) { return state += coefficient * (x - state); }
};

}  // namespace

double NoteLength(const Instrument& instrument, double gate) {
    return std::max(gate, Attack(instrument.envelope)) + Release(instrument.envelope);
}

void RenderNote(const Instrument& in, double hz, double gate, std::uint64_t seed, std::size_t at,
                std::vector<float>& mix) {
    const Envelope& e = in.envelope;
    // A note always gets its attack, however short its gate.
    const double held = std::max(gate, Attack(e));
    const double length = NoteLength(in, gate);
    const auto frames = static_cast<std::size_t>(std::ceil(length * kSampleRate));
    if (mix.size() < at + frames) mix.resize(at + frames, 0.f);

    const double glideSemitones = in.glide.toHz ? 12 * std::log2(*in.glide.toHz / hz) : in.glide.semitones;
    Noise noise(seed);
    OnePole low(in.lowpass), high(in.highpass);
    const double releaseFrom = HeldLevel(e, held);
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double semitones = glideSemitones * std::min(1.0, t / std::max(in.glide.time, 1e-9));
        if (in.vibrato.depth > 0 && t > in.vibrato.delay) {
            const double since = t - in.vibrato.delay;
            // Vibrato eases in over a tenth of a second rather than jumping on.
            semitones +=
                in.vibrato.depth * std::min(1.0, since / 0.1) * std::sin(kTwoPi * in.vibrato.rate * since);
        }
        const double f = hz * std::exp2(semitones / 12);
        const double level = t < held ? HeldLevel(e, t) : releaseFrom * Fall(t - held, Release(e));
        double x = Oscillate(in.wave, phase, f, noise) * level * in.gain;
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        if (in.lowpass > 0) x = low.Low(x);
        if (in.highpass > 0) x -= high.Low(x);
        mix[at + i] += static_cast<float>(x);
    }
}

}  // namespace synth
