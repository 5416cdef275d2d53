// Renders one sound recipe to a WAV file at build time.
#include <iostream>

#include "sound_synth.h"

int main(int argc, char** argv) {
    return synth::RunSoundSynth(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
