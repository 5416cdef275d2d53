/*
 * Gives each test its own engine, with assets read as JSON text from a map and time that moves as
 * the test steps it. A test fills the map, asks the engine to load, then calls Frames, which
 * advances the clock and the engine by the same sixtieth of a second.
 */
#pragma once
// An engine on a simulated clock with JSON assets held in memory.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

namespace engine {

class SceneTest : public ::testing::Test {
protected:
    SceneTest() : clock(1'700'000'000'000) {
        Problems::Clear();
        EngineServices services;
        services.clock = &clock;
        services.seed = 7;
        // The map is searched on each call, so assets may be added after construction.
        services.loadJson = [this](std::string_view path,
                                   std::string* error) -> std::shared_ptr<const nlohmann::ordered_json> {
            auto it = assets.find(std::string(path));
            if (it == assets.end()) {
                if (error) *error = "no such asset";
                return nullptr;
            }
            try {
                return std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::parse(it->second));
            } catch (const std::exception& e) {
                if (error) *error = e.what();
                return nullptr;
            }
        };
        engine = std::make_unique<Engine>(services);
    }
    // The engine was given a pointer to the clock and a loader that captures this fixture, so it
    // goes first.
    ~SceneTest() override { engine.reset(); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60);
            engine->Frame(1.0 / 60, false);
        }
    }

    SimulatedClock clock;
    std::map<std::string, std::string> assets;
    std::unique_ptr<Engine> engine;
};

}  // namespace engine
