#pragma once
// Clips made from formulas and measurements of what a loopback device rendered.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace engine::audio_test {

constexpr int kRate = 44100;

inline std::shared_ptr<AudioClip> Sine(double hz, double seconds, float amplitude = 0.5f, int rate = kRate) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
    return AudioClip::FromFloatSamples(samples, 1, rate, "sine");
}

/// Renders `seconds` in frame-sized blocks, updating the device between them as a game would.
inline std::vector<float> Render(AudioDevice& device, double seconds, int block = 735) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t at = 0; at < out.size(); at += static_cast<std::size_t>(block)) {
        const int frames =
            static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(block), out.size() - at));
        device.RenderLoopback(out.data() + at, frames);
        device.Update(static_cast<double>(frames) / kRate);
    }
    return out;
}

inline double Rms(const std::vector<float>& x, std::size_t from = 0, std::size_t to = 0) {
    if (to == 0 || to > x.size()) to = x.size();
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(x[i]) * x[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

/// Sign changes a second: twice the frequency of a pure tone.
inline double CrossingsPerSecond(const std::vector<float>& x, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((x[i - 1] < 0) != (x[i] < 0)) ++crossings;
    return crossings * double(kRate) / double(to - from);
}

}  // namespace engine::audio_test
