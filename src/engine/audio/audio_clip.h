#pragma once
// Sound data held in memory, shared by every source that plays it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// 16-bit PCM frames, mono or stereo, interleaved. A clip never changes once made, so one clip can
/// play on many voices (and on several devices) at once.
class AudioClip {
public:
    static constexpr int kMinSampleRate = 8000;
    static constexpr int kMaxSampleRate = 192000;

    /// Reads a 16-bit PCM WAV file. A missing, malformed or truncated file gives null and an error
    /// naming the file; a malformed one is also reported as a problem.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path, std::string* error);

    /// Parses WAV bytes already in memory; `name` only labels the error text.
    static std::shared_ptr<AudioClip> ParseWav(std::span<const std::uint8_t> bytes, const std::string& name,
                                               std::string* error);

    /// Wraps interleaved samples. Null (with an error) unless channels is 1 or 2, the rate lies in
    /// [kMinSampleRate, kMaxSampleRate] and the samples make whole frames (at least one).
    static std::shared_ptr<AudioClip> FromSamples(std::vector<std::int16_t> interleaved, int channels,
                                                  int sampleRate, std::string name = {},
                                                  std::string* error = nullptr);

    /// As FromSamples, from floats in [-1, 1]; values outside are clamped.
    static std::shared_ptr<AudioClip> FromFloatSamples(std::span<const float> interleaved, int channels,
                                                       int sampleRate, std::string name = {},
                                                       std::string* error = nullptr);

    /// Writes the clip as a 16-bit PCM WAV file. The file appears whole or not at all.
    bool SaveWav(const std::filesystem::path& path, std::string* error) const;

    /// The bytes SaveWav writes.
    std::vector<std::uint8_t> EncodeWav() const;

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::int64_t Frames() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
    /// Seconds.
    double Length() const { return static_cast<double>(Frames()) / sampleRate_; }
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    /// Unique for the process, never reused: a device caches uploaded data under it.
    std::uint64_t Id() const { return id_; }

private:
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate, std::string name);

    std::vector<std::int16_t> samples_;
    int channels_;
    int sampleRate_;
    std::string name_;
    std::uint64_t id_;
};

}  // namespace engine
