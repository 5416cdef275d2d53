/*
 * Plays clips on a fixed pool of OpenAL sources, or on counting clocks when there is no context.
 * Start claims a slot and returns an id made of its index and generation; the other calls look
 * that id up through Find, so a stale id does nothing. Short clips are uploaded once and share a
 * cached buffer, while long ones are fed in chunks from a queue private to the slot. Update has to
 * keep being called: it feeds the streams, moves the silent clocks, releases finished voices and
 * deletes buffers whose clip is gone.
 */
#include "engine/audio/voice_mixer.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"

namespace engine::audio_internal {

// The pool may end up smaller than asked for, as creation stops at the first source the device
// refuses. At least one slot is kept, so Capacity is never 0.
VoiceMixer::VoiceMixer(ALCdevice* device, ALCcontext* context, bool loopback, int voices,
                       double streamLongerThan)
    : device_(device), context_(context), loopback_(loopback), streamLongerThan_(streamLongerThan) {
    slots_.resize(static_cast<std::size_t>(std::max(1, voices)));
    if (Silent()) return;
    MakeCurrent();
    // Clears any earlier error, so that the check in the loop sees only failures of alGenSources.
    alGetError();
    std::size_t made = 0;
    for (Slot& slot : slots_) {
        alGenSources(1, &slot.source);
        if (alGetError() != AL_NO_ERROR) break;
        // Everything plays at the listener: the game is flat, so no panning or distance fall-off.
        alSourcei(slot.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(slot.source, AL_POSITION, 0.f, 0.f, 0.f);
        alSourcef(slot.source, AL_ROLLOFF_FACTOR, 0.f);
        ++made;
    }
    if (made < slots_.size()) {
        Log::Warn("audio: the device gave {} voices of the {} asked for", made, slots_.size());
        slots_.resize(std::max<std::size_t>(made, 1));
    }
}

// The order matters: OpenAL refuses to delete a buffer still attached to a source, so voices are
// released and sources deleted before the shared buffers. The context is then made non-current,
// destroyed, and its device closed last.
VoiceMixer::~VoiceMixer() {
    if (Silent()) return;
    MakeCurrent();
    for (Slot& slot : slots_) {
        Release(slot);
        if (slot.source) alDeleteSources(1, &slot.source);
        if (!slot.spare.empty()) alDeleteBuffers(static_cast<ALsizei>(slot.spare.size()), slot.spare.data());
    }
    for (auto& [id, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void VoiceMixer::MakeCurrent() const {
    // Several devices may be open at once (a test's loopback beside the real one).
    if (context_ && alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

// Reading the error also clears it, so a failure is reported once, under the name of the step that
// checks first.
bool VoiceMixer::CheckAl(const char* what) const {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return true;
    Log::Warn("audio: {} failed: {}", what, alGetString(error));
    return false;
}

// Null for a default id (slot -1), an index outside the pool, or a generation that has moved on.
// If slot 3 was started at generation 5 and then released, it stands at 6 and the old id no longer
// matches.
VoiceMixer::Slot* VoiceMixer::Find(VoiceId id) {
    if (id.slot < 0 || id.slot >= Capacity()) return nullptr;
    Slot& slot = slots_[static_cast<std::size_t>(id.slot)];
    return slot.active && slot.generation == id.generation ? &slot : nullptr;
}

const VoiceMixer::Slot* VoiceMixer::Find(VoiceId id) const { return const_cast<VoiceMixer*>(this)->Find(id); }

// A silent voice counts as unfinished for as long as it is active, since its end is detected by
// Update. A paused voice is unfinished too, whatever its source reports.
bool VoiceMixer::Finished(const Slot& slot) const {
    if (!slot.active) return true;
    if (Silent() || slot.paused) return false;
    MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED) return false;
    // A stream that stopped early ran dry between updates; Update restarts it.
    return !slot.streaming || slot.streamEnded;
}

// Prefers a free or finished slot, without waiting for Update to recycle it. Failing that, it
// steals the one-shot with the lowest serial, the one started longest ago; -1 means that no voice
// is a one-shot.
int VoiceMixer::TakeSlot() {
    int oldest = -1;
    for (int i = 0; i < Capacity(); ++i) {
        Slot& slot = slots_[static_cast<std::size_t>(i)];
        if (!slot.active || Finished(slot)) {
            Release(slot);
            return i;
        }
        if (slot.oneShot && (oldest < 0 || slot.serial < slots_[static_cast<std::size_t>(oldest)].serial))
            oldest = i;
    }
    if (oldest >= 0) Release(slots_[static_cast<std::size_t>(oldest)]);
    return oldest;
}

// Does nothing on an inactive slot, so the generation moves once per use. Stream buffers go to the
// slot's spare list for its next stream, and dropping the clip lets Update see that it has
// expired.
void VoiceMixer::Release(Slot& slot) {
    if (!slot.active) return;
    if (!Silent()) {
        MakeCurrent();
        alSourceStop(slot.source);
        // Detaching also empties the queue of a stream, so its buffers can be reused.
        alSourcei(slot.source, AL_BUFFER, 0);
        for (const Chunk& chunk : slot.queued) slot.spare.push_back(chunk.buffer);
        slot.queued.clear();
        alGetError();
    }
    slot.active = false;
    slot.paused = false;
    slot.clip.reset();
    ++slot.generation;
}

// Empty when there is no clip, no slot can be had or OpenAL fails; on a failure after the slot is
// taken, it is released again.
std::optional<VoiceId> VoiceMixer::Start(const VoiceStart& start) {
    if (!start.clip) return std::nullopt;
    const int index = TakeSlot();
    if (index < 0) {
        Log::Info("audio: all {} voices hold looping or long sounds; '{}' is not played", Capacity(),
                  start.clip->Name());
        return std::nullopt;
    }
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    slot.active = true;
    slot.oneShot = start.oneShot;
    slot.loop = start.loop;
    slot.pitch = start.pitch;
    slot.serial = nextSerial_++;
    slot.clip = start.clip;
    slot.simTime = 0;
    slot.streaming = !Silent() && start.clip->Length() > streamLongerThan_;
    slot.readFrame = 0;
    slot.streamEnded = false;
    const VoiceId id{index, slot.generation};
    if (Silent()) return id;

    MakeCurrent();
    alGetError();
    alSourcef(slot.source, AL_GAIN, start.gain);
    alSourcef(slot.source, AL_PITCH, start.pitch);
    if (slot.streaming) {
        // Refill does the looping of a stream by wrapping its read position. Looping on the source
        // itself would repeat the queued chunks instead.
        alSourcei(slot.source, AL_LOOPING, AL_FALSE);
        Refill(slot);
    } else {
        const ALuint buffer = BufferFor(start.clip);
        if (buffer == 0) {
            Release(slot);
            return std::nullopt;
        }
        alSourcei(slot.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(slot.source, AL_LOOPING, start.loop ? AL_TRUE : AL_FALSE);
    }
    alSourcePlay(slot.source);
    if (!CheckAl("starting a voice")) {
        Release(slot);
        return std::nullopt;
    }
    return id;
}

// Returns 0 on failure and caches nothing, so the next Start tries again. The cache holds the clip
// weakly and does not keep it alive.
ALuint VoiceMixer::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = buffers_.find(clip->Id()); it != buffers_.end()) return it->second.buffer;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (!CheckAl("making a buffer")) return 0;
    const auto& samples = clip->Samples();
    alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
    if (!CheckAl("uploading a clip")) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.emplace(clip->Id(), Cached{clip, buffer});
    return buffer;
}

void VoiceMixer::Stop(VoiceId id) {
    if (Slot* slot = Find(id)) Release(*slot);
}

void VoiceMixer::SetPaused(VoiceId id, bool paused) {
    Slot* slot = Find(id);
    if (!slot || slot->paused == paused) return;
    slot->paused = paused;
    if (Silent()) return;
    MakeCurrent();
    if (paused)
        alSourcePause(slot->source);
    else
        alSourcePlay(slot->source);
}

void VoiceMixer::SetGain(VoiceId id, float gain) {
    Slot* slot = Find(id);
    if (!slot || Silent()) return;
    MakeCurrent();
    alSourcef(slot->source, AL_GAIN, gain);
}

void VoiceMixer::SetPitch(VoiceId id, float pitch) {
    Slot* slot = Find(id);
    if (!slot) return;
    slot->pitch = pitch;
    if (Silent()) return;
    MakeCurrent();
    alSourcef(slot->source, AL_PITCH, pitch);
}

// A stream that has not reached its end needs only the flag, which Refill reads on its next pass.
void VoiceMixer::SetLoop(VoiceId id, bool loop) {
    Slot* slot = Find(id);
    if (!slot || slot->loop == loop) return;
    slot->loop = loop;
    if (Silent()) return;
    MakeCurrent();
    if (!slot->streaming) {
        alSourcei(slot->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    } else if (loop && slot->streamEnded) {
        // The end was already queued: carry on from the start right after it.
        slot->streamEnded = false;
        slot->readFrame = 0;
    }
}

bool VoiceMixer::IsActive(VoiceId id) const {
    const Slot* slot = Find(id);
    return slot && !Finished(*slot);
}

double VoiceMixer::Time(VoiceId id) const {
    const Slot* slot = Find(id);
    if (!slot || Finished(*slot)) return 0;
    if (Silent()) return slot->simTime;
    if (slot->streaming) return StreamTime(*slot);
    MakeCurrent();
    ALint offset = 0;
    alGetSourcei(slot->source, AL_SAMPLE_OFFSET, &offset);
    // The offset counts sample frames of the clip, so pitch needs no correction: offset 22050 at
    // 44100 Hz is 0.5 s.
    return static_cast<double>(offset) / slot->clip->SampleRate();
}

void VoiceMixer::Update(double seconds) {
    MakeCurrent();
    for (Slot& slot : slots_) {
        if (!slot.active) continue;
        if (Silent()) {
            if (slot.paused) continue;
            // Pitch scales the clock: half a second at pitch 2 adds 1 s. A looping 3 s clip that
            // reaches 3.5 wraps to 0.5.
            slot.simTime += seconds * slot.pitch;
            const double length = slot.clip->Length();
            if (slot.simTime < length) continue;
            if (slot.loop)
                slot.simTime = std::fmod(slot.simTime, length);
            else
                Release(slot);
        } else if (slot.streaming) {
            UpdateStream(slot);
        } else if (Finished(slot)) {
            Release(slot);
        }
    }
    // Runs after the voices, so a clip whose last owner was a voice released above loses its
    // buffer in the same call.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        // Active voices hold their clip, so an expired clip's buffer is attached to no source.
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

void VoiceMixer::Render(float* out, int frames) {
    if (frames <= 0) return;
    if (!loopback_) {
        std::fill(out, out + frames, 0.f);
        return;
    }
    static const auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    render(device_, out, frames);
}

// Leaves out voices that have finished but are not yet recycled, so the count can fall before
// Update runs.
int VoiceMixer::InUse() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [this](const Slot& s) { return !Finished(s); }));
}

}  // namespace engine::audio_internal
