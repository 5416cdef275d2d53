/*
 * Plays effects and music through two sound sources that Wake adds to the manager's own node.
 * Effects are looked up by name, pass the sound switch and the tag guards, and end in
 * PlayOnEffects; Update counts the tags down. Music ends in StartMusic, whose level is the music
 * volume times the volume asked for. At most one music fade is held at a time, and starting or
 * stopping music first kills it. The setters keep the fields, the stored preferences and the live
 * sources in step.
 */
#include "app/audio_manager.h"

#include <algorithm>

#include "app/audio_source_ctrl.h"
#include "engine/assets/resources.h"
#include "engine/async/waits.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/tween/tweens.h"
#include "ui_kit/tweens/amn_common.h"

namespace {

// Null when no engine exists, so callers test it; a setting then changes in memory without being
// stored.
engine::PreferenceStore* Prefs() {
    return engine::Engine::Exists() ? engine::Engine::Current().Prefs() : nullptr;
}

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

/// Counts one tag map down by a frame; tags set with a negative time stay for good.
void CountDown(std::map<std::string, float, std::less<>>& tags, float dt) {
    for (auto it = tags.begin(); it != tags.end();) {
        // With frames of 0.2 s a tag of 0.5 goes 0.3, 0.1, -0.1 and is erased on the third. A tag
        // of 0 lasts until the next count.
        if (it->second >= 0) {
            it->second -= dt;
            if (it->second <= 0) {
                it = tags.erase(it);
                // erase has already moved to the next entry; stepping again would skip a tag or
                // run past the end of the map.
                continue;
            }
        }
        ++it;
    }
}

}  // namespace

// Writing one of these fields directly skips the setters: nothing is stored, and a new volumeBGM
// is heard only from the next StartMusic or SetVolumeBGM.
void AudioManager::Describe(engine::TypeInfo<AudioManager>& type) {
    type.Field("curAudioSE", &AudioManager::curAudioSE)
        .Field("curAudioBGM", &AudioManager::curAudioBGM)
        .Field("curMusicName", &AudioManager::curMusicName)
        .Field("volumeSE", &AudioManager::volumeSE)
        .Field("volumeBGM", &AudioManager::volumeBGM)
        .Field("canPlaySound", &AudioManager::canPlaySound)
        .Field("canPlayMusic", &AudioManager::canPlayMusic)
        .Field("canPlayerShake", &AudioManager::canPlayerShake)
        .Field("isPauseBGM", &AudioManager::isPauseBGM)
        .Method("StopSE", &AudioManager::StopSE)
        .Method("StopAll", &AudioManager::StopAll)
        .Method("PauseBGM", &AudioManager::PauseBGM)
        .Method("RemuseBGM", &AudioManager::RemuseBGM);
}

void AudioManager::Wake() {
    // The kit's coin bursts play their sound through the game's sound manager.
    AmnCommon::SetSoundPlayer([](std::string_view name, float volume, bool once) {
        // The callback captures nothing and looks the manager up for each sound, so one still set
        // after the manager is gone does nothing.
        if (AudioManager::Exists()) AudioManager::I().Play(name, volume, once);
    });
    if (engine::PreferenceStore* prefs = Prefs()) {
        // A key not stored yet reads as 1, so a new player starts with every switch on and both
        // volumes full.
        canPlayMusic = prefs->GetInt(kMusicKey, 1) == 1;
        canPlaySound = prefs->GetInt(kSoundKey, 1) == 1;
        canPlayerShake = prefs->GetInt(kShakeKey, 1) == 1;
        // The saved volumes count from the start, not only after the settings window is opened.
        volumeBGM = Clamp01(prefs->GetFloat(kBgmVolumeKey, 1));
        volumeSE = Clamp01(prefs->GetFloat(kSeVolumeKey, 1));
    }
    engine::Node* node = GetNode();
    // Effects and music get a source each, so stopping, muting or fading the one leaves the other
    // alone. The music source gets its volume later, in StartMusic.
    engine::SoundSource* se = node->AddComponent<engine::SoundSource>();
    se->SetLoop(false);
    se->SetVolume(volumeSE);
    curAudioSE = se;
    engine::SoundSource* bgm = node->AddComponent<engine::SoundSource>();
    bgm->SetLoop(true);
    curAudioBGM = bgm;
    // AudioSourceCtrl reads this flag when it wakes, so scene sources waking later follow the
    // saved switch.
    AudioSourceCtrl::IsMuteAll = !canPlaySound;
}

