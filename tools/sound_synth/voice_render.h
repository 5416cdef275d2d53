#pragma once
// One note of one instrument, rendered and added into a mix.
#include <cstdint>
#include <vector>

#include "recipe.h"

namespace synth {

/// Seconds the note sounds: held for `gate`, then released.
double NoteLength(const Instrument& instrument, double gate);

/// Adds the note into `mix` from frame `at`, growing `mix` when needed. `seed` drives noise, so
/// the same recipe always renders the same samples.
void RenderNote(const Instrument& instrument, double hz, double gate, std::uint64_t seed, std::size_t at,
                std::vector<float>& mix);

}  // namespace synth
