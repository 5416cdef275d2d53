/*
 * Lets a test restart the engine at any instant and watch what it logs and posts. StartEngine
 * drops the running engine, makes a new clock and hands clock and store to the new engine as plain
 * pointers, so the fixture must keep both alive as long as that engine. The constructor also takes
 * over the log and remembers the time zone, and the destructor undoes both.
 */
#pragma once
// An engine on a simulated clock over a preference store that outlives it, so a test can stop the
// engine and start it again later as the next run of the game would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/engine.h"
#include "utils/events/global_event.h"

class SaveEngineTest : public ::testing::Test {
protected:
    // All times are in milliseconds, as the clock takes them.
    static constexpr int64_t kDay = 86'400'000;
    static constexpr int64_t kHour = 3'600'000;
    // 2024-03-10 00:00 UTC.
    static constexpr int64_t kMidnight = 1'710'028'800'000;

    SaveEngineTest() : prefs(engine::PreferenceStore::OpenInMemory()) {
        // Copied into a string, because a later setenv may invalidate the pointer that getenv
        // returned.
        if (const char* tz = std::getenv("TZ")) savedTz = tz;
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        StartEngine(kMidnight + 10 * kHour);
    }
    ~SaveEngineTest() override {
        // The engine goes first, while the log sink and the store it uses still exist. The sink
        // holds this fixture and must be removed before the members go.
        StopEngine();
        engine::Log::SetSink({});
        // An unset TZ differs from an empty one, hence the optional.
        if (savedTz)
            setenv("TZ", savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    void StartEngine(int64_t unixMs) {
        // Must come before the clock is replaced: the old engine still points to the old clock,
        // which the assignment below destroys.
        StopEngine();
        engine::Problems::Clear();
        clock = std::make_unique<engine::SimulatedClock>(unixMs);
        engine::EngineServices services;
        services.clock = clock.get();
        // A fixed seed makes every run alike.
        services.seed = 7;
        services.prefs = prefs.get();
        services.loadJson = [](std::string_view, std::string* error) {
            if (error) *error = "no assets here";
            return std::shared_ptr<const nlohmann::ordered_json>();
        };
        engineInstance = std::make_unique<engine::Engine>(services);
    }
    void StopEngine() { engineInstance.reset(); }

    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    /// Counts the posts of an event without arguments.
    int* CountPosts(const char* name) {
        // Each counter has its own allocation, so the returned pointer stays valid when the vector
        // grows; it lives until the fixture is destroyed.
        counters.push_back(std::make_unique<int>(0));
        int* counter = counters.back().get();
        KluvEvents::GlobalEvent::AddListener(
            name, KluvEvents::GlobalDelegate<>(counter, [counter] { ++*counter; }));
        return counter;
    }
    /// Records the argument of every post of an event with one int.
    std::vector<int>* RecordPosts(const char* name) {
        records.push_back(std::make_unique<std::vector<int>>());
        std::vector<int>* record = records.back().get();
        KluvEvents::GlobalEvent::AddListener(
            name, KluvEvents::GlobalDelegate<int>(record, [record](int value) { record->push_back(value); }));
        return record;
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<engine::SimulatedClock> clock;
    // Declared after the store and the clock, so it would also be destroyed before them.
    std::unique_ptr<engine::Engine> engineInstance;
    std::vector<std::string> logLines;
    std::vector<std::unique_ptr<int>> counters;
    std::vector<std::unique_ptr<std::vector<int>>> records;
    std::optional<std::string> savedTz;
};
