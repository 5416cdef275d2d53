#pragma once
// Commands run one after another on a routine of the frame loop, each until it reports that it is
// complete: the level-start pop-ups wait for each other this way.
//
//   RoutineQueue::Global()
//       .Push([](auto command) { ShowSignIn(command); })  // the window completes it when closed
//       .Push([](auto command) { command->DelayComplete(0.5f); })
//       .DoCommand();
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/routine.h"
#include "utils/singleton.h"

namespace KluvUtils {

class RoutineQueue;

/// One queued command. Its action gets the command itself, to complete it now or later.
class CheckCommand : public std::enable_shared_from_this<CheckCommand> {
public:
    using Action = std::function<void(const std::shared_ptr<CheckCommand>&)>;

    CheckCommand(Action actionToRun, RoutineQueue* queue);

    Action action;
    bool isComplete = false;
    bool isBreak = false;
    engine::Ref<RoutineQueue> windowQueue;

    /// Calls the action with this command; a command without an action is complete at once.
    void DoAction();
    void Complete() { isComplete = true; }
    /// Completes the command and has the queue drop every command behind it.
    void Break();
    /// Runs a routine on the owning queue (for commands with waits of their own); an empty handle
    /// when the queue is gone or inactive.
    engine::RoutineHandle StartRoutine(engine::Routine routine);
    /// Completes the command after `seconds`.
    void DelayComplete(float seconds);
};

/// A queue on any node (`Get`), or the one that survives scene loads (`Global`). Its routine ends
/// with the queue's node.
class RoutineQueue : public SingletonBehaviour<RoutineQueue> {
public:
    static constexpr std::string_view kTypeName = "RoutineQueue";

    std::deque<std::shared_ptr<CheckCommand>> actionList;
    /// The routine started last.
    engine::RoutineHandle curRoutine;

    static RoutineQueue& Global() { return Instance(); }
    /// The queue on that component's node, added when there is none; null for a null component.
    static RoutineQueue* Get(engine::Component* component);

    RoutineQueue& Push(CheckCommand::Action action);
    RoutineQueue& Push(const std::vector<CheckCommand::Action>& actions);
    /// Starts running the queued commands. Commands pushed after the routine ended wait for the
    /// next call; a call while one runs starts a second routine on the same queue.
    RoutineQueue& DoCommand();
    /// Drops the queued commands; a running one is not affected.
    void Clear() { actionList.clear(); }
    /// Drops the queued commands and ends the routine started last.
    void Stop();
    void Pause() { curRoutine.Pause(); }
    void Resume() { curRoutine.Resume(); }

private:
    engine::Routine Run();
};

}  // namespace KluvUtils
