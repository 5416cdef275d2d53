#pragma once
// Named flags that code raises and tests within one frame; they all drop at the end of each frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/routine.h"
#include "engine/scene/node.h"

class AutoTrigger {
public:
    /// The clearing runs as a routine on the node's first component, so it ends for good when that
    /// component is deactivated or destroyed; flags raised after that stay raised. A node without
    /// components has nothing to run it on.
    explicit AutoTrigger(engine::Node* sceneObject);
    ~AutoTrigger();
    AutoTrigger(const AutoTrigger&) = delete;
    AutoTrigger& operator=(const AutoTrigger&) = delete;

    /// Raises the flag; raising a raised one changes nothing.
    void SetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

private:
    engine::Routine ClearAtEndOfEachFrame();

    std::vector<std::string> _boolCaches;
    engine::Ref<engine::Component> mono;
    engine::RoutineHandle clearing_;
};
