/*
 * Ties sound to the engine: a system that updates the audio device at the end of a frame, a loader
 * for WAV clips, and SoundSource, which plays according to its plain fields. SoundSource gets its
 * AudioSource from the current AudioSystem when first needed, and Apply copies the fields into it
 * before anything plays. The setters change the field and, if a source exists, the source as well.
 */
#include "engine/audio/audio_system.h"

#include "engine/assets/resources.h"

namespace engine {
namespace {
AudioSystem* g_current = nullptr;
}

AudioSystem::AudioSystem(AudioDevice& device) : device_(device) {
    g_current = this;
    Engine::Current().AddSystem(this);
}

AudioSystem::~AudioSystem() {
    // The engine may be gone before this system, so ask before reaching for it.
    if (Engine::Exists()) Engine::Current().RemoveSystem(this);
    // A system made later may have taken over as current; it must stay so.
    if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::Current() { return g_current; }

// Unscaled time keeps fades and silent clocks running at normal speed when game time is slowed or
// stopped.
void AudioSystem::EndFrame() { device_.Update(Engine::Current().GetTime().unscaledDeltaTime); }

void AudioSystem::Shutdown() {
    if (g_current == this) g_current = nullptr;
}

void RegisterAudioResources(Resources& resources) {
    resources.RegisterLoader<AudioClip>([](Resources& r, std::string_view path, std::string* error) {
        auto file = r.Resolve(path, {".wav"});
        if (!file) {
            if (error) *error = "no file " + std::string(path) + ".wav";
            return std::shared_ptr<AudioClip>();
        }
        return std::const_pointer_cast<AudioClip>(AudioClip::LoadWav(*file, error));
    });
}

void SoundSource::Describe(TypeInfo<SoundSource>& type) {
    type.Field("clip", &SoundSource::clip)
        .Field("volume", &SoundSource::volume)
        .Field("pitch", &SoundSource::pitch)
        .Field("loop", &SoundSource::loop)
        .Field("mute", &SoundSource::mute)
        .Field("playOnAwake", &SoundSource::playOnAwake)
        .Method("Play", &SoundSource::Play)
        .Method("Stop", &SoundSource::Stop);
}

AudioSource* SoundSource::Source() {
    // Tried again on each call while there is no source, so a component that woke before the audio
    // system gets one later.
    if (!source_ && AudioSystem::Current()) source_ = AudioSystem::Current()->Device().CreateSource();
    return source_.get();
}

void SoundSource::Apply() {
    AudioSource* source = Source();
    if (!source) return;
    // The load is attempted once, even if it fails, so a missing clip is not looked up at every
    // Play. SetClip sets the same flag, which keeps Apply from replacing a clip given in code.
    if (!clipResolved_) {
        clipResolved_ = true;
        if (!clip.empty() && Resources::Current()) loaded_ = Resources::Current()->Load<AudioClip>(clip);
    }
    source->SetClip(loaded_);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetLoop(loop);
    source->SetMuted(mute);
}

void SoundSource::Wake() { Apply(); }

void SoundSource::OnEnable() {
    if (playOnAwake) Play();
}

void SoundSource::OnDisable() {
    // Uses source_ and not Source(), as stopping should not create a source.
    if (source_) source_->Stop();
}

void SoundSource::OnDestroy() { source_.reset(); }

void SoundSource::Play() {
    // Fields can be changed directly, without the setters, so they are copied across again before
    // each start.
    Apply();
    if (source_) source_->Play();
}

void SoundSource::Stop() {
    if (source_) source_->Stop();
}
bool SoundSource::IsPlaying() const { return source_ && source_->IsPlaying(); }

void SoundSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    Apply();
    // The component's pitch applies to its main clip only. The scale multiplies the volume: 0.5 on
    // a component at 0.5 sounds at 0.25.
    if (source_) source_->PlayOneShot(oneShot, volumeScale, 1.f);
}

void SoundSource::SetClip(std::shared_ptr<const AudioClip> newClip) {
    loaded_ = std::move(newClip);
    clipResolved_ = true;
    if (source_) source_->SetClip(loaded_);
}

void SoundSource::SetVolume(float v) {
    volume = v < 0 ? 0 : v > 1 ? 1 : v;
    if (source_) source_->SetVolume(volume);
}
void SoundSource::SetPitch(float p) {
    // The field keeps the value as given while AudioSource clamps its own copy: 20 is stored here
    // but plays at 8.
    pitch = p;
    if (source_) source_->SetPitch(p);
}
void SoundSource::SetLoop(bool on) {
    loop = on;
    if (source_) source_->SetLoop(on);
}
void SoundSource::SetMute(bool on) {
    mute = on;
    if (source_) source_->SetMuted(on);
}

}  // namespace engine
