#pragma once
// A player for tests and the benchmark: reads the playtest driver's tree and picks the next tap,
// the way a sensible person would play.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace game {

class LevelBot {
public:
    /// The node whose path ends with `suffix`, optionally only when a tap would reach it now.
    static const nlohmann::json* Find(const nlohmann::json& nodes, const std::string& suffix,
                                      bool tappable = false);
    /// The text of the label whose path ends with `suffix`; empty when there is none.
    static std::string Text(const nlohmann::json& nodes, const std::string& suffix);
    static bool HasComponent(const nlohmann::json& node, const std::string& type);

    /// Where to tap next in a level: the win window's next button once it takes taps, the tool a
    /// new tool's tip points at, the button of an ad's reward window, else the
    /// fruit of an ordered kind with the most fruit of its kind touching it, or, when no ordered
    /// fruit touches one of its kind, the fruit of any kind with the most touching it, or, when no
    /// fruit touches one of its kind, a bomb, bean or box in the pile. None when nothing worth
    /// tapping shows (the pile is still falling, a pop-up is opening). Without `useSpecials` it
    /// never taps a bomb, bean or box.
    static std::optional<glm::vec2> NextTap(const nlohmann::json& nodes, bool useSpecials = true);
    /// True when the win window's next button takes taps.
    static bool LevelWon(const nlohmann::json& nodes);
};

}  // namespace game