void AudioManager::Update() {
    const float dt = static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    CountDown(_cacheTags, dt);
    CountDown(_intervalTags, dt);
}

// Looks the name up below PATH_SE, so "click" loads "audio/se/click". A failed load is logged and
// gives null, and audioClip then becomes null too.
std::shared_ptr<const engine::AudioClip> AudioManager::LoadEffect(std::string_view name) {
    std::shared_ptr<const engine::AudioClip> clip;
    if (engine::Resources* resources = engine::Resources::Current())
        clip = resources->Load<engine::AudioClip>(std::string(PATH_SE) + std::string(name));
    if (!clip) engine::Log::Warn("Audio Loaded Failed:{}", name);
    audioClip = clip;
    return clip;
}

void AudioManager::Play(std::string_view name, float volume, bool onlyOnceStay) {
    // Leaves before any tag is set, so an effect dropped while sound is off does not block a later
    // one.
    if (!canPlaySound || volumeSE <= 0) return;
    auto clip = LoadEffect(name);
    if (!clip) return;
    if (onlyOnceStay) {
        if (_cacheTags.contains(name)) return;
        // The tag lasts as long as the clip: a 1.5 s clip turns away further once-only plays for
        // 1.5 s. Plays without onlyOnceStay neither check nor set it.
        _cacheTags[std::string(name)] = static_cast<float>(clip->Length());
    }
    PlayOnEffects(clip, volume);
}

void AudioManager::PlayOnEffects(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
    engine::SoundSource* se = curAudioSE.Get();
    if (!se) return;
    // The effect source carries the effect volume (also when a window set the field directly).
    se->SetVolume(volumeSE);
    // The two volumes multiply: a source at 0.5 playing a one-shot at 0.8 is heard at 0.4.
    se->PlayOneShot(clip, Clamp01(volume));
}

void AudioManager::Play(std::string_view name, float volume, float interval) {
    if (!canPlaySound || volumeSE <= 0) return;
    // A "gd_" effect gives way while a once-only "gd_" tag is running, even one for a different
    // clip.
    if (IsGD(name) && IsPlayingGD()) return;
    auto clip = LoadEffect(name);
    if (!clip) return;
    if (_intervalTags.contains(name)) return;
    // An interval of 0 holds the clip back only until the next Update. A negative one is not
    // counted down, so the clip plays once and is then refused.
    _intervalTags[std::string(name)] = interval;
    PlayOnEffects(clip, volume);
}

void AudioManager::DelayPlay(float seconds, std::string_view name, float volume) {
    // With sound off now the request is dropped for good. If it is on, Play tests the switch again
    // after the wait, so turning sound off in between silences it too.
    if (!canPlaySound) return;
    StartRoutine(DelayedPlay(seconds, std::string(name), volume));
}

// Takes the name by value because the routine outlives the call that started it; a view could
// point at text that is gone when the wait ends.
engine::Routine AudioManager::DelayedPlay(float seconds, std::string name, float volume) {
    co_await engine::Seconds(seconds);
    // The bool picks the once-only overload. A float in its place would be taken as an interval.
    Play(name, volume, false);
}

void AudioManager::DelayPlayAtPoint(float seconds, std::string_view name, const glm::vec3& position) {
    if (!canPlaySound) return;
    StartRoutine(DelayedPlayAtPoint(seconds, std::string(name), position));
}

engine::Routine AudioManager::DelayedPlayAtPoint(float seconds, std::string name, glm::vec3 position) {
    co_await engine::Seconds(seconds);
    PlayAtPoint(name, position);
}

void AudioManager::PlayAtPoint(std::string_view name, const glm::vec3& /*position*/) {
    if (!canPlaySound || volumeSE <= 0) return;
    auto clip = LoadEffect(name);
    if (!clip) return;
    PlayOnEffects(clip, 1);
}

