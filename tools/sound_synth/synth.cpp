#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "voice_render.h"

namespace synth {
namespace {

constexpr double kEchoFloor = 0.001;  // repeats quieter than this are cut off
constexpr double kDcBlockHz = 20;

double EchoTail(const Echo& echo) {
    if (echo.delay <= 0 || echo.mix <= 0) return 0;
    const double repeats = echo.feedback > 0 ? std::ceil(std::log(kEchoFloor) / std::log(echo.feedback)) : 1;
    return echo.delay * (repeats + 1);
}

void AddEcho(const Echo& echo, std::vector<float>& mix) {
    if (echo.delay <= 0 || echo.mix <= 0) return;
    const auto delay = static_cast<std::size_t>(std::lround(echo.delay * kSampleRate));
    // wet[n] = dry[n - d] + feedback * wet[n - d]: each repeat fainter than the last.
    std::vector<float> wet(mix.size(), 0.f);
    for (std::size_t n = delay; n < mix.size(); ++n)
        wet[n] = mix[n - delay] + static_cast<float>(echo.feedback) * wet[n - delay];
    for (std::size_t n = 0; n < mix.size(); ++n) mix[n] += static_cast<float>(echo.mix) * wet[n];
}

void BlockDc(std::vector<float>& mix) {
    const double r = 1 - 2 * std::numbers::pi * kDcBlockHz / kSampleRate;
    double lastIn = 0, lastOut = 0;
    for (float& x : mix) {
        lastOut = x - lastIn + r * lastOut;
        lastIn = x;
        x = static_cast<float>(lastOut);
    }
}

std::vector<float> RenderVoices(const Recipe& recipe) {
    std::vector<float> mix;
    std::uint64_t index = 0;
    for (const Voice& voice : recipe.voices) {
        const auto at = static_cast<std::size_t>(std::lround(voice.start * kSampleRate));
        RenderNote(voice.sound, voice.hz, voice.duration, recipe.seed * 1000003ull + index++, at, mix);
    }
    mix.resize(mix.size() + static_cast<std::size_t>(EchoTail(recipe.echo) * kSampleRate), 0.f);
    AddEcho(recipe.echo, mix);
    BlockDc(mix);
    // The echo's last repeats are cut at the floor; a short fade keeps that cut from clicking.
    const std::size_t fade = std::min<std::size_t>(mix.size(), kSampleRate / 200);
    for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / fade;
    return mix;
}

// Renders every note where it falls, lets the sound ring on past the loop's end, and folds that
// ringing back onto the start: played in a loop, the join sounds exactly as the tune would if it
// went on for ever.
std::vector<float> RenderTune(const Recipe& recipe) {
    const Tune& tune = *recipe.tune;
    const double beat = 60.0 / tune.tempo;
    const auto loopFrames = static_cast<std::size_t>(std::lround(tune.loopBeats * beat * kSampleRate));
    std::vector<float> mix(loopFrames, 0.f);
    std::uint64_t index = 0;
    for (const Track& track : tune.tracks) {
        double trackBeats = 0;
        for (const Note& note : track.notes) trackBeats += note.beats;
        const int rounds = track.repeat ? static_cast<int>(std::lround(tune.loopBeats / trackBeats)) : 1;
        double at = 0;
        for (int round = 0; round < rounds; ++round) {
            for (const Note& note : track.notes) {
                for (double hz : note.hz) {
                    const auto frame = static_cast<std::size_t>(std::lround(at * beat * kSampleRate));
                    RenderNote(track.instrument, hz, note.beats * beat * track.legato,
                               recipe.seed * 1000003ull + index++, frame, mix);
                }
                at += note.beats;
            }
        }
    }
    mix.resize(mix.size() + static_cast<std::size_t>(EchoTail(recipe.echo) * kSampleRate), 0.f);
    AddEcho(recipe.echo, mix);
    BlockDc(mix);
    // Ringing far longer than the loop (a long echo on a short loop) folds round more than once.
    for (std::size_t i = loopFrames; i < mix.size(); ++i) mix[i % loopFrames] += mix[i];
    mix.resize(loopFrames);
    return mix;
}

}  // namespace

std::vector<std::int16_t> Synthesise(const Recipe& recipe, std::string* error) {
    const std::vector<float> mix = recipe.tune ? RenderTune(recipe) : RenderVoices(recipe);
    float peak = 0;
    for (float x : mix) peak = std::max(peak, std::fabs(x));
    if (!(peak > 1e-6f)) {
        if (error) *error = "renders only silence";
        return {};
    }
    const double target = std::pow(10.0, std::min(recipe.peakDb, kMaxPeakDb) / 20);
    const double scale = target * 32767 / peak;
    // Rounding must not push the loudest sample over the limit either.
    const auto limit = static_cast<long>(std::floor(std::pow(10.0, kMaxPeakDb / 20) * 32767));
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(mix[i] * scale), -limit, limit));
    return out;
}

Measures Measure(const std::vector<std::int16_t>& samples) {
    Measures m;
    if (samples.empty()) return m;
    double peak = 0, sum = 0, squares = 0;
    for (std::int16_t s : samples) {
        const double x = s / 32768.0;
        peak = std::max(peak, std::fabs(x));
        sum += x;
        squares += x * x;
    }
    const auto n = static_cast<double>(samples.size());
    auto db = [](double x) { return x > 0 ? 20 * std::log10(x) : -200.0; };
    m.seconds = n / kSampleRate;
    m.peakDb = db(peak);
    m.rmsDb = db(std::sqrt(squares / n));
    m.dcOffset = sum / n;
    return m;
}

}  // namespace synth
