#pragma once
// An engine on a simulated clock with an in-memory preference store and a resource folder of its
// own, for the kit's singletons that read settings, texts and saved values.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/engine.h"

namespace KluvUtils {

class KitEngineTest : public ::testing::Test {
protected:
    KitEngineTest() : clock(1'700'000'000'000) {
        engine::Problems::Clear();
        static int counter = 0;
        root = std::filesystem::temp_directory_path() /
               ("tj-kit-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(root);
        prefs = engine::PreferenceStore::OpenInMemory();
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }
    ~KitEngineTest() override {
        StopEngine();
        engine::Log::SetSink({});
        std::filesystem::remove_all(root);
    }

    /// Starts the engine over the files written so far (call after Write, so the first scan sees
    /// them; files written later are found too, since nothing caches a missing path).
    void StartEngine() {
        std::vector<std::filesystem::path> roots{root};
        roots.insert(roots.end(), extraRoots.begin(), extraRoots.end());
        resources = std::make_unique<engine::Resources>(roots);
        engine::EngineServices services;
        services.clock = &clock;
        services.seed = 7;
        services.prefs = prefs.get();
        services.loadJson = [this](std::string_view path, std::string* error) {
            return resources->Json(path, error);
        };
        engine = std::make_unique<engine::Engine>(services);
    }
    void StopEngine() {
        engine.reset();
        resources.reset();
    }

    void Write(const std::string& path, const std::string& text) {
        const auto file = root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    void Seconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            clock.Advance(1.0 / 60);
            engine->Frame(1.0 / 60, false);
        }
    }

    bool Logged(std::string_view text) const {
        for (const auto& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    engine::SimulatedClock clock;
    std::filesystem::path root;
    /// Searched after `root`: the game's own asset folder, for tests of the shipped files.
    std::vector<std::filesystem::path> extraRoots;
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> logLines;
};

}  // namespace KluvUtils
