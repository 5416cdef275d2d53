#pragma once
// The sound output handed to the engine at start: the speakers, a loopback that tests render and
// listen to, or silence. A machine without a sound card gets silence, never a failure.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace engine {

namespace audio_internal {
class VoiceMixer;
}

struct AudioDeviceOptions {
    /// How many clips may sound at once; past that the oldest one-shot gives way.
    int voices = 32;
    /// Clips longer than this many seconds are streamed in chunks rather than uploaded whole.
    double streamLongerThan = 10.0;
};

enum class AudioOutput { Speakers, Loopback, Silent };

class AudioDevice {
public:
    /// The system's default output, or a silent device (with one info line) when there is none.
    static std::unique_ptr<AudioDevice> OpenDefault(const AudioDeviceOptions& options = {});
    /// The output of that name, or a silent device when it cannot be opened.
    static std::unique_ptr<AudioDevice> OpenNamed(const std::string& name,
                                                  const AudioDeviceOptions& options = {});
    /// Plays nothing; voices still run their clocks so playing, looping and finishing behave.
    static std::unique_ptr<AudioDevice> OpenSilent(const AudioDeviceOptions& options = {});
    /// Mixes only when RenderLoopback asks, into mono floats at `sampleRate`. Null (with an error)
    /// when the OpenAL library lacks loopback support or refuses the rate.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate, const AudioDeviceOptions& options = {},
                                                     std::string* error = nullptr);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    AudioOutput Output() const { return output_; }
    bool IsSilent() const { return output_ == AudioOutput::Silent; }

    /// A new source on this device; it outlives the device safely (doing nothing once it closed).
    std::unique_ptr<AudioSource> CreateSource();
    /// A one-shot on the device's own effect source.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1.f, float pitch = 1.f);
    AudioSource& Effects() { return *effects_; }

    /// Once a frame, with the frame's seconds: refills streams, runs fades and silent clocks, and
    /// frees the voices of finished one-shots.
    void Update(double seconds);

    /// Renders `frames` mono samples from a loopback device; writes silence on any other.
    void RenderLoopback(float* out, int frames);

    int VoiceCount() const;
    int VoicesInUse() const;

private:
    static std::unique_ptr<AudioDevice> OpenOutput(const char* name, const AudioDeviceOptions& options);
    static std::unique_ptr<AudioDevice> FromMixer(AudioOutput output,
                                                  std::shared_ptr<audio_internal::VoiceMixer> mixer);
    AudioDevice(AudioOutput output, std::shared_ptr<audio_internal::VoiceMixer> mixer);

    AudioOutput output_;
    std::shared_ptr<audio_internal::VoiceMixer> mixer_;
    std::unique_ptr<AudioSource> effects_;
};

}  // namespace engine
