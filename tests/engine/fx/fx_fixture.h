#pragma once
// An engine on a simulated clock with the effect components registered, frames of any length,
// and a resource library over a temporary folder for controllers and sprites.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/fx/animator_controller.h"
#include "engine/fx/fx_components.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/scene_fixture.h"

namespace engine::test {

class FxTest : public SceneTest {
protected:
    FxTest() {
        RegisterFxComponents();
        folder = std::filesystem::temp_directory_path() /
                 ("tj-fx-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        resources = std::make_unique<Resources>(std::vector<std::filesystem::path>{folder});
        RegisterFxResources(*resources);
    }
    ~FxTest() override {
        engine->Shutdown();
        resources.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    /// Frames of `dt` seconds each.
    void Run(double dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(dt);
            engine->Frame(dt, false);
        }
    }

    void WriteFile(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text;
    }

    /// A particle system set up by `setup` before its node wakes (as loading from data does),
    /// never playing on its own unless `setup` says so.
    ParticleSystem* MakeSystem(const std::function<void(ParticleSystem&)>& setup, Node* parent = nullptr,
                               const std::string& name = "emitter") {
        Node* node = Node::Create(name, parent);
        node->SetActive(false);
        auto* system = node->AddComponent<ParticleSystem>();
        system->startSpeed = 0.f;
        system->startLifetime = 100.f;
        system->emission.rateOverTime = 0.f;
        system->playOnAwake = false;
        setup(*system);
        node->SetActive(true);
        return system;
    }

    static bool HasProblem(const std::string& text) { return CountProblems(text) > 0; }
    static size_t CountProblems(const std::string& text) {
        size_t n = 0;
        for (auto& problem : Problems::All())
            if (problem.find(text) != std::string::npos) ++n;
        return n;
    }

    std::filesystem::path folder;
    std::unique_ptr<Resources> resources;
};

}  // namespace engine::test
