#pragma once
// A place sounds play from: one clip of its own (music, a looping hum) plus any number of
// overlapping one-shots, all under the source's volume and mute.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_id.h"

namespace engine {

/// What a fade does once it reaches its volume.
enum class AfterFade { Keep, Stop };

/// Made by AudioDevice::CreateSource. Every operation is safe at any time, also after the device
/// has closed (it then does nothing). Main thread only.
class AudioSource {
public:
    static constexpr float kMinPitch = 0.125f;
    static constexpr float kMaxPitch = 8.f;

    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Takes effect at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }

    /// Starts the clip from its beginning (restarting it when it plays); nothing without a clip.
    /// Cancels a fade that was going to stop the source.
    void Play();
    /// Stops the clip and every one-shot of this source, and cancels any fade.
    void Stop();
    /// Pauses the clip and the one-shots; they resume where they were.
    void Pause();
    void Resume();

    /// The clip or a one-shot is sounding (a paused source is not playing).
    bool IsPlaying() const;
    bool IsPaused() const;
    /// The clip plays (or is paused), leaving one-shots aside.
    bool IsClipActive() const;
    /// Seconds into the clip; 0 when it does not play.
    double Time() const;

    /// In [0, 1]; also scales the one-shots of this source. Cancels a fade.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    /// Playback rate of the clip, in [kMinPitch, kMaxPitch]: 2 is an octave up and twice as fast.
    void SetPitch(float pitch);
    void SetLoop(bool loop);
    /// Silences the source without changing its volume.
    void SetMuted(bool muted);

    /// Moves the volume linearly to `volume` over `seconds` of device updates; Volume() follows.
    void FadeTo(float volume, double seconds, AfterFade after = AfterFade::Keep);
    bool IsFading() const { return fade_.has_value(); }

    /// Plays a clip once, over whatever else this source plays, at volume × Volume(). `pitch`
    /// is its own, independent of Pitch(). When every voice is busy the oldest one-shot of the
    /// device gives way. An inaudible one (volume or source muted) is not started; one started
    /// while the source is paused waits for Resume.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1.f, float pitch = 1.f);
    int OneShotsPlaying() const;

private:
    friend class AudioDevice;
    explicit AudioSource(std::shared_ptr<audio_internal::VoiceMixer> mixer);
    void Tick(double seconds);
    float Gain() const { return muted_ ? 0.f : volume_; }
    void ApplyGain();
    void Prune();

    struct OneShot {
        audio_internal::VoiceId id;
        float volume;
    };
    struct Fade {
        float from, to;
        double duration, elapsed;
        AfterFade after;
    };

    std::weak_ptr<audio_internal::VoiceMixer> mixer_;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool muted_ = false;
    bool paused_ = false;
    std::optional<audio_internal::VoiceId> main_;
    std::vector<OneShot> oneShots_;
    std::optional<Fade> fade_;
};

}  // namespace engine
