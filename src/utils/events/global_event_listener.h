#pragma once
// Turns one bus event into an event whose receivers are bound in the scene's data.
#include <string>

#include "engine/scene/event.h"

namespace KluvEvents {

class GlobalEventListener : public engine::Component {
public:
    std::string EVENT_NAME = "DefaultEvent";
    engine::Event<> events;

    static void Describe(engine::TypeInfo<GlobalEventListener>& type);
    void OnEnable() override;
    void OnDisable() override;
    void OnMessageReceive();

private:
    std::string registeredName_;
};

}  // namespace KluvEvents
