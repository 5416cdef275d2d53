/*
 * Turns samples and WAV files into clips that never change, and writes clips back to disk. Samples
 * go through FromSamples, which checks them before the private constructor stamps an id; floats
 * are converted first and then take the same path. Loading checks the file size, reads the whole
 * file into memory and leaves the decoding to ParseWav, while saving writes the bytes from
 * EncodeWav beside the target and renames the result. Failures come back as null or false, with
 * the reason in the caller's optional error string.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/platform/log.h"

namespace engine {
namespace {

// Our own sound files are a few megabytes; anything far larger is a wrong file, not a sound.
constexpr std::uintmax_t kMaxWavBytes = 512u << 20;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate, std::string name)
    : samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate), name_(std::move(name)) {
    // One counter serves all clips of the process. The atomic increment hands out distinct ids
    // even when clips are made on several threads at once; relaxed order is enough because only
    // the number matters.
    static std::atomic<std::uint64_t> next{1};
    id_ = next.fetch_add(1, std::memory_order_relaxed);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<std::int16_t> interleaved, int channels,
                                                  int sampleRate, std::string name, std::string* error) {
    const std::string label = name.empty() ? std::string("audio clip") : name;
    // This test has to stay ahead of the frame check below, which divides by the channel count and
    // would be undefined for zero.
    if (channels != 1 && channels != 2) {
        SetError(error, fmt::format("{}: {} channels (only mono and stereo are supported)", label, channels));
        return nullptr;
    }
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) {
        SetError(error, fmt::format("{}: sample rate {} Hz is outside {}..{} Hz", label, sampleRate,
                                    kMinSampleRate, kMaxSampleRate));
        return nullptr;
    }
    // Seven stereo samples, for example, leave 7 % 2 = 1 over and are refused. Empty input needs
    // its own test, as 0 % 2 would pass.
    if (interleaved.empty() || interleaved.size() % static_cast<std::size_t>(channels) != 0) {
        SetError(error, fmt::format("{}: {} samples do not make whole {}-channel frames", label,
                                    interleaved.size(), channels));
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(interleaved), channels, sampleRate, std::move(name)));
}

std::shared_ptr<AudioClip> AudioClip::FromFloatSamples(std::span<const float> interleaved, int channels,
                                                       int sampleRate, std::string name, std::string* error) {
    std::vector<std::int16_t> samples(interleaved.size());
    std::transform(interleaved.begin(), interleaved.end(), samples.begin(), [](float x) {
        // NaN would make lround undefined; treat it as silence.
        const float v = std::isnan(x) ? 0.f : std::clamp(x, -1.f, 1.f);
        // Scaling by 32767 keeps 1.0 within 16 bits: 1.0 gives 32767, -1.0 gives -32767, and 0.5
        // gives 16383.5, which lround takes to 16384.
        return static_cast<std::int16_t>(std::lround(v * 32767.f));
    });
    return FromSamples(std::move(samples), channels, sampleRate, std::move(name), error);
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path, std::string* error) {
    const std::string name = path.string();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        SetError(error, fmt::format("{}: cannot read ({})", name, ec.message()));
        return nullptr;
    }
    // Checked before the buffer is allocated, so a huge file costs no memory. A file of exactly
    // kMaxWavBytes still passes.
    if (size > kMaxWavBytes) {
        const std::string text = fmt::format("{}: {} bytes is too large for a sound file", name, size);
        Problems::Report(text);
        SetError(error, text);
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A read that comes up short sets the fail bit, so a file that shrank after it was measured
    // ends here too.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        SetError(error, fmt::format("{}: cannot read", name));
        return nullptr;
    }
    std::string parseError;
    auto clip = ParseWav(bytes, name, &parseError);
    if (!clip) {
        // Report first: the move on the next line may leave parseError empty.
        Problems::Report(parseError);
        SetError(error, std::move(parseError));
    }
    return clip;
}

bool AudioClip::SaveWav(const std::filesystem::path& path, std::string* error) const {
    const std::vector<std::uint8_t> bytes = EncodeWav();
    // Write beside the target and rename, so a failed write never leaves half a file under its name.
    std::filesystem::path temp = path;
    temp += ".partial";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            SetError(error, fmt::format("{}: cannot open for writing", path.string()));
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what is still buffered, so a full disk may show only now. Windows can
        // also refuse to remove or rename a file that is still open.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            SetError(error, fmt::format("{}: write failed", path.string()));
            return false;
        }
    }
    std::error_code ec;
    // The rename replaces an existing file at the path, so an earlier sound stays there until the
    // new bytes are complete.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        SetError(error, fmt::format("{}: cannot replace ({})", path.string(), ec.message()));
        return false;
    }
    return true;
}

}  // namespace engine
