/*
 * Switches the children of a node on or off from one integer. SetIndex hands the owner, mode and
 * direction to detail::SwitchChildren, which clamps the value and calls back once per child with
 * its flag. UISwitchChild answers through Apply and its action, UISwitchBase through the
 * UpdateChild of a subclass.
 */
#include "ui_kit/switch/ui_switch_child.h"

#include "ui_kit/switch/index_components.h"

namespace KluvUI {

void UISwitchChild::Describe(engine::TypeInfo<UISwitchChild>& type) {
    type.Field("parent", &UISwitchChild::parent)
        .Field("mode", &UISwitchChild::mode)
        .Field("action", &UISwitchChild::action)
        .Field("_index", &UISwitchChild::_index)
        .Field("isReverse", &UISwitchChild::isReverse)
        .Method("SetIndex", &UISwitchChild::SetIndex);
}

void UISwitchChild::Wake() {
    if (!parent) parent = GetNode();
}

void UISwitchChild::SetIndex(int value) {
    // Falls back to the own node, so the call also works before Wake has filled parent.
    engine::Node* owner = parent ? parent.Get() : GetNode();
    // With five children and DISPLAY_COUNT, 2 turns on the first two, or the last two when
    // reversed. _index is assigned after the last callback, so code run by a callback still reads
    // the old index.
    _index = detail::SwitchChildren(owner, mode, isReverse, value,
                                    [this](engine::Node* child, bool on) { Apply(child, on); });
}

void UISwitchChild::Apply(engine::Node* child, bool on) const {
    switch (action) {
        case ACTION::OBJECT_ACTIVE:
            child->SetActive(on);
            break;
        case ACTION::FRAME_INDEX:
            // The child's list needs entry 0 for off and entry 1 for on; with a single entry the
            // clamp makes both look the same. A child without the component is skipped.
            if (auto* frame = child->GetComponent<UIFrameIndex>()) frame->SetIndex(on ? 1 : 0);
            break;
        case ACTION::COLOR_INDEX:
            if (auto* colour = child->GetComponent<UIColorIndex>()) colour->SetIndex(on ? 1 : 0);
            break;
        case ACTION::SCALE_ZERO:
            // The child stays active at scale 0, and turning it on writes scale 1 whatever its
            // scale was before.
            child->SetLocalScale(glm::vec3(on ? 1.f : 0.f));
            break;
    }
}

int UISwitchChild::GetMaxIndex() const {
    engine::Node* owner = parent ? parent.Get() : GetNode();
    return static_cast<int>(owner->ChildCount());
}

glm::vec3 UISwitchChild::GetChildPosition(int i) const {
    engine::Node* owner = parent ? parent.Get() : GetNode();
    const size_t count = owner->ChildCount();
    if (count == 0) return glm::vec3(0);
    const size_t at = static_cast<size_t>(ClampIndex(i, count));
    // Reversed, index 1 of four children reads sibling 2.
    engine::Node* child = owner->GetChild(isReverse ? count - 1 - at : at);
    return child ? child->Position() : glm::vec3(0);
}

engine::Node* UISwitchChild::GetCurrentChild() const {
    engine::Node* owner = parent ? parent.Get() : GetNode();
    // For a count of 3 this is sibling 2, the third child; a count of 0 gives -1 and so null.
    const int at = mode == MODE::DISPLAY_COUNT ? _index - 1 : _index;
    return at < 0 ? nullptr : owner->GetChild(static_cast<size_t>(at));
}

engine::Node* UISwitchChild::GetActiveChild() const {
    engine::Node* owner = parent ? parent.Get() : GetNode();
    for (engine::Node* child : owner->Children())
        if (child->ActiveSelf()) return child;
    return nullptr;
}

void UISwitchBase::Describe(engine::TypeInfo<UISwitchBase>& type) {
    type.Field("parent", &UISwitchBase::parent)
        .Field("mode", &UISwitchBase::mode)
        .Field("_index", &UISwitchBase::_index)
        .Field("isReverse", &UISwitchBase::isReverse);
}

void UISwitchBase::Wake() {
    if (!parent) parent = GetNode();
}

void UISwitchBase::SetIndex(int value) {
    engine::Node* owner = parent ? parent.Get() : GetNode();
    // Every child is reported on each call, changed or not, so UpdateChild must cope with a
    // repeated state.
    _index = detail::SwitchChildren(owner, mode, isReverse, value,
                                    [this](engine::Node* child, bool on) { UpdateChild(child, on); });
}

int UISwitchBase::GetMaxIndex() const {
    engine::Node* owner = parent ? parent.Get() : GetNode();
    return static_cast<int>(owner->ChildCount());
}

}  // namespace KluvUI
