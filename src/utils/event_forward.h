#pragma once
// Passes a click on its node to another node, as if the tap had landed there: a big invisible
// area in front of a small button, say. Only a click that the target takes counts as a success.
#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/event_handlers.h"

namespace KluvUtils {

class EventForward : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "EventForward";

    engine::Ref<engine::Node> target;
    /// Raised after a forwarded click was taken (listeners from data or code).
    engine::Event<> OnAreaClick;
    /// Called before OnAreaClick when a forwarded click was taken; set by code.
    std::function<void()> SuccessAction;

    void OnPointerClick(engine::PointerEvent& event) override;
    /// Calls SuccessAction when it is set.
    void _DoSuccess();

    static void Describe(engine::TypeInfo<EventForward>& type) {
        type.Field("target", &EventForward::target)
            .Field("OnAreaClick", &EventForward::OnAreaClick)
            .Method("_DoSuccess", &EventForward::_DoSuccess);
    }
};

}  // namespace KluvUtils
