// Long clips are fed to their voice a chunk at a time. A looping stream wraps its read position
// inside a chunk, so the end and the start of the clip sit side by side in one buffer: no gap.
#include <algorithm>

#include "engine/audio/voice_mixer.h"
#include "engine/platform/log.h"

namespace engine::audio_internal {
namespace {

constexpr int kChunkFrames = 8192;  // about 0.19 s at 44.1 kHz
constexpr int kChunksQueued = 4;    // so a frame may take most of a second before the stream runs dry

}  // namespace

void VoiceMixer::Reclaim(Slot& slot) {
    ALint processed = 0;
    alGetSourcei(slot.source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !slot.queued.empty(); --processed) {
        ALuint buffer = slot.queued.front().buffer;
        alSourceUnqueueBuffers(slot.source, 1, &buffer);
        slot.queued.pop_front();
        slot.spare.push_back(buffer);
    }
}

void VoiceMixer::Refill(Slot& slot) {
    const AudioClip& clip = *slot.clip;
    const std::int64_t frames = clip.Frames();
    const int channels = clip.Channels();
    while (slot.queued.size() < kChunksQueued && !slot.streamEnded) {
        if (slot.spare.empty()) {
            ALuint buffer = 0;
            alGenBuffers(1, &buffer);
            if (!CheckAl("making a stream buffer")) return;
            slot.spare.push_back(buffer);
        }
        const std::int64_t startFrame = slot.readFrame;
        scratch_.clear();
        int filled = 0;
        while (filled < kChunkFrames) {
            if (slot.readFrame >= frames) {
                if (!slot.loop) {
                    slot.streamEnded = true;
                    break;
                }
                slot.readFrame = 0;
            }
            const auto take =
                static_cast<int>(std::min<std::int64_t>(kChunkFrames - filled, frames - slot.readFrame));
            const auto* from = clip.Samples().data() + slot.readFrame * channels;
            scratch_.insert(scratch_.end(), from, from + static_cast<std::ptrdiff_t>(take) * channels);
            slot.readFrame += take;
            filled += take;
        }
        if (!slot.loop && slot.readFrame >= frames) slot.streamEnded = true;
        if (filled == 0) break;
        const ALuint buffer = slot.spare.back();
        alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, scratch_.data(),
                     static_cast<ALsizei>(scratch_.size() * sizeof(std::int16_t)), clip.SampleRate());
        alSourceQueueBuffers(slot.source, 1, &buffer);
        if (!CheckAl("queueing a stream buffer")) return;
        slot.spare.pop_back();
        slot.queued.push_back(Chunk{buffer, startFrame, filled});
    }
}

void VoiceMixer::UpdateStream(Slot& slot) {
    Reclaim(slot);
    Refill(slot);
    if (slot.paused) return;
    ALint state = AL_STOPPED;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED) return;
    if (slot.queued.empty()) {
        Release(slot);
        return;
    }
    // It ran dry (a long frame); pick up where the queue stands rather than falling silent.
    Log::Info("audio: stream of '{}' ran dry and restarted", slot.clip->Name());
    alSourcePlay(slot.source);
}

double VoiceMixer::StreamTime(const Slot& slot) const {
    MakeCurrent();
    ALint offset = 0;
    alGetSourcei(slot.source, AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the first buffer still queued, processed or not.
    std::int64_t frame = 0;
    for (const Chunk& chunk : slot.queued) {
        if (offset < chunk.frames) {
            frame = chunk.startFrame + offset;
            break;
        }
        offset -= chunk.frames;
    }
    return static_cast<double>(frame % slot.clip->Frames()) / slot.clip->SampleRate();
}

}  // namespace engine::audio_internal
