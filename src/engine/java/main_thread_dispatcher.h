#pragma once
// Work handed to the main thread from any other: the Java side calls listener proxies on threads
// of its own, and the game may only be touched on the main one. Posted work runs at the start of
// the next frame, in the order it was posted.
#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/engine.h"

namespace engine {

class MainThreadDispatcher : public EngineSystem {
public:
    /// Registers with the running engine.
    MainThreadDispatcher();
    ~MainThreadDispatcher() override;
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    /// Queues the work for the main thread; callable from any thread. With no dispatcher running
    /// (before the engine starts or after it ends) the work is dropped and false returned.
    static bool Post(std::function<void()> work);
    /// Work queued and not yet run.
    static size_t Pending();

    /// Runs what was queued before this call; work posted meanwhile waits for the next frame.
    void Input() override;
    void Shutdown() override;
};

}  // namespace engine
