#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace synth {

/// The command line `sound_synth RECIPE.json OUT.wav`, without the program name. Returns the exit
/// status: 0 written, 1 a bad recipe or an unwritable output (nothing written), 2 wrong usage.
int RunSoundSynth(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace synth