// Goes ahead even with music switched off: StartMusic then plays the track muted, and
// SetMusicOpen(true) makes it heard.
void AudioManager::PlayBGM(std::string_view name, float volume, bool fade, float fadeTime) {
    curMusicName = std::string(name);
    std::shared_ptr<const engine::AudioClip> clip;
    if (engine::Resources* resources = engine::Resources::Current())
        clip = resources->Load<engine::AudioClip>(std::string(PATH_BGM) + curMusicName);
    StartMusic(std::move(clip), volume, fade, fadeTime);
}

void AudioManager::PlayBGM(std::shared_ptr<const engine::AudioClip> clip, float volume, bool fade,
                           float fadeTime) {
    // Unlike the overload by name, this one drops the request while music is off, and the source
    // keeps the clip it had.
    if (!canPlayMusic) return;
    StartMusic(std::move(clip), volume, fade, fadeTime);
}

void AudioManager::StartMusic(std::shared_ptr<const engine::AudioClip> clip, float volume, bool fade,
                              float fadeTime) {
    engine::SoundSource* bgm = curAudioBGM.Get();
    if (!bgm) return;
    // A fade-out still running from StopBGM would otherwise stop this new music when it ends.
    KillMusicFade();
    // Kept apart from the scaled level so that SetVolumeBGM can work it out again: a track at 0.5
    // under a music volume of 0.8 plays at 0.4, and lowering the music volume to 0.4 gives 0.2.
    musicVolume_ = Clamp01(volume);
    bgm->SetClip(std::move(clip));
    const float target = volumeBGM * musicVolume_;
    bgm->SetVolume(target);
    bgm->Play();
    _pauseCacheMusicVolume = target;
    if (fade && fadeTime > 0) {
        bgm->SetVolume(0);
        // The tween can outlive the source, so its callbacks hold a Ref and test it on each step.
        engine::Ref<engine::SoundSource> ref = bgm;
        musicFade_ = engine::tween::To<float>([ref] { return ref ? ref->Volume() : 0.f; },
                                              [ref](float v) {
                                                  if (ref) ref->SetVolume(v);
                                              },
                                              target, fadeTime)
                         .SetTarget(this);
    }
    // Set both ways: a mute left from a pause or from music switched off must not outlive them.
    bgm->SetMute(isPauseBGM || !canPlayMusic);
}

// Also clears fadingOut_, because a fade-out that is killed does not reach the completion step in
// StopBGM that would clear it. Left set, the flag would make SetVolumeBGM ignore the live source.
void AudioManager::KillMusicFade() {
    if (musicFade_.IsActive()) musicFade_.Kill();
    musicFade_ = {};
    fadingOut_ = false;
}

void AudioManager::StopBGM(bool fade, float fadeTime) {
    engine::SoundSource* bgm = curAudioBGM.Get();
    KillMusicFade();
    // With no fade, no time or no source there is nothing to run down, so the stop and the
    // clearing of the name happen at once.
    if (!fade || fadeTime <= 0 || !bgm) {
        if (bgm) bgm->Stop();
        curMusicName.clear();
        return;
    }
    engine::Ref<engine::SoundSource> ref = bgm;
    // Starts from the level the source has now, so a stop in the middle of a fade-in goes down
    // from there without a jump.
    musicFade_ = engine::tween::To<float>([ref] { return ref ? ref->Volume() : 0.f; },
                                          [ref](float v) {
                                              if (ref) ref->SetVolume(v);
                                          },
                                          0.f, fadeTime)
                     .SetTarget(this)
                     .OnComplete([this, ref] {
                         fadingOut_ = false;
                         if (ref) ref->Stop();
                         // The name stays set while the music fades and is cleared only once the
                         // source has stopped.
                         curMusicName.clear();
                     });
    // Makes SetVolumeBGM leave the source alone until the fade ends. It has to come after
    // KillMusicFade above, which clears it.
    fadingOut_ = true;
}

void AudioManager::StopSE() {
    if (engine::SoundSource* se = curAudioSE.Get()) se->Stop();
}

