#pragma once
// Floating toasts that rise, fade and hand themselves back to their pool.
//
// MsgTip is the game's short text tip; UITipsFly carries content of its own and moves by a set
// offset. Neither guards against a second call during its life: the first motion to end returns
// the node, and returning it ends every tween the toast still runs, its fade included, so a toast
// taken again at once is not dimmed by the fade of its last life.
#include <glm/vec3.hpp>

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

/// The short text tip, taken from the pool "UIMsgTip" and placed under the tip root.
class MsgTip : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MsgTip";
    static constexpr const char* kPoolName = "UIMsgTip";

    engine::Ref<engine::TextLabel> txtInfo;

    static void Describe(engine::TypeInfo<MsgTip>& type);

    /// Shows the text at the tip root's centre; the tip rises 200 and is returned 1.9 s later.
    void Msg(std::string text);
};

/// A toast with its own content: it moves by `posOffset` and returns to the pool it is given.
class UITipsFly : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UITipsFly";

    glm::vec3 posOffset{0.f};

    static void Describe(engine::TypeInfo<UITipsFly>& type);

    void Fly(std::string poolName);
};
