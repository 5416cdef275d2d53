/*
 * Fills the order entries, then runs a timed routine that sends a copy of each entry's icon to the
 * matching cup. Open starts FlyOrders, which waits a second, calls FlyIcon for each usable pair
 * and closes the pop-up after another wait. Entry i belongs to cup i throughout, and what the code
 * knows of entries and cups comes through the LevelPlayLinks functions, most of which are checked
 * before use.
 */
#include "home/ui_task_tip_pop_up.h"

#include "app/audio_manager.h"
#include "app/e_audio_type.h"
#include "app/node_record_ctrl.h"
#include "engine/render/scene_camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_event.h"
#include "home/level_play_links.h"
#include "ui_kit/pop/ui_pop_animate.h"

void UITaskTipPopUp::Describe(engine::TypeInfo<UITaskTipPopUp>& type) {
    type.Field("trsTaskRoot", &UITaskTipPopUp::trsTaskRoot).Method("Close", &UITaskTipPopUp::Close);
}

void UITaskTipPopUp::Open(std::function<void()> onClose) {
    callback = std::move(onClose);
    if (engine::Node* fly = NodeRecordCtrl::I().fruitFlyRoot.Get()) fly->SetAsLastSibling();
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    LevelPlayLinks& level = LevelPlayLinks::I();
    const int count = level.TaskCount();
    if (engine::Node* root = trsTaskRoot.Get()) {
        const auto entries = root->Children();
        // With two tasks, entries 0 and 1 are filled and entry 2 is hidden; entries from
        // kMaxCupNum on are left as they are.
        for (int i = 0; i < static_cast<int>(entries.size()) && i < kMaxCupNum; ++i) {
            const bool shown = i < count;
            entries[i]->SetActive(shown);
            if (shown && level.initTaskItem) level.initTaskItem(entries[i], level.TaskInfo(i));
        }
    }
    AudioManager::I().Play(E_AudioType::PopUp, 1);
    StartRoutine(FlyOrders());
}

engine::Routine UITaskTipPopUp::FlyOrders() {
    co_await engine::Seconds(1.f);
    LevelPlayLinks& level = LevelPlayLinks::I();
    engine::Node* cups = NodeRecordCtrl::I().cupRoot.Get();
    if (engine::Node* root = trsTaskRoot.Get()) {
        const auto entries = root->Children();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i]->ActiveSelf()) continue;
            engine::Node* icon =
                level.taskItemIcon ? level.taskItemIcon(entries[i]) : entries[i]->Find("icon");
            // Paired by the entry's own index, so a skipped entry does not shift the later ones
            // onto the wrong cup.
            engine::Node* cup = cups && i < cups->ChildCount() ? cups->Children()[i] : nullptr;
            if (!icon || !cup) continue;
            // The cup's fruit stays hidden while the copy flies; the end of the flight in FlyIcon
            // shows it.
            if (level.activeCupFruit) level.activeCupFruit(cup, false);
            FlyIcon(icon, cup, static_cast<float>(i) * 0.3f);
            // Hidden after FlyIcon, which needs the icon for its clone, place and scale.
            icon->SetActive(false);
        }
    }
    // Flights start 0.3 seconds apart and last 1.2, so the third lands at 0.6 + 1.2 = 1.8 seconds,
    // after this wait has ended. The copies hang under the fly layer and finish on their own.
    co_await engine::Seconds(1.5f);
    Close();
}

void UITaskTipPopUp::FlyIcon(engine::Node* icon, engine::Node* cupOrder, float delay) {
    engine::Node* layer = NodeRecordCtrl::I().fruitFlyRoot.Get();
    if (!layer) return;
    LevelPlayLinks& level = LevelPlayLinks::I();
    engine::Node* flyPoint = level.cupFlyPoint ? level.cupFlyPoint(cupOrder) : cupOrder;
    if (!flyPoint) return;
    glm::vec3 end(0);
    // The target is converted from world to screen and then into the layer's local space, which is
    // what MoveLocal expects. Without a camera the copy flies to the layer's origin.
    if (engine::SceneCamera* camera = NodeRecordCtrl::I().mainCam.Get()) {
        const glm::vec2 screen = camera->WorldToScreen(flyPoint->Position());
        const glm::vec2 local = engine::ScreenToLocal(layer, screen);
        end = glm::vec3(local, 0);
    }
    const glm::vec3 endScale = flyPoint->LocalScale();

    engine::Node* copy = engine::Clone(icon, layer);
    if (!copy) return;
    copy->SetPosition(icon->Position());
    // The copy has a different parent, so the icon's full scale is written into its local scale;
    // the scaling of the icon's own parents would be lost otherwise.
    copy->SetLocalScale(icon->LossyScale());
    copy->SetActive(true);
    engine::Ref<engine::Node> copyRef = copy;
    engine::Ref<engine::Node> cupRef = cupOrder;
    const glm::vec3 base = copy->LocalScale();
    // The copy swells to 1.2 times its size and back in 0.5 seconds, then moves and rescales
    // together. The rescale takes 0.7 seconds against 0.5 for the move, so the callback waits for
    // the rescale.
    engine::tween::NewSequence()
        .Append(engine::tween::Scale(copy, base * 1.2f, 0.25f).SetEase(engine::Ease::OutSine))
        .Append(engine::tween::Scale(copy, base, 0.25f).SetEase(engine::Ease::InSine))
        .Append(engine::tween::MoveLocal(copy, end, 0.5f).SetEase(engine::Ease::InOutSine))
        .Join(engine::tween::Scale(copy, endScale, 0.7f))
        .AppendCallback([copyRef, cupRef] {
            // Node references are checked again here, since the copy or the cup may be gone by the
            // time the flight ends.
            if (engine::Node* node = copyRef.Get()) engine::Destroy(node);
            LevelPlayLinks& links = LevelPlayLinks::I();
            if (links.activeCupFruit && cupRef) links.activeCupFruit(cupRef.Get(), true);
        })
        .SetDelay(delay);
}

void UITaskTipPopUp::Close() {
    // Taken out of the member first, so when Close is called again, as FlyOrders does after an
    // earlier close, the callback does not run twice.
    auto run = std::move(callback);
    callback = nullptr;
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) {
        // The lambda holds its own copy of the callback, which outlives this call until the exit
        // is done.
        pop->PopEnd([run] {
            if (run) run();
        });
    } else if (run) {
        run();
    }
}
