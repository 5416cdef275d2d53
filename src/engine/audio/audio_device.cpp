/*
 * Opens a sound output and drives it once a frame. Each kind of output gets a VoiceMixer, with or
 * without an OpenAL device and context behind it, and FromMixer wraps that in an AudioDevice.
 * Sources made here hold the same mixer weakly and enter themselves in its list, which Update
 * walks to run their fades. When speakers cannot be opened the result is a silent device, whereas
 * a loopback that fails gives null and an error.
 */
#include "engine/audio/audio_device.h"

#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/voice_mixer.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// Gives a context that is already current, or null with no context left behind. The ALC device
// stays open on failure, so the caller has to close it.
ALCcontext* MakeContext(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) return nullptr;
    if (!alcMakeContextCurrent(context)) {
        alcDestroyContext(context);
        return nullptr;
    }
    return context;
}

}  // namespace

AudioDevice::AudioDevice(AudioOutput output, std::shared_ptr<audio_internal::VoiceMixer> mixer)
    : output_(output), mixer_(std::move(mixer)) {
    // The source enters itself in the mixer's list as it is built, so mixer_ must be set by now;
    // the initialiser list has done that.
    effects_.reset(new AudioSource(mixer_));
}

AudioDevice::~AudioDevice() {
    // The effect source unregisters from the mixer, so it goes first.
    effects_.reset();
    // Sources hold the mixer only weakly and do not keep it alive. Once it is gone their lock
    // fails, and calls on a source that outlived the device do nothing.
    mixer_.reset();
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSilent(const AudioDeviceOptions& options) {
    // No ALC device or context stands behind a silent mixer, hence the two nulls. The flag after
    // them is true only for a loopback.
    auto mixer = std::make_shared<audio_internal::VoiceMixer>(nullptr, nullptr, false, options.voices,
                                                              options.streamLongerThan);
    return FromMixer(AudioOutput::Silent, std::move(mixer));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault(const AudioDeviceOptions& options) {
    return OpenOutput(nullptr, options);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenNamed(const std::string& name,
                                                    const AudioDeviceOptions& options) {
    return OpenOutput(name.c_str(), options);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenOutput(const char* name, const AudioDeviceOptions& options) {
    // A null name asks OpenAL for the system's default output.
    ALCdevice* device = alcOpenDevice(name);
    ALCcontext* context = device ? MakeContext(device, nullptr) : nullptr;
    if (!context) {
        // The device may have opened while its context failed; it must be closed here because no
        // mixer has taken it over.
        if (device) alcCloseDevice(device);
        Log::Info("audio: no sound output{}{}; sounds play silently", name ? " named " : "",
                  name ? name : "");
        return OpenSilent(options);
    }
    auto mixer = std::make_shared<audio_internal::VoiceMixer>(device, context, false, options.voices,
                                                              options.streamLongerThan);
    return FromMixer(AudioOutput::Speakers, std::move(mixer));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate, const AudioDeviceOptions& options,
                                                       std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<AudioDevice> {
        if (error) *error = "audio loopback: " + std::move(why);
        return nullptr;
    };
    // The null device asks about the library itself, since no device is open yet. The loopback
    // functions belong to an extension, so they are looked up at run time instead of being linked
    // directly.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return fail("the OpenAL library has no loopback");
    const auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    if (!open || !supported) return fail("the loopback functions are missing");
    ALCdevice* device = open(nullptr);
    if (!device) return fail("cannot open a loopback device");
    // Ask about the rate before making a context, so that the error can name it. The format is
    // mono float because RenderLoopback fills a float buffer with one sample per frame.
    if (!supported(device, sampleRate, ALC_MONO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        return fail(fmt::format("mono float output at {} Hz is not supported", sampleRate));
    }
    // Key and value pairs, ended by a zero. At least one mono source is requested, so a voice
    // count of 0 or -3 still asks for 1.
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_MONO_SOURCES,
                                 std::max(options.voices, 1),
                                 0};
    ALCcontext* context = MakeContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return fail("cannot make a context");
    }
    auto mixer = std::make_shared<audio_internal::VoiceMixer>(device, context, true, options.voices,
                                                              options.streamLongerThan);
    return FromMixer(AudioOutput::Loopback, std::move(mixer));
}

std::unique_ptr<AudioDevice> AudioDevice::FromMixer(AudioOutput output,
                                                    std::shared_ptr<audio_internal::VoiceMixer> mixer) {
    // The constructor is private, so make_unique could not call it from outside the class.
    return std::unique_ptr<AudioDevice>(new AudioDevice(output, std::move(mixer)));
}

std::unique_ptr<AudioSource> AudioDevice::CreateSource() {
    return std::unique_ptr<AudioSource>(new AudioSource(mixer_));
}

void AudioDevice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    effects_->PlayOneShot(std::move(clip), volume, pitch);
}

void AudioDevice::Update(double seconds) {
    // The negated test also catches NaN, which compares false with everything; a plain seconds < 0
    // would let it into the elapsed time of the fades.
    if (!(seconds >= 0)) seconds = 0;
    // The mixer steps first, so the ticks below ask about voices as they stand after this frame's
    // step when they drop finished one-shots.
    mixer_->Update(seconds);
    // Fades only change volumes or stop sources; none adds or removes a source mid-walk.
    for (AudioSource* source : mixer_->Sources()) source->Tick(seconds);
}

void AudioDevice::RenderLoopback(float* out, int frames) { mixer_->Render(out, frames); }

int AudioDevice::VoiceCount() const { return mixer_->Capacity(); }

int AudioDevice::VoicesInUse() const { return mixer_->InUse(); }

}  // namespace engine
