/*
 * Serves the scene's UI through one shared instance: it blocks taps, relays button and toggle
 * events to a root node as messages, looks for window templates in the active layers, and keeps
 * click delays and a window count. Wake publishes the instance and makes sure there is a blocker,
 * hidden until LockUserTouch shows it. Button relays are coroutines that hold references and stop
 * when the root or the button is gone. Click delays run down by one frame's time per call of
 * RefreshClickDelay, so they stand still when it is not called.
 */
#include "app/ui_manager.h"

#include <any>
#include <cmath>

#include "engine/async/task.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace {

// Relay tasks belong to no component: a button's own Clicked task ends them with the button.
engine::Task<> RelayButton(engine::Ref<engine::Node> root, engine::Ref<engine::Button> button) {
    while (button && root) {
        co_await button->Clicked();
        engine::Node* target = root.Get();
        // Either one may have been destroyed during the wait, so both references are tested again
        // before use.
        if (!target || !button) co_return;
        target->SendMessage("OnBtnClick", std::any(button.Get()), false);
        // Clicks during the pause are not awaited, so they are dropped.
        co_await engine::Seconds(UIManager::kClickIgnoreSeconds);
    }
}

engine::Task<> RelayRoot(engine::Ref<engine::Node> root) {
    // The pause comes before the search: clicks made during it are not relayed, while buttons
    // added to the root during it are still found. Buttons added later get no relay from this
    // call.
    co_await engine::Seconds(UIManager::kClickIgnoreSeconds);
    engine::Node* target = root.Get();
    if (!target) co_return;
    for (engine::Button* button : target->GetComponentsInChildren<engine::Button>(true))
        RelayButton(root, button).Forget("button relay");
}

}  // namespace

void UIManager::Describe(engine::TypeInfo<UIManager>& type) {
    type.Field("layerList", &UIManager::layerList)
        .Field("mBlocker", &UIManager::mBlocker)
        .Field("dialogNums", &UIManager::dialogNums)
        .Method("UnlockUserTouch", &UIManager::UnlockUserTouch);
}

void UIManager::Wake() {
    s_instance = this;
    // A blocker already set on the field is kept; one is built when there is none.
    if (!mBlocker) CreateBlocker();
    if (engine::Node* blocker = mBlocker.Get()) blocker->SetActive(false);
}

void UIManager::OnDestroy() {
    // Another manager may have woken since and taken the slot, in which case its reference must
    // stay.
    if (s_instance == this) s_instance.Reset();
}

void UIManager::CreateBlocker() {
    engine::Canvas* canvas = GetNode()->GetComponentInParent<engine::Canvas>(true);
    engine::Node* parent = canvas ? canvas->GetNode() : GetNode();
    engine::Node* blocker = engine::Node::Create("[Blocker]", parent);
    engine::RectTransform& rect = blocker->EnsureRect();
    // Anchors on opposite corners with a zero size delta make the blocker exactly as large as its
    // parent, whatever that size is.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    auto* ownCanvas = blocker->AddComponent<engine::Canvas>();
    ownCanvas->SetOverrideSorting(true);
    ownCanvas->SetSortingOrder(kBlockerSortingOrder);
    // Invisible, but it catches every tap.
    auto* image = blocker->AddComponent<engine::UiImage>();
    image->SetColor({1, 1, 1, 0});
    image->SetRaycastTarget(true);
    blocker->AddComponent<engine::Button>();
    mBlocker = blocker;
}

std::optional<UIManager::TemplateChoice> UIManager::FindTemplate(std::string_view typeName) {
    std::optional<TemplateChoice> choice;
    ForActiveLayers([&](UILayerCollect& layer) {
        // The first layer with a match wins. ForActiveLayers is not told to stop, so later layers
        // are visited but skipped here.
        if (choice) return;
        if (auto path = layer.FindTemplate(typeName)) choice = TemplateChoice{*path, layer.windowParent()};
    });
    return choice;
}

void UIManager::ReportMissingWindow(const std::string& typeName) const {
    engine::Problems::Report("No UI layer of " + GetNode()->Name() + " holds or makes the window " +
                             typeName);
}

// No timer is started here, unlike in the overload that takes seconds; the lock holds until
// something lifts it.
void UIManager::LockUserTouch(bool lock) {
    engine::Node* blocker = mBlocker.Get();
    if (!blocker) return;
    blocker->SetAsLastSibling();
    blocker->SetActive(lock);
}

void UIManager::LockUserTouch(float seconds) {
    engine::Node* blocker = mBlocker.Get();
    // A lock that would never end is no lock.
    if (!blocker || !std::isfinite(seconds)) return;
    blocker->SetAsLastSibling();
    blocker->SetActive(true);
    // The string must match the name under which Describe registers the method.
    Invoke("UnlockUserTouch", seconds);
}

void UIManager::UnlockUserTouch() {
    if (engine::Node* blocker = mBlocker.Get()) blocker->SetActive(false);
}

// Looks at this node's direct children alone; a node deeper down is not found.
engine::Node* UIManager::GetWindowByName(std::string_view name) const {
    for (engine::Node* child : GetNode()->Children())
        if (child->Name() == name) return child;
    return nullptr;
}

void UIManager::AddBtnListener(engine::Node* root) {
    if (root) RelayRoot(root).Forget("button relay");
}

void UIManager::AddToggleListener(engine::Node* root) {
    if (!root) return;
    engine::Ref<engine::Node> target = root;
    for (engine::Toggle* toggle : root->GetComponentsInChildren<engine::Toggle>(true)) {
        engine::Ref<engine::Toggle> source = toggle;
        // The listener lives with the toggle and may outlast the root, so it holds references and
        // sends nothing once either is gone.
        toggle->onValueChanged.AddListener([target, source](bool) {
            if (engine::Node* node = target.Get(); node && source)
                node->SendMessage("OnToggle", std::any(source.Get()), false);
        });
    }
}

bool UIManager::IsTouchedUI() const {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events && events->IsPointerOverUI();
}

bool UIManager::IsClickDelay(std::string_view key) const {
    auto it = clickDelay.find(key);
    return it != clickDelay.end() && it->second > 0;
}

void UIManager::ResetClickDelay(const std::string& key, float seconds) {
    // An infinite delay would block its key for good, since taking a frame's time from it leaves
    // it infinite.
    if (!std::isfinite(seconds)) return;
    // Tested before the assignment below, which inserts a missing key; the other way round,
    // allClickKeys would never receive a new one.
    if (!clickDelay.contains(key)) allClickKeys.push_back(key);
    clickDelay[key] = seconds;
}

void UIManager::RefreshClickDelay() {
    const float dt = static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    // With 0.25 left and frames of 0.1, the value goes to about 0.15, 0.05 and -0.05 and then
    // rests; IsClickDelay turns false at the third step. Spent keys stay in the map.
    for (auto& [key, remaining] : clickDelay)
        if (remaining > 0) remaining -= dt;
}

void UIManager::RefreshDialogNums() {
    int count = 0;
    ForActiveLayers([&](UILayerCollect& layer) { count += layer.GetActiveNum(); });
    // One active child is left out of the count: three shown over all active layers give 2, and
    // none at all gives -1.
    dialogNums = count - 1;
}
