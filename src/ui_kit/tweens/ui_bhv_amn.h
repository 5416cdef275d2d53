#pragma once
// Plays a sequence of tween steps authored in data (move, scale, rotate, alpha) and calls back at
// its end.
//
//   {"UIBhvAmn": {"bhvItemArr": [{"actionType": 1, "from": [0, 0, 1], "to": [1, 1, 1],
//                                 "joinType": 0, "runTime": 0.3}]}}
#include <glm/vec3.hpp>

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

enum class E_ActionType { Move = 0, Scale = 1, Rotate = 2, Alpha = 3 };
enum class E_UIBhvAmn { Append = 0, Join = 1 };

/// One step of the sequence.
struct UIBhvAmnItem {
    E_ActionType actionType = E_ActionType::Move;
    /// Move and rotate in world space instead of the parent's.
    bool isWorld = false;
    /// Applied at once when the sequence is built. Alpha steps read only the third component.
    glm::vec3 from{0.f};
    /// The end value; for Rotate, the angles added.
    glm::vec3 to{0.f};
    E_UIBhvAmn joinType = E_UIBhvAmn::Join;
    /// Stored with the step; the steps run with the tween library's own ease.
    engine::Ease ease = engine::Ease::Linear;
    float runTime = 0;
    /// Lower runs first.
    int priority = 1;

    static void Describe(engine::TypeInfo<UIBhvAmnItem>& type);
};

class UIBhvAmn : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIBhvAmn";

    std::vector<UIBhvAmnItem> bhvItemArr;
    /// Called at the end of the last sequence started.
    std::function<void()> callback;

    static void Describe(engine::TypeInfo<UIBhvAmn>& type);

    /// Sorts the steps by priority, builds and starts the sequence and returns the longest single
    /// step (not the sequence's length); with no steps calls back at once and returns 0.
    float Act(std::function<void()> onEnd = nullptr);

    void OnDisable() override;
};
