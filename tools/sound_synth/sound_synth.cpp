/*
 * Turns two paths into a WAV and a one-line report: the recipe is loaded, rendered to samples,
 * wrapped in a mono clip and saved. Each stage passes its error text to `err` and ends the run, so
 * the output path is written to only after rendering has succeeded.
 */
#include "sound_synth.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "recipe.h"
#include "synth.h"

namespace synth {

int RunSoundSynth(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: sound_synth RECIPE.json OUT.wav\n";
        return 2;
    }
    std::string error;
    const auto recipe = LoadRecipe(args[0], &error);
    if (!recipe) {
        err << error << "\n";
        return 1;
    }
    auto samples = Synthesise(*recipe, &error);
    if (samples.empty()) {
        err << args[0] << ": " << error << "\n";
        return 1;
    }
    // Must come before the move below, which hands the samples' storage to the clip.
    const Measures m = Measure(samples);
    auto clip = engine::AudioClip::FromSamples(std::move(samples), 1, kSampleRate, args[1], &error);
    if (!clip || !clip->SaveWav(args[1], &error)) {
        err << error << "\n";
        return 1;
    }
    out << fmt::format("{}: {:.3f} s, peak {:.1f} dBFS, RMS {:.1f} dBFS\n", args[1], m.seconds, m.peakDb,
                       m.rmsDb);
    return 0;
}

}  // namespace synth
