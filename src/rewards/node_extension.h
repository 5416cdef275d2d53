#pragma once
// Small helpers on nodes that the offer windows share.
#include "engine/scene/node.h"

class NodeExtension {
public:
    /// Hides the node at once, then after `delayTime` seconds shows it and fades it in over 0.35 s.
    /// Runs by itself; it ends with the node.
    static void DelayShow(engine::Node* node, float delayTime);

    static constexpr float kFadeIn = 0.35f;
};
