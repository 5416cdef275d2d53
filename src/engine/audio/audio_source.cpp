/*
 * Plays one main clip and overlapping one-shots on voices that belong to a VoiceMixer. The source
 * keeps voice ids and its own settings; Play hands those settings to a new voice, and the setters
 * also pass changes on to voices already running. Methods that reach for the mixer lock the weak
 * pointer first and go without it once the device has closed. AudioDevice::Update calls Tick,
 * which advances the fade and forgets finished one-shots.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/voice_mixer.h"

namespace engine {

// The mixer's list holds a raw pointer to this object, so the destructor must take it out again
// while the mixer lives.
AudioSource::AudioSource(std::shared_ptr<audio_internal::VoiceMixer> mixer) : mixer_(mixer) {
    mixer->Sources().push_back(this);
}

AudioSource::~AudioSource() {
    auto mixer = mixer_.lock();
    if (!mixer) return;
    // Stop while the ids are still known; afterwards nothing could reach these voices.
    Stop();
    auto& sources = mixer->Sources();
    sources.erase(std::remove(sources.begin(), sources.end(), this), sources.end());
}

void AudioSource::Play() {
    auto mixer = mixer_.lock();
    if (!mixer) return;
    if (main_) mixer->Stop(*main_);
    main_.reset();
    // A fade that ends in Stop would cut off the new playback. One that keeps its volume carries
    // on over the restarted clip.
    if (fade_ && fade_->after == AfterFade::Stop) fade_.reset();
    paused_ = false;
    if (!clip_) return;
    main_ = mixer->Start({.clip = clip_, .gain = Gain(), .pitch = pitch_, .loop = loop_, .oneShot = false});
}

void AudioSource::Stop() {
    // Cleared before the lock, so a source whose device has closed also stops reporting a fade.
    fade_.reset();
    paused_ = false;
    auto mixer = mixer_.lock();
    if (!mixer) return;
    if (main_) mixer->Stop(*main_);
    main_.reset();
    for (const OneShot& shot : oneShots_) mixer->Stop(shot.id);
    oneShots_.clear();
}

void AudioSource::Pause() {
    auto mixer = mixer_.lock();
    if (!mixer || paused_) return;
    paused_ = true;
    if (main_) mixer->SetPaused(*main_, true);
    for (const OneShot& shot : oneShots_) mixer->SetPaused(shot.id, true);
}

void AudioSource::Resume() {
    auto mixer = mixer_.lock();
    if (!mixer || !paused_) return;
    paused_ = false;
    if (main_) mixer->SetPaused(*main_, false);
    for (const OneShot& shot : oneShots_) mixer->SetPaused(shot.id, false);
}

bool AudioSource::IsClipActive() const {
    auto mixer = mixer_.lock();
    return mixer && main_ && mixer->IsActive(*main_);
}

bool AudioSource::IsPlaying() const { return !paused_ && (IsClipActive() || OneShotsPlaying() > 0); }

// The flag alone is not enough: a source paused with nothing active counts as neither paused nor
// playing.
bool AudioSource::IsPaused() const { return paused_ && (IsClipActive() || OneShotsPlaying() > 0); }

double AudioSource::Time() const {
    auto mixer = mixer_.lock();
    return mixer && main_ ? mixer->Time(*main_) : 0.0;
}

void AudioSource::SetVolume(float volume) {
    // Because this cancels the fade, Tick writes volume_ directly and does not go through here.
    fade_.reset();
    volume_ = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::isnan(pitch) ? 1.f : std::clamp(pitch, kMinPitch, kMaxPitch);
    auto mixer = mixer_.lock();
    if (mixer && main_) mixer->SetPitch(*main_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    auto mixer = mixer_.lock();
    if (mixer && main_) mixer->SetLoop(*main_, loop_);
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyGain();
}

void AudioSource::ApplyGain() {
    auto mixer = mixer_.lock();
    if (!mixer) return;
    if (main_) mixer->SetGain(*main_, Gain());
    // A shot at 0.5 on a source at 0.8 sounds at 0.4, and at 0 while muted. Its own volume stays
    // stored, so unmuting brings back 0.4.
    for (const OneShot& shot : oneShots_) mixer->SetGain(shot.id, shot.volume * Gain());
}

void AudioSource::FadeTo(float volume, double seconds, AfterFade after) {
    const float target = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
    // Catches zero, negative and NaN durations, so Tick never divides by them.
    if (!(seconds > 0)) {
        SetVolume(target);
        if (after == AfterFade::Stop) Stop();
        return;
    }
    // Starting from the present volume lets a new fade replace a running one without a jump.
    fade_ = Fade{volume_, target, seconds, 0.0, after};
}

void AudioSource::Tick(double seconds) {
    Prune();
    if (!fade_) return;
    Fade& fade = *fade_;
    fade.elapsed += seconds;
    // Fading from 1 to 0 over 2 seconds, 0.5 seconds in gives t = 0.25 and a volume of 0.75. The
    // cap keeps a long frame from overshooting the target.
    const double t = std::min(1.0, fade.elapsed / fade.duration);
    volume_ = fade.from + static_cast<float>(t) * (fade.to - fade.from);
    ApplyGain();
    if (t < 1.0) return;
    // Copied out because the reset destroys the Fade that the reference points to.
    const AfterFade after = fade.after;
    fade_.reset();
    if (after == AfterFade::Stop) Stop();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    auto mixer = mixer_.lock();
    if (!mixer || !clip) return;
    const float level = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
    if (level * Gain() <= 0.f) return;
    Prune();
    const float rate = std::isnan(pitch) ? 1.f : std::clamp(pitch, kMinPitch, kMaxPitch);
    auto id = mixer->Start(
        {.clip = std::move(clip), .gain = level * Gain(), .pitch = rate, .loop = false, .oneShot = true});
    if (!id) return;
    if (paused_) mixer->SetPaused(*id, true);
    // Store the level without the source's gain, which ApplyGain multiplies in afresh at each
    // change.
    oneShots_.push_back({*id, level});
}

int AudioSource::OneShotsPlaying() const {
    auto mixer = mixer_.lock();
    if (!mixer) return 0;
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                          [&](const OneShot& shot) { return mixer->IsActive(shot.id); }));
}

void AudioSource::Prune() {
    auto mixer = mixer_.lock();
    if (!mixer) return;
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !mixer->IsActive(shot.id); });
}

}  // namespace engine
