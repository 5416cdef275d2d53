// Reads a recipe strictly: an unknown key or a value out of range is an error naming its place,
// so a typo never turns silently into a default.
#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "recipe.h"

namespace synth {
namespace {

using Json = nlohmann::json;

// Thrown by Fail and turned into the caller's error string in ParseRecipe. The text holds the
// place and the fault; ParseRecipe puts the recipe's name in front.
struct RecipeError {
    std::string text;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw RecipeError{where.empty() ? what : where + ": " + what};
}

// An empty `where` is the top of the recipe, so a place reads "seed" there and "voices[0].gain"
// further in.
std::string Join(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

// Run this on an object before reading its fields: the lookups that follow treat an absent key as
// left out, so a misspelt one is noticed only here.
void ExpectObject(const Json& j, const std::string& where, std::initializer_list<const char*> keys) {
    if (!j.is_object()) Fail(where, "must be an object");
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        std::string list;
        for (const char* k : keys) {
            known = known || key == k;
            list += list.empty() ? k : std::string(", ") + k;
        }
        if (!known) Fail(Join(where, key), "unknown key (expected one of: " + list + ")");
    }
}

// Both bounds are allowed values. `fallback` is returned unchecked and may lie outside them, as it
// does for the echo's delay.
double Number(const Json& j, const std::string& key, const std::string& where, double fallback, double lo,
              double hi) {
    if (!j.contains(key)) return fallback;
    const Json& v = j[key];
    if (!v.is_number()) Fail(Join(where, key), "must be a number");
    const double x = v.get<double>();
    if (!std::isfinite(x) || x < lo || x > hi)
        Fail(Join(where, key), fmt::format("must lie in {}..{}", lo, hi));
    return x;
}

double Pitch(const Json& v, const std::string& where) {
    if (v.is_number()) {
        const double hz = v.get<double>();
        if (!(hz >= 20 && hz <= 20000)) Fail(where, "must lie in 20..20000 Hz");
        return hz;
    }
    if (v.is_string()) {
        if (auto hz = NoteHz(v.get<std::string>())) return *hz;
        Fail(where, "'" + v.get<std::string>() + "' is not a note (use C4, F#3, Bb2)");
    }
    Fail(where, "must be a note name or a frequency in Hz");
}

Wave ReadWave(const Json& j, const std::string& where) {
    if (!j.contains("wave")) return Wave::Sine;
    const Json& v = j["wave"];
    const std::string name = v.is_string() ? v.get<std::string>() : "";
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "square") return Wave::Square;
    if (name == "noise") return Wave::Noise;
    Fail(Join(where, "wave"), "must be sine, triangle, square or noise");
}

// Leaves unknown keys to the caller, since a voice keeps pitch, start and duration in the same
// object. A block that is absent keeps the defaults of Instrument.
Instrument ReadInstrument(const Json& j, const std::string& where) {
    Instrument in;
    in.wave = ReadWave(j, where);
    in.gain = Number(j, "gain", where, 1, 0, 4);
    in.lowpass = Number(j, "lowpass", where, 0, 0, 20000);
    in.highpass = Number(j, "highpass", where, 0, 0, 20000);
    if (j.contains("envelope")) {
        const std::string w = Join(where, "envelope");
        const Json& e = j["envelope"];
        ExpectObject(e, w, {"attack", "decay", "sustain", "release"});
        in.envelope.attack = Number(e, "attack", w, in.envelope.attack, 0, 30);
        in.envelope.decay = Number(e, "decay", w, in.envelope.decay, 0, 30);
        in.envelope.sustain = Number(e, "sustain", w, in.envelope.sustain, 0, 1);
        in.envelope.release = Number(e, "release", w, in.envelope.release, 0, 30);
    }
    if (j.contains("vibrato")) {
        const std::string w = Join(where, "vibrato");
        const Json& v = j["vibrato"];
        ExpectObject(v, w, {"rate", "depth", "delay"});
        // These defaults apply once a vibrato block exists: an empty one gives 5 Hz and 0.2
        // semitones, while no block leaves rate and depth at 0.
        in.vibrato.rate = Number(v, "rate", w, 5, 0, 40);
        in.vibrato.depth = Number(v, "depth", w, 0.2, 0, 12);
        in.vibrato.delay = Number(v, "delay", w, 0, 0, 30);
    }
    if (j.contains("glide")) {
        const std::string w = Join(where, "glide");
        const Json& g = j["glide"];
        ExpectObject(g, w, {"to", "semitones", "time"});
        // Equal answers mean both keys or neither, and either case is refused. From here on toHz
        // is set for a slide to a pitch and stays empty for one by semitones.
        if (g.contains("to") == g.contains("semitones")) Fail(w, "needs either 'to' or 'semitones'");
        if (g.contains("to")) in.glide.toHz = Pitch(g["to"], Join(w, "to"));
        in.glide.semitones = Number(g, "semitones", w, 0, -48, 48);
        in.glide.time = Number(g, "time", w, 0.05, 0.001, 30);
    }
    return in;
}

// The keys ReadInstrument reads, shared by the key lists of a track's instrument and of a voice. A
// key newly read there must be added here too, or ExpectObject refuses it.
#define TJ_INSTRUMENT_KEYS "wave", "gain", "envelope", "lowpass", "highpass", "vibrato", "glide"

// Each word is pitches, a colon and a length: "C4+E4+G4:2" is a chord of three notes lasting 2
// beats, "r:1" a rest, stored as a Note with an empty hz list.
std::vector<Note> ReadNotes(const Json& j, const std::string& where) {
    std::string text;
    if (j.is_string()) {
        text = j.get<std::string>();
    } else if (j.is_array()) {
        for (const Json& bar : j) {
            if (!bar.is_string()) Fail(where, "must be a string of notes or a list of them");
            // The space keeps the last note of one bar apart from the first of the next; without
            // it "C4:1" and "D4:1" would join into one word.
            text += " " + bar.get<std::string>();
        }
    } else {
        Fail(where, "must be a string of notes or a list of them");
    }
    std::vector<Note> notes;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const auto colon = word.find(':');
        if (colon == std::string::npos) Fail(where, "'" + word + "' needs a length in beats, as C5:1");
        Note note;
        const std::string pitches = word.substr(0, colon), length = word.substr(colon + 1);
        char* end = nullptr;
        note.beats = std::strtod(length.c_str(), &end);
        // The test of *end catches trailing text, as in "1x". The negated range also refuses NaN,
        // which strtod returns for "nan" and which would pass separate tests for too small and too
        // large.
        if (length.empty() || *end != '\0' || !(note.beats > 0 && note.beats <= 64))
            Fail(where, "'" + word + "': the length must be a number of beats above 0");
        if (pitches != "r" && pitches != "-") {
            std::istringstream chord(pitches);
            for (std::string name; std::getline(chord, name, '+');) {
                auto hz = NoteHz(name);
                if (!hz)
                    Fail(where,
                         "'" + word + "': '" + name + "' is not a note (use C4, F#3, Bb2, or r to rest)");
                note.hz.push_back(*hz);
            }
        }
        notes.push_back(std::move(note));
    }
    // Together with lengths above 0, this gives ReadTune a beat total above 0 to divide by.
    if (notes.empty()) Fail(where, "has no notes");
    return notes;
}

