#include "app/pop_up_manager.h"

#include "app/ui_manager.h"

namespace {
engine::Node* WindowNamed(const std::string& name) {
    const UIManager* manager = UIManager::Instance();
    return manager ? manager->GetWindowByName(name) : nullptr;
}
}  // namespace

void PopUpManager::Push(OpenActionTest open, std::string windowName) {
    queue.emplace_back(std::move(open), std::move(windowName));
}

void PopUpManager::Check() {
    if (!queue.empty()) Handle();
}

void PopUpManager::Handle() {
    if (queue.empty()) return;
    if (engine::Node* shown = goCur.Get(); shown && shown->ActiveSelf()) return;
    // The window waited on is gone or hidden: the head's own window decides now, so a name the
    // manager does not hold yet keeps its place.
    engine::Node* window = WindowNamed(queue.front().second);
    goCur = window;
    if (!window || window->ActiveSelf()) return;
    auto [open, name] = std::move(queue.front());
    queue.pop_front();
    if (open) open();
    // Wait on what was just opened, so that the next pair holds back until it is hidden again.
    goCur = WindowNamed(name);
}
