#pragma once
// Turns a recipe into 44.1 kHz mono samples, peaking at the recipe's level and never above -1 dBFS.
#include <cstdint>
#include <string>
#include <vector>

#include "recipe.h"

namespace synth {

/// Empty, with an error, when the recipe renders only silence.
std::vector<std::int16_t> Synthesise(const Recipe& recipe, std::string* error);

/// What a listener would first want to know about a rendered sound.
struct Measures {
    double seconds = 0;
    double peakDb = -200;  // dBFS
    double rmsDb = -200;   // dBFS
    double dcOffset = 0;   // mean sample, as a share of full scale
};
Measures Measure(const std::vector<std::int16_t>& samples);

}  // namespace synth
