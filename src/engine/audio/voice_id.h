#pragma once
#include <cstdint>

namespace engine::audio_internal {

class VoiceMixer;

/// Names one use of a voice: once the voice is recycled or stolen, the generation moves on and
/// the id reads as finished.
struct VoiceId {
    int slot = -1;
    std::uint32_t generation = 0;
};

}  // namespace engine::audio_internal
