#pragma once
// Drifts that move a node sideways forever and wrap it round at the edge of the view.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>

#include "engine/scene/component.h"

enum class E_MoveType { RepeatWithScreenWidth = 0 };

/// Drifts right at a steady speed and comes back in at the left edge of a 9:16 view.
class UIAmnMove : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIAmnMove";

    E_MoveType type = E_MoveType::RepeatWithScreenWidth;
    /// Margin beyond the view's edge before the node wraps.
    float widthSelf = 1;
    /// Units a second.
    float moveSpeed = 0.1f;
    bool isRunOnLoad = true;
    bool isAct = false;
    /// The world x beyond which the node wraps to the other side.
    float borderV = 0;

    static void Describe(engine::TypeInfo<UIAmnMove>& type);

    void Act();
    /// Sets the wrap limit from the main camera and starts the drift.
    void Act_RepeatWithScreenWidth();

    void Start() override;
    void Update() override;
};

/// Moves a sprite at a set velocity and wraps it round once it has left the screen.
class MoveRepeat : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MoveRepeat";
    enum class E_MoveRepeatType { L2R = 0, R2L = 1 };

    /// Units a second.
    glm::vec3 speed{0.f};
    E_MoveRepeatType type = E_MoveRepeatType::L2R;
    /// Half the sprite's size.
    glm::vec2 spSize{0.f};
    /// The screen's pixel size over 200: half the screen in units at 100 pixels a unit.
    glm::vec2 screenSize{0.f};

    static void Describe(engine::TypeInfo<MoveRepeat>& type);

    void Wake() override;
    void Update() override;
};