Tune ReadTune(const Json& j) {
    const std::string where = "tune";
    ExpectObject(j, where, {"tempo", "loop_beats", "tracks"});
    Tune tune;
    tune.tempo = Number(j, "tempo", where, 120, 20, 400);
    if (!j.contains("loop_beats")) Fail(where, "needs loop_beats, the length the tune repeats after");
    tune.loopBeats = Number(j, "loop_beats", where, 16, 1, 1024);
    // Beats times 60 over tempo is seconds: 16 beats at 120 last 8 seconds, while 1024 at 20 would
    // last 3072 and are refused.
    if (tune.loopBeats * 60 / tune.tempo > 300) Fail(where, "loops after more than 300 seconds");
    if (!j.contains("tracks") || !j["tracks"].is_array() || j["tracks"].empty())
        Fail(where, "needs a list of tracks");
    for (std::size_t i = 0; i < j["tracks"].size(); ++i) {
        const std::string w = fmt::format("tune.tracks[{}]", i);
        const Json& t = j["tracks"][i];
        ExpectObject(t, w, {"instrument", "notes", "repeat", "legato"});
        Track track;
        if (t.contains("instrument")) {
            ExpectObject(t["instrument"], Join(w, "instrument"), {TJ_INSTRUMENT_KEYS});
            track.instrument = ReadInstrument(t["instrument"], Join(w, "instrument"));
        }
        if (!t.contains("notes")) Fail(w, "needs notes");
        track.notes = ReadNotes(t["notes"], Join(w, "notes"));
        // The type is settled first because value() below throws a json exception on a mismatch,
        // which ParseRecipe does not catch.
        if (t.contains("repeat") && !t["repeat"].is_boolean())
            Fail(Join(w, "repeat"), "must be true or false");
        track.repeat = t.value("repeat", false);
        track.legato = Number(t, "legato", w, 0.9, 0.05, 1);
        double beats = 0;
        for (const Note& note : track.notes) beats += note.beats;
        // Lengths such as 0.1 have no exact binary form, so their sum may land a hair over the
        // loop; the margin absorbs that.
        if (beats > tune.loopBeats + 1e-9)
            Fail(w, fmt::format("is {} beats long, longer than the loop of {}", beats, tune.loopBeats));
        // std::remainder measures to the nearest multiple, so a sum a hair too long or too short
        // still gives almost 0, where fmod could give almost a whole pattern. A loop of 16 takes a
        // pattern of 4 beats (0 left) but not one of 6 (16 - 18 = -2).
        if (track.repeat && std::fabs(std::remainder(tune.loopBeats, beats)) > 1e-9)
            Fail(w, fmt::format("repeats {} beats, which do not fill the loop of {} evenly", beats,
                                tune.loopBeats));
        tune.tracks.push_back(std::move(track));
    }
    return tune;
}

