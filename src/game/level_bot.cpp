#include "game/level_bot.h"

#include <cmath>
#include <set>
#include <vector>

namespace game {

using nlohmann::json;

namespace {
constexpr const char* kNextButton = "UIGameWin/window/btnNext";
constexpr const char* kToolTip = "UIGameTutorialTips/touch";
constexpr const char* kRewardButton = "UIRBGainRedBag/window/bottom/single/btnGain";
// When the server offers to double the reward, collecting without it is this button.
constexpr const char* kRewardClose = "UIRBGainRedBag/window/bottom/double/closeBtn";
// Fruit are 55 pixels across at the driver's 540 x 960; centres closer than this touch.
constexpr double kTouching = 62.0;
}  // namespace

const json* LevelBot::Find(const json& nodes, const std::string& suffix, bool tappable) {
    for (const json& node : nodes) {
        const std::string& path = node["path"].get_ref<const std::string&>();
        if (path.size() >= suffix.size() &&
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            (!tappable || node.value("tappable", false)))
            return &node;
    }
    return nullptr;
}

std::string LevelBot::Text(const json& nodes, const std::string& suffix) {
    const json* node = Find(nodes, suffix);
    return node && node->contains("text") ? (*node)["text"].get<std::string>() : std::string();
}

bool LevelBot::HasComponent(const json& node, const std::string& type) {
    for (const json& component : node["components"])
        if (component == type) return true;
    return false;
}

bool LevelBot::LevelWon(const json& nodes) { return Find(nodes, kNextButton, true) != nullptr; }

std::optional<glm::vec2> LevelBot::NextTap(const json& nodes, bool useSpecials) {
    if (const json* next = Find(nodes, kNextButton, true))
        return glm::vec2((*next)["x"].get<float>(), (*next)["y"].get<float>());
    // A new tool's tip waits for a tap on the tool it points at, and the window that shows an
    // ad's reward for a tap on its button.
    for (const char* button : {kToolTip, kRewardButton, kRewardClose})
        if (const json* node = Find(nodes, button, true))
            return glm::vec2((*node)["x"].get<float>(), (*node)["y"].get<float>());
    struct Fruit {
        int type;
        glm::vec2 at;
    };
    std::set<int> wanted;
    std::vector<Fruit> pile;
    std::optional<glm::vec2> special;
    for (const json& node : nodes) {
        if (useSpecials && !special && node.value("tappable", false) &&
            (HasComponent(node, "BombItem") || HasComponent(node, "RainbowBean") ||
             HasComponent(node, "PropBox")))
            special = glm::vec2(node["x"].get<float>(), node["y"].get<float>());
        if (!node.contains("typeId")) continue;
        if (HasComponent(node, "UICupItem")) {
            wanted.insert(node["typeId"].get<int>());
        } else if (node.value("tappable", false) && HasComponent(node, "FruitItem")) {
            pile.push_back({node["typeId"].get<int>(), {node["x"].get<float>(), node["y"].get<float>()}});
        }
    }
    // The biggest bunch of an ordered kind; when no ordered fruit has a neighbour of its kind, the
    // biggest bunch of any kind, to make room for the refill; when no fruit has a neighbour of its
    // kind at all, a bomb, a bean or a box, which clear fruit of their own.
    std::optional<glm::vec2> best, room;
    int bestCount = 0, roomCount = 0;
    for (const Fruit& a : pile) {
        int count = 0;
        for (const Fruit& b : pile)
            if (b.type == a.type && std::hypot(a.at.x - b.at.x, a.at.y - b.at.y) < kTouching) ++count;
        if (wanted.count(a.type) && count > bestCount) best = a.at, bestCount = count;
        if (count > roomCount) room = a.at, roomCount = count;
    }
    if (bestCount >= 2) return best;
    if (roomCount < 2 && special) return special;
    return room ? room : best;
}

}  // namespace game
