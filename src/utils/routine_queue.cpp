/*
 * Queued commands run one at a time on a frame-loop routine: Push appends them, DoCommand starts
 * Run, and Run takes each from the front, calls its action and checks its isComplete flag once a
 * frame. An action reports back only through the command's flags, so it can finish the command at
 * once or much later.
 */
#include "utils/routine_queue.h"

#include "engine/async/waits.h"

namespace KluvUtils {
namespace {

// Holds the command weakly, so a pending delay does not keep it alive; if it is gone when the wait
// ends, nothing happens.
engine::Routine CompleteLater(std::weak_ptr<CheckCommand> command, float seconds) {
    co_await engine::Seconds(seconds);
    if (auto held = command.lock()) held->Complete();
}

}  // namespace

CheckCommand::CheckCommand(Action actionToRun, RoutineQueue* queue)
    : action(std::move(actionToRun)), windowQueue(queue) {}

void CheckCommand::DoAction() {
    if (action)
        action(shared_from_this());
    else
        Complete();
}

// Sets both flags because Run's wait loop looks only at isComplete and reads isBreak afterwards.
void CheckCommand::Break() {
    isComplete = true;
    isBreak = true;
}

engine::RoutineHandle CheckCommand::StartRoutine(engine::Routine routine) {
    RoutineQueue* queue = windowQueue.Get();
    return queue ? queue->StartRoutine(std::move(routine)) : engine::RoutineHandle{};
}

void CheckCommand::DelayComplete(float seconds) { StartRoutine(CompleteLater(weak_from_this(), seconds)); }

RoutineQueue* RoutineQueue::Get(engine::Component* component) {
    engine::Node* node = component ? component->GetNode() : nullptr;
    if (!node) return nullptr;
    if (RoutineQueue* queue = node->GetComponent<RoutineQueue>()) return queue;
    return node->AddComponent<RoutineQueue>();
}

RoutineQueue& RoutineQueue::Push(CheckCommand::Action action) {
    actionList.push_back(std::make_shared<CheckCommand>(std::move(action), this));
    return *this;
}

RoutineQueue& RoutineQueue::Push(const std::vector<CheckCommand::Action>& actions) {
    for (const auto& action : actions) Push(action);
    return *this;
}

RoutineQueue& RoutineQueue::DoCommand() {
    curRoutine = StartRoutine(Run());
    return *this;
}

void RoutineQueue::Stop() {
    actionList.clear();
    curRoutine.Stop();
}

engine::Routine RoutineQueue::Run() {
    for (;;) {
        if (actionList.empty()) {
            // The list is not looked at again after this wait, so a command pushed during it stays
            // queued.
            co_await engine::NextFrame();
            co_return;
        }
        // Taken off the list before it runs, so clearing the list cannot drop it; this pointer
        // keeps it alive.
        std::shared_ptr<CheckCommand> command = actionList.front();
        actionList.pop_front();
        command->DoAction();
        // Checked from the next frame on, so each command has at least one frame of its own.
        do {
            co_await engine::NextFrame();
        } while (!command->isComplete);
        co_await engine::EndOfFrame();
        if (command->isBreak) {
            actionList.clear();
            co_await engine::NextFrame();
            co_return;
        }
    }
}

}  // namespace KluvUtils