Recipe ReadRecipe(const Json& j) {
    ExpectObject(j, "", {"seed", "peak_db", "voices", "tune", "echo"});
    Recipe recipe;
    // The bounds are those of a 32-bit unsigned value, which keeps the cast defined; a fraction is
    // dropped.
    recipe.seed = static_cast<std::uint32_t>(Number(j, "seed", "", 1, 0, 4294967295.0));
    // The default is also the upper bound, so a recipe can only ask for a quieter peak.
    recipe.peakDb = Number(j, "peak_db", "", kMaxPeakDb, -60, kMaxPeakDb);
    // True for both keys and for neither.
    if (j.contains("voices") == j.contains("tune"))
        Fail("", "needs either 'voices' (an effect) or 'tune' (music)");
    if (j.contains("voices")) {
        if (!j["voices"].is_array() || j["voices"].empty()) Fail("voices", "must be a list of voices");
        for (std::size_t i = 0; i < j["voices"].size(); ++i) {
            const std::string w = fmt::format("voices[{}]", i);
            const Json& v = j["voices"][i];
            ExpectObject(v, w, {TJ_INSTRUMENT_KEYS, "pitch", "start", "duration"});
            Voice voice;
            voice.sound = ReadInstrument(v, w);
            voice.hz = v.contains("pitch") ? Pitch(v["pitch"], Join(w, "pitch")) : 440;
            voice.start = Number(v, "start", w, 0, 0, 60);
            // Left out, a voice is held through its attack and decay: the whole shape of a tap.
            const Envelope& e = voice.sound.envelope;
            // Needs the envelope read above. With the default envelope the fallback is 0.005 + 0.1
            // = 0.105 seconds.
            voice.duration = Number(v, "duration", w, e.attack + e.decay, 0, 60);
            recipe.voices.push_back(voice);
        }
    } else {
        recipe.tune = ReadTune(j["tune"]);
    }
    if (j.contains("echo")) {
        const Json& e = j["echo"];
        ExpectObject(e, "echo", {"delay", "feedback", "mix"});
        // The fallback lies below the lower bound: an echo block without a delay gets 0, which
        // means no echo, but a written 0 is refused.
        recipe.echo.delay = Number(e, "delay", "echo", 0, 0.001, 2);
        recipe.echo.feedback = Number(e, "feedback", "echo", 0.3, 0, 0.9);
        recipe.echo.mix = Number(e, "mix", "echo", 0.3, 0, 1);
    }
    return recipe;
}

}  // namespace

// `error` may be null, and it is written only on failure.
std::optional<Recipe> ParseRecipe(const std::string& text, const std::string& name, std::string* error) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = name + ": not valid JSON";
        return std::nullopt;
    }
    try {
        return ReadRecipe(j);
    } catch (const RecipeError& e) {
        if (error) *error = name + ": " + e.text;
        return std::nullopt;
    }
}

std::optional<Recipe> LoadRecipe(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path.string() + ": cannot read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseRecipe(text.str(), path.string(), error);
}

}  // namespace synth
