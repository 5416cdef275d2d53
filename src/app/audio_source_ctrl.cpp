/*
 * Plays a clip on a sound source in the scene and keeps that source's mute in line with the
 * player's sound switch. Wake finds the source and takes the current mute from the shared flag;
 * while the component is enabled, a listener on the shared event passes on later changes.
 */
#include "app/audio_source_ctrl.h"

#include "engine/assets/resources.h"
#include "utils/my_random.h"

void AudioSourceCtrl::Describe(engine::TypeInfo<AudioSourceCtrl>& type) {
    type.Field("audioSource", &AudioSourceCtrl::audioSource)
        .Field("clips", &AudioSourceCtrl::clips)
        .Field("multiPlay", &AudioSourceCtrl::multiPlay)
        .Field("autoPlay", &AudioSourceCtrl::autoPlay)
        .Field("randomPitch", &AudioSourceCtrl::randomPitch)
        .Method("Play", &AudioSourceCtrl::Play)
        .Method("Stop", &AudioSourceCtrl::Stop);
}

void AudioSourceCtrl::Wake() {
    if (!audioSource) audioSource = GetComponent<engine::SoundSource>();
    if (engine::SoundSource* source = audioSource.Get()) {
        source->SetMute(IsMuteAll);
        // Play measures its random pitch from this value, so repeated plays do not drift away from
        // it.
        initalPitch = source->pitch;
        source->playOnAwake = autoPlay;
    }
}

void AudioSourceCtrl::OnEnable() {
    if (listening_) return;
    // The shared event is static and can outlast this component, so the listener holds a Ref and
    // tests it.
    engine::Ref<AudioSourceCtrl> self = this;
    listener_ = onSoundSettings.AddListener([self](bool mute) {
        if (AudioSourceCtrl* ctrl = self.Get()) ctrl->onAudioSetting(mute);
    });
    listening_ = true;
}

void AudioSourceCtrl::OnDisable() {
    if (!listening_) return;
    onSoundSettings.RemoveListener(listener_);
    listening_ = false;
}

void AudioSourceCtrl::onAudioSetting(bool mute) {
    if (engine::SoundSource* source = audioSource.Get()) source->SetMute(mute);
}

void AudioSourceCtrl::Play() {
    engine::SoundSource* source = audioSource.Get();
    if (!source) return;
    // With no clips listed, the source plays the clip it already has.
    if (!clips.empty()) {
        const std::string& path = KluvUtils::MyRandom::List(clips);
        if (engine::Resources* resources = engine::Resources::Current())
            source->SetClip(resources->Load<engine::AudioClip>(path));
    }
    // A randomPitch of 0.1 on a starting pitch of 1 gives a pitch between 0.9 and 1.1.
    if (randomPitch != 0)
        source->SetPitch(initalPitch * (1 + KluvUtils::MyRandom::Range(-randomPitch, randomPitch)));
    // Without multiPlay, a call made while the source is still playing does not restart it.
    if (multiPlay || !source->IsPlaying()) source->Play();
}

void AudioSourceCtrl::Stop() {
    if (engine::SoundSource* source = audioSource.Get()) source->Stop();
}
