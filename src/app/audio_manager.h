#pragma once
// Music and sound effects by name, the player's sound, music and vibration switches, and two
// guards that keep one effect from being played too often.
#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/audio/audio_system.h"
#include "engine/tween/tween.h"
#include "utils/singleton.h"

class AudioManager : public KluvUtils::SingletonBehaviour<AudioManager> {
public:
    static constexpr std::string_view kTypeName = "AudioManager";
    static constexpr const char* PATH_SE = "audio/se/";
    static constexpr const char* PATH_BGM = "audio/bgm/";

    // Preference keys; the settings windows write the volumes.
    static constexpr const char* kMusicKey = "_can_play_music";
    static constexpr const char* kSoundKey = "_can_play_sound";
    static constexpr const char* kShakeKey = "_can_play_shake";
    static constexpr const char* kBgmVolumeKey = "_audio_bgm_volume";
    static constexpr const char* kSeVolumeKey = "_audio_se_volume";

    /// Plays effects (one-shots overlap on it); its volume is the effect volume.
    engine::Ref<engine::SoundSource> curAudioSE;
    /// Plays the music, looping.
    engine::Ref<engine::SoundSource> curAudioBGM;
    std::shared_ptr<const engine::AudioClip> audioClip;
    /// The music last started; "" once stopped.
    std::string curMusicName;
    float volumeSE = 1;
    float volumeBGM = 1;
    bool canPlaySound = true;
    bool canPlayMusic = true;
    bool canPlayerShake = true;
    float _pauseCacheMusicVolume = 1;
    /// Once-only tags and interval tags: clip name to seconds left (a negative time never ends).
    std::map<std::string, float, std::less<>> _cacheTags;
    std::map<std::string, float, std::less<>> _intervalTags;
    bool isPauseBGM = false;

    static void Describe(engine::TypeInfo<AudioManager>& type);

    /// Plays an effect once at `volume` times the effect volume. With `onlyOnceStay` it is skipped
    /// while an earlier one-only play of the same clip still lasts.
    void Play(std::string_view name, float volume = 1, bool onlyOnceStay = false);
    /// Plays an effect at most once every `interval` seconds.
    void Play(std::string_view name, float volume, float interval);
    void DelayPlay(float seconds, std::string_view name, float volume = 1);
    void DelayPlayAtPoint(float seconds, std::string_view name, const glm::vec3& position);
    /// The game's sound is flat, so the place only says where the sound belongs.
    void PlayAtPoint(std::string_view name, const glm::vec3& position);

    void PlayBGM(std::string_view name, float volume = 1, bool fade = false, float fadeTime = 1);
    void PlayBGM(std::shared_ptr<const engine::AudioClip> clip, float volume = 1, bool fade = false,
                 float fadeTime = 1);
    void StopBGM(bool fade = false, float fadeTime = 1);
    void StopSE();
    void StopAll();
    bool IsPlayingSE() const;

    /// Pop-up windows silence the music while they are open.
    void PauseBGM();
    void RemuseBGM();
    bool IsPauseBGM() const { return isPauseBGM; }

    void SetMusicOpen(bool open, bool canResume = true);
    void SetSoundOpen(bool open);
    void SetShakeOpen(bool open, bool canResume = true);
    /// Stores the volume (clamped to 0..1) and applies it at once to everything playing.
    void SetVolumeBGM(float volume);
    void SetVolumeSE(float volume);

    static bool IsGD(std::string_view name);
    bool IsPlayingGD() const;

    void Wake() override;
    void Update() override;

private:
    std::shared_ptr<const engine::AudioClip> LoadEffect(std::string_view name);
    void PlayOnEffects(const std::shared_ptr<const engine::AudioClip>& clip, float volume);
    void StartMusic(std::shared_ptr<const engine::AudioClip> clip, float volume, bool fade, float fadeTime);
    void KillMusicFade();
    engine::Routine DelayedPlay(float seconds, std::string name, float volume);
    engine::Routine DelayedPlayAtPoint(float seconds, std::string name, glm::vec3 position);

    /// The volume the caller asked the music to play at, before the music volume scales it.
    float musicVolume_ = 1;
    engine::Tween musicFade_;
    bool fadingOut_ = false;
};
