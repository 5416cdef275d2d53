/*
 * Turns a list of authored steps into one tween sequence on the node. Act sorts the list in place,
 * lets StepTween apply each start value and make the tween, then appends or joins it and closes
 * with the callback. The sequence carries the node as its id, which OnDisable uses to kill it.
 */
#include "ui_kit/tweens/ui_bhv_amn.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace tween = engine::tween;

void UIBhvAmnItem::Describe(engine::TypeInfo<UIBhvAmnItem>& type) {
    type.Field("actionType", &UIBhvAmnItem::actionType)
        .Field("isWorld", &UIBhvAmnItem::isWorld)
        .Field("from", &UIBhvAmnItem::from)
        .Field("to", &UIBhvAmnItem::to)
        .Field("joinType", &UIBhvAmnItem::joinType)
        .Field("ease", &UIBhvAmnItem::ease)
        .Field("runTime", &UIBhvAmnItem::runTime)
        .Field("priority", &UIBhvAmnItem::priority);
}

void UIBhvAmn::Describe(engine::TypeInfo<UIBhvAmn>& type) { type.Field("bhvItemArr", &UIBhvAmn::bhvItemArr); }

namespace {

/// Applies the step's start value and makes its tween (empty when it has nothing to move).
engine::Tween StepTween(engine::Node* node, const UIBhvAmnItem& step) {
    // Start values are written while the sequence is being built, not when a step's turn comes.
    // Where several steps drive the same property, the node is therefore left at the start value
    // of the last one in priority order.
    switch (step.actionType) {
        case E_ActionType::Move:
            if (step.isWorld) {
                node->SetPosition(step.from);
                return tween::Move(node, step.to, step.runTime);
            }
            node->SetLocalPosition(step.from);
            return tween::MoveLocal(node, step.to, step.runTime);
        case E_ActionType::Scale:
            node->SetLocalScale(step.from);
            return tween::Scale(node, step.to, step.runTime);
        case E_ActionType::Rotate:
            if (step.isWorld) {
                node->SetEulerAngles(step.from);
                // The add modes turn by the given angles on top of the start value: from 30 and to
                // 90 on z end at 120, not at 90.
                return tween::Rotate(node, step.to, step.runTime, engine::RotateMode::WorldAxisAdd);
            }
            node->SetLocalEulerAngles(step.from);
            return tween::LocalRotate(node, step.to, step.runTime, engine::RotateMode::LocalAxisAdd);
        case E_ActionType::Alpha:
            if (auto* image = node->GetComponent<engine::UiImage>()) {
                glm::vec4 colour = image->Color();
                // Colour is read and written back whole, so only the alpha changes.
                colour.a = step.from.z;
                image->SetColor(colour);
                return tween::Fade(image, step.to.z, step.runTime);
            }
            return {};
    }
    return {};
}

}  // namespace

float UIBhvAmn::Act(std::function<void()> onEnd) {
    callback = std::move(onEnd);
    if (bhvItemArr.empty()) {
        if (callback) callback();
        return 0;
    }
    // Insertion keeps steps of equal priority in their authored order; the lists are short.
    for (size_t i = 1; i < bhvItemArr.size(); ++i)
        for (size_t j = i; j > 0 && bhvItemArr[j].priority < bhvItemArr[j - 1].priority; --j)
            std::swap(bhvItemArr[j], bhvItemArr[j - 1]);
    engine::Node* node = GetNode();
    engine::Sequence sequence = tween::NewSequence();
    float longest = 0;
    for (const UIBhvAmnItem& step : bhvItemArr) {
        longest = std::max(longest, step.runTime);
        engine::Tween made = StepTween(node, step);
        // Append begins after everything so far, Join together with the step appended last. Append
        // 0.3, Join 0.2 and Append 0.1 start at 0, 0 and 0.3 s: the sequence lasts 0.4 s, yet Act
        // returns 0.3.
        if (step.joinType == E_UIBhvAmn::Append)
            sequence.Append(made);
        else if (step.joinType == E_UIBhvAmn::Join)
            sequence.Join(made);
        else
            made.Kill();  // a step of neither kind keeps only its start value
    }
    engine::Ref<UIBhvAmn> self(this);
    // Appended after all the steps so that it runs last. It reads the callback member at that
    // moment, through a reference tested in case the component has gone.
    sequence.AppendCallback([self] {
        if (self && self->callback) self->callback();
    });
    sequence.SetId(node);
    return longest;
}

// The sequence stops where it stands, short of its closing callback, so callers must not count on
// onEnd once the node is disabled. Enabling the node does not resume it; Act has to be called
// again.
void UIBhvAmn::OnDisable() { tween::Kill(GetNode()); }
