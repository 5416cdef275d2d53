#pragma once
// Settings for a pop-up that slides in from a side of the screen. The pop-up hooks are left empty
// here: a window that slides reads the settings and plays the motion itself.
#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/named_enum_codec.h"
#include "engine/scene/type_info.h"
#include "engine/tween/ease.h"

class UIPopUpAmnBase : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIPopUpAmnBase";

    static void Describe(engine::TypeInfo<UIPopUpAmnBase>&) {}

    /// Called once the pop-up has opened, and once it has closed.
    virtual void OpenAfter() {}
    virtual void CloseAfter() {}
};

class UIPopUpMove : public UIPopUpAmnBase {
public:
    static constexpr std::string_view kTypeName = "UIPopUpMove";

    enum class E_Dir { Up = 0, Left = 1, Down = 2, Right = 3 };

    /// Start beyond the screen's border rather than at the offset.
    bool fromBorder = true;
    E_Dir mDir = E_Dir::Up;
    glm::vec2 posOffset{0.f, 1.f};
    engine::Ease easing = engine::Ease::InOutSine;
    /// Seconds the slide takes.
    float lifeTime = 1;

    static void Describe(engine::TypeInfo<UIPopUpMove>& type);

    void Open() {}
    void Close() {}
};

namespace engine {
TJ_NAMED_ENUM_CODEC(UIPopUpMove::E_Dir, "Up", "Left", "Down", "Right");
}  // namespace engine
