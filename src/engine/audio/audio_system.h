#pragma once
// Sound in the scene: the device advanced once a frame, clips by resource path, and the
// SoundSource component that plays them.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace engine {

class Resources;

class AudioSystem : public EngineSystem {
public:
    /// Registers with the running engine; the device must outlive it.
    explicit AudioSystem(AudioDevice& device);
    ~AudioSystem() override;
    static AudioSystem* Current();
    AudioDevice& Device() { return device_; }
    void EndFrame() override;
    void Shutdown() override;

private:
    AudioDevice& device_;
};

/// Clips load from "<path>.wav" through the library ("audio/se/click").
void RegisterAudioResources(Resources& resources);

/// A source on a node. Without a running audio system it keeps its settings and stays silent.
class SoundSource : public Component {
public:
    std::string clip;  // resource path, e.g. "audio/bgm/home"
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    static void Describe(TypeInfo<SoundSource>& type);

    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Plays a clip once over whatever plays, scaled by this source's volume.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return loaded_; }
    void SetVolume(float v);
    float Volume() const { return volume; }
    void SetPitch(float p);
    void SetLoop(bool on);
    void SetMute(bool on);

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply();
    AudioSource* Source();
    std::unique_ptr<AudioSource> source_;
    std::shared_ptr<const AudioClip> loaded_;
    bool clipResolved_ = false;
};

}  // namespace engine
