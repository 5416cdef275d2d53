#pragma once
// The per-animator state behind Animator: what each layer plays and the bound targets of its
// tracks. Private to the animator's own files.
#include <memory>
#include <vector>

#include "engine/fx/animator.h"
#include "engine/scene/node.h"

namespace engine {

struct Animator::Binding {
    Ref<Node> node;
    /// The component a colour, alpha or sprite track drives.
    Ref<Component> target;
    bool resolved = false;
    bool missing = false;
    /// The value last written, so an unchanging track leaves the property to others.
    bool applied = false;
    glm::vec4 last{0.f};
    std::string lastName;
};

struct Animator::LayerRuntime {
    struct State {
        std::vector<Binding> bindings;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };
    int current = -1;
    double time = 0;  // seconds into the state, growing over its passes
    bool includeStart = true;
    int next = -1;  // the state being blended into
    double nextTime = 0;
    bool nextIncludeStart = true;
    double fadeElapsed = 0;
    double fadeDuration = 0;
    /// States whose behaviours heard the entry and not yet the exit.
    std::vector<int> entered;
    /// Bumped by every change of state, so a callback that changes it again is noticed.
    uint64_t serial = 0;
    std::vector<State> states;
};

}  // namespace engine
