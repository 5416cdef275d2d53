#pragma once
// The playtest driver: one JSON command a line in, one JSON answer a line out, on the real game
// with a simulated clock. Commands: step, tap, drag, type, tree, prefs, screenshot, ad, stats.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

class GameHost;

class PlaytestDriver {
public:
    explicit PlaytestDriver(GameHost& host) : host_(host) {}

    /// Carries out one command line and gives the answer line (without the newline).
    std::string Handle(const std::string& line);
    /// Carries out one parsed command; the answer has "ok" and, on success, "frame" and "scene".
    nlohmann::ordered_json Run(const nlohmann::json& command);

private:
    void Step(int frames, bool draw);
    nlohmann::ordered_json Tree();
    nlohmann::ordered_json Stats();

    GameHost& host_;
    std::vector<double> logicMs_, drawMs_;
};

}  // namespace game
