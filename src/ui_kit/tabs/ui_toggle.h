#pragma once
// A switch that steps through a list of handle states on each click (on and off with two).
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"

namespace KluvUI {

class UIToggle : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "UIToggle";

    /// Where the handle sits and what it shows in one state.
    struct HandleState {
        /// Kept with the state; the toggle does not tint with it.
        glm::vec4 color{0.f};
        std::string sprite;
        /// The handle's local position.
        glm::vec3 position{0.f};

        static void Describe(engine::TypeInfo<HandleState>& type) {
            type.Field("color", &HandleState::color)
                .Field("sprite", &HandleState::sprite)
                .Field("position", &HandleState::position);
        }
    };

    engine::Ref<engine::UiImage> background;
    /// Shown in every state but the first.
    engine::Ref<engine::UiImage> mark;
    engine::Ref<engine::UiImage> handle;
    std::vector<HandleState> handleStates;
    engine::Event<> onEventToggle;
    std::function<void(int)> onToggle;

    static void Describe(engine::TypeInfo<UIToggle>& type);

    int index() const { return _index; }
    /// Clamps to the states there are (0 with none) and shows that state.
    void SetIndex(int value);
    void UpdateFromIndex(int state);
    /// Appends a state from the handle as it stands now, for authoring.
    void SaveHandleState();
    /// Steps to the next state, wrapping round, then tells the listeners.
    void Click();

    void OnPointerClick(engine::PointerEvent&) override { Click(); }

private:
    int _index = 0;
};

}  // namespace KluvUI
