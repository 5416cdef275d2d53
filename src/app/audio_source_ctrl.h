#pragma once
// Sits beside a sound source placed in a scene and keeps it silent while the player has sound off.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/scene/event.h"

class AudioSourceCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AudioSourceCtrl";

    /// Raised with the new mute flag whenever the sound switch changes.
    static inline engine::Event<bool> onSoundSettings;
    static inline bool IsMuteAll = false;

    /// The source; its own node's when unset.
    engine::Ref<engine::SoundSource> audioSource;
    /// Clip resource paths ("audio/se/click"); Play picks one at random.
    std::vector<std::string> clips;
    bool multiPlay = false;
    bool autoPlay = true;
    /// How far (as a share) Play may move the pitch either way.
    float randomPitch = 0;
    float initalPitch = 1;

    static void Describe(engine::TypeInfo<AudioSourceCtrl>& type);

    void Play();
    void Stop();
    void onAudioSetting(bool mute);

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<bool>::ListenerId listener_ = 0;
    bool listening_ = false;
};
