#pragma once
// The button-click relay every screen uses, and a few operations on a node's children.
//
// A screen calls AddBtnListener(root) once when it starts. A tenth of a second later every button
// under the root is watched, and each click reaches the root's components as the message
// "OnBtnClick" with the clicked button, so one operation of the screen branches on the button's
// node name. After a click a button is ignored for a tenth of a second, which swallows double taps.
#include <string_view>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace KluvUtils {

/// Marks a button that the click relay leaves out: something else listens to it.
class AsyncDeselectTrigger : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AsyncDeselectTrigger";
};

class TranformExtend {
public:
    static constexpr std::string_view kClickMessage = "OnBtnClick";
    /// Game seconds before the root's buttons are gathered, and that a button rests after a click.
    static constexpr double kRelayDelay = 0.1;

    /// Starts the relay for the root and returns at once. Buttons added under the root after the
    /// delay are not watched; a root that is gone or switched off by then gets no relay. Calling
    /// it twice for one root relays every click twice.
    static void AddBtnListener(engine::Node* root);
    /// The watch of one button: it runs until the button is destroyed (an error ends it and is
    /// reported as any forgotten task's is).
    static engine::Task<> AddBtnListener(engine::Ref<engine::Node> root, engine::Ref<engine::Button> button);

    /// Destroys every child at the end of the frame.
    static void DestroyChildren(engine::Node* node);
    /// Destroys every child now, the last one first.
    static void DestroyChildrenImmediate(engine::Node* node);
    /// Null when the node has no children (or is null).
    static engine::Node* GetFirstChild(engine::Node* node);
    static engine::Node* GetLastChild(engine::Node* node);
    /// Orders the children by name (code point order, which is byte order of the UTF-8 names),
    /// descending when `reverse`; children of equal names keep their order.
    static void SortChildrenByName(engine::Node* node, bool reverse = false);

private:
    static engine::Task<> RelayRoot(engine::Ref<engine::Node> root);
};

}  // namespace KluvUtils
