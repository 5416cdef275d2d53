/*
 * Turns a call bound in data into a real one, looking up the component and the method by name each
 * time.
 */
#include "engine/scene/event.h"

#include "engine/platform/log.h"

namespace engine {

void BoundCall::Call(const std::any& eventArgument) const {
    Node* node = target.Get();
    if (!node) {
        Problems::Report("A bound call to " + component + "." + method + " has no target node");
        return;
    }
    Component* receiver = node->FindComponent(component);
    const TypeInfoBase* type = receiver ? receiver->Type() : nullptr;
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    if (!info) {
        Problems::Report("A bound call to " + component + "." + method + " on " + node->Name() +
                         " finds no such component or method");
        return;
    }
    // A fixed argument replaces the event's own; null, arrays and objects leave that in place.
    // Integers also pass the general number test, so theirs comes first: 3 goes in as int, 3.5 as
    // float.
    std::any value = eventArgument;
    if (argument.is_string())
        value = argument.get<std::string>();
    else if (argument.is_boolean())
        value = argument.get<bool>();
    else if (argument.is_number_integer())
        value = argument.get<int>();
    else if (argument.is_number())
        value = argument.get<float>();
    info->call(receiver->Self(), value);
}

}  // namespace engine
