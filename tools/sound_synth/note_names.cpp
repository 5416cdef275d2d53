/*
 * Turns a note name into a frequency by way of its MIDI number, in equal temperament around A4.
 */
#include <cctype>
#include <cmath>

#include "recipe.h"

namespace synth {

std::optional<double> NoteHz(const std::string& name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    const std::string octave = name.substr(at);
    const bool negative = octave == "-1";
    if (!negative && (octave.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave[0]))))
        return std::nullopt;
    const int number = negative ? -1 : octave[0] - '0';
    // The octave number changes at C, and an accidental may cross it: A4 is 12 * 5 + 9 = 69, Cb4
    // is 60 - 1 = 59, the same as B3.
    const int midi = 12 * (number + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace synth