void AudioManager::StopAll() {
    StopBGM(false, 0);
    StopSE();
}

bool AudioManager::IsPlayingSE() const {
    const engine::SoundSource* se = curAudioSE.Get();
    return se && se->IsPlaying();
}

// Mutes the music instead of stopping it, so the clip stays in place and RemuseBGM only has to
// lift the mute.
void AudioManager::PauseBGM() {
    engine::Log::Info("AudioManager------暂停BGM");
    engine::SoundSource* bgm = curAudioBGM.Get();
    if (bgm) {
        _pauseCacheMusicVolume = bgm->Volume();
        bgm->SetMute(true);
    }
    // Set even without a source, because StartMusic reads it: music started during a pause begins
    // muted.
    isPauseBGM = true;
    engine::Log::Info("AudioManager------暂停BGM + isPauseBGM = {}", isPauseBGM ? "True" : "False");
}

void AudioManager::RemuseBGM() {
    engine::Log::Info("AudioManager------恢复BGM");
    engine::SoundSource* bgm = curAudioBGM.Get();
    // The pause ends whether or not music is on, so it cannot outlast the window that made it.
    isPauseBGM = false;
    if (!canPlayMusic) {
        // The pause is over but the music switch still rules, so the source stays muted until
        // SetMusicOpen(true).
        if (bgm) bgm->SetMute(true);
        return;
    }
    if (bgm) bgm->SetMute(false);
    engine::Log::Info("AudioManager------恢复BGM + isPauseBGM = {}", isPauseBGM ? "True" : "False");
}

void AudioManager::SetMusicOpen(bool open, bool /*canResume*/) {
    canPlayMusic = open;
    if (engine::PreferenceStore* prefs = Prefs()) prefs->SetInt(kMusicKey, open ? 1 : 0);
    engine::SoundSource* bgm = curAudioBGM.Get();
    // Only the mute changes. A source without a clip can be skipped, since StartMusic sets the
    // mute when it gives it one.
    if (bgm && bgm->Clip()) bgm->SetMute(!open);
}

void AudioManager::SetSoundOpen(bool open) {
    canPlaySound = open;
    if (engine::PreferenceStore* prefs = Prefs()) prefs->SetInt(kSoundKey, open ? 1 : 0);
    // The flag serves sources that wake later, the event those already listening; both are needed
    // for all of them to agree.
    AudioSourceCtrl::IsMuteAll = !open;
    AudioSourceCtrl::onSoundSettings.Invoke(!open);
}

void AudioManager::SetShakeOpen(bool open, bool /*canResume*/) {
    canPlayerShake = open;
    if (engine::PreferenceStore* prefs = Prefs()) prefs->SetInt(kShakeKey, open ? 1 : 0);
}

void AudioManager::SetVolumeBGM(float volume) {
    volumeBGM = Clamp01(volume);
    if (engine::PreferenceStore* prefs = Prefs()) prefs->SetFloat(kBgmVolumeKey, volumeBGM);
    if (fadingOut_) return;  // the music is on its way out; let it finish
    // A fade-in heads for a target worked out from the old volume and would overwrite the new one,
    // so it is ended and the new level applies at once.
    KillMusicFade();
    if (engine::SoundSource* bgm = curAudioBGM.Get()) bgm->SetVolume(volumeBGM * musicVolume_);
}

void AudioManager::SetVolumeSE(float volume) {
    volumeSE = Clamp01(volume);
    if (engine::PreferenceStore* prefs = Prefs()) prefs->SetFloat(kSeVolumeKey, volumeSE);
    if (engine::SoundSource* se = curAudioSE.Get()) se->SetVolume(volumeSE);
}

// Matches "gd_" anywhere in the name, not only at its start.
bool AudioManager::IsGD(std::string_view name) { return name.find("gd_") != std::string_view::npos; }

// Asks the once-only tags, not the source: a clip counts as playing from the moment it is tagged
// until CountDown removes the tag. Interval tags do not count.
bool AudioManager::IsPlayingGD() const {
    return std::any_of(_cacheTags.begin(), _cacheTags.end(), [](const auto& tag) { return IsGD(tag.first); });
}
