#pragma once
// Inside the audio module only: the pool of voices behind a device. A voice is one OpenAL source
// (or, on a silent device, a clock that only counts time) playing one clip.
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_id.h"

namespace engine {

class AudioSource;

namespace audio_internal {

struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    float gain = 1.f;
    float pitch = 1.f;
    bool loop = false;
    /// One-shots may be stolen when the pool runs out; the clip of a source never is.
    bool oneShot = false;
};

class VoiceMixer {
public:
    /// Takes ownership of the device and context; both null makes a silent mixer.
    VoiceMixer(ALCdevice* device, ALCcontext* context, bool loopback, int voices, double streamLongerThan);
    ~VoiceMixer();
    VoiceMixer(const VoiceMixer&) = delete;
    VoiceMixer& operator=(const VoiceMixer&) = delete;

    bool Silent() const { return context_ == nullptr; }

    std::optional<VoiceId> Start(const VoiceStart& start);
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    void SetGain(VoiceId id, float gain);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
    /// Still sounding or paused; false once finished, stopped, recycled or stolen.
    bool IsActive(VoiceId id) const;
    /// Seconds into the clip; 0 when not active.
    double Time(VoiceId id) const;

    /// Refills streams, advances silent clocks, recycles finished voices, drops unused buffers.
    void Update(double seconds);
    /// Mono float frames from a loopback device; silence from any other.
    void Render(float* out, int frames);

    int Capacity() const { return static_cast<int>(slots_.size()); }
    int InUse() const;

    /// Sources made on this device, so the device can run their fades.
    std::vector<AudioSource*>& Sources() { return sources_; }

private:
    struct Chunk {
        ALuint buffer;
        std::int64_t startFrame;
        int frames;
    };
    struct Slot {
        ALuint source = 0;
        std::uint32_t generation = 0;
        bool active = false;
        bool oneShot = false;
        bool paused = false;
        bool loop = false;
        bool streaming = false;
        std::uint64_t serial = 0;
        std::shared_ptr<const AudioClip> clip;
        float pitch = 1.f;
        double simTime = 0;  // silent mixer only
        std::int64_t readFrame = 0;
        bool streamEnded = false;
        std::deque<Chunk> queued;
        std::vector<ALuint> spare;
    };

    void MakeCurrent() const;
    Slot* Find(VoiceId id);
    const Slot* Find(VoiceId id) const;
    bool Finished(const Slot& slot) const;
    int TakeSlot();
    void Release(Slot& slot);
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void Reclaim(Slot& slot);
    void Refill(Slot& slot);
    void UpdateStream(Slot& slot);
    double StreamTime(const Slot& slot) const;
    bool CheckAl(const char* what) const;

    ALCdevice* device_;
    ALCcontext* context_;
    bool loopback_;
    double streamLongerThan_;
    std::vector<Slot> slots_;
    std::uint64_t nextSerial_ = 1;
    struct Cached {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer;
    };
    std::unordered_map<std::uint64_t, Cached> buffers_;
    std::vector<std::int16_t> scratch_;
    std::vector<AudioSource*> sources_;
};

}  // namespace audio_internal
}  // namespace engine
