#pragma once
// A sound described in a few lines of JSON: layered voices for an effect, or a tune for music.
// The format is documented for people in docs/assets.md under "Sound recipes".
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;
/// Nothing leaves the synthesiser louder than this, whatever a recipe asks.
constexpr double kMaxPeakDb = -1.0;

enum class Wave { Sine, Triangle, Square, Noise };

/// Times in seconds; sustain is a level in [0, 1].
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.0;
    double release = 0.05;
};

struct Vibrato {
    double rate = 0;   // Hz
    double depth = 0;  // semitones either way
    double delay = 0;  // seconds before it sets in
};

/// A pitch slide from the start of a note: to a pitch, or by semitones.
struct Glide {
    std::optional<double> toHz;
    double semitones = 0;
    double time = 0;
};

/// How a voice sounds, apart from what it plays and when.
struct Instrument {
    Wave wave = Wave::Sine;
    double gain = 1;
    Envelope envelope;
    double lowpass = 0;   // cut-off in Hz; 0 leaves it out
    double highpass = 0;  // cut-off in Hz; 0 leaves it out
    Vibrato vibrato;
    Glide glide;
};

struct Voice {
    Instrument sound;
    double hz = 440;
    double start = 0;     // seconds into the sound
    double duration = 0;  // seconds held before the release
};

struct Echo {
    double delay = 0;  // seconds; 0 is no echo
    double feedback = 0.3;
    double mix = 0.3;
};

/// One step of a track: a rest (no pitches), a note or a chord.
struct Note {
    std::vector<double> hz;
    double beats = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    bool repeat = false;  // play the notes over and over until the loop ends
    double legato = 0.9;  // share of a note's beats it is held
};

struct Tune {
    double tempo = 120;  // beats a minute
    double loopBeats = 16;
    std::vector<Track> tracks;
};

struct Recipe {
    std::uint32_t seed = 1;
    double peakDb = kMaxPeakDb;
    std::vector<Voice> voices;
    std::optional<Tune> tune;
    Echo echo;
};

/// Null with an error naming `name` and the offending field when the text is not a valid recipe.
std::optional<Recipe> ParseRecipe(const std::string& text, const std::string& name, std::string* error);
std::optional<Recipe> LoadRecipe(const std::filesystem::path& path, std::string* error);

/// "A4" is 440 Hz; sharps with '#', flats with 'b', octaves -1 to 9. Nothing for any other text.
std::optional<double> NoteHz(const std::string& name);

}  // namespace synth
