#pragma once
// Behaviour attached to an animator state in the controller's data: it hears when the state is
// entered, each frame it plays, and when it is left.
//
//   "states": {"idle": {"behaviours": [{"type": "SomeStateBehaviour", "someField": 2}]}}
//
// The type is any registered StateBehaviour; its described fields are read from the entry. Each
// animator makes its own instances, so a behaviour may keep state per animator.
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Animator;

struct AnimatorStateInfo {
    std::string name;
    /// Passes played: 0.5 halfway through the first, 2.25 a quarter into the third (loops), and on
    /// past 1 for a state that has ended.
    float normalizedTime = 0;
    /// Seconds of one pass.
    float length = 0;
    float speed = 1;
    bool loop = false;
    int layer = 0;

    /// False when the layer plays nothing.
    bool Valid() const { return !name.empty(); }
};

/// A component that lives with the animator rather than on a node: GetNode() is null.
class StateBehaviour : public Component {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
