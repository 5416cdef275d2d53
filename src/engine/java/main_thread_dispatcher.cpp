#include "engine/java/main_thread_dispatcher.h"

#include <exception>
#include <utility>

#include "engine/platform/log.h"

namespace engine {
namespace {

// The queue lives beside the one running dispatcher; the lock guards both, since Post comes from
// any thread while the dispatcher may be starting or ending on the main one.
std::mutex g_lock;
MainThreadDispatcher* g_current = nullptr;
std::deque<std::function<void()>> g_queue;

}  // namespace

MainThreadDispatcher::MainThreadDispatcher() {
    {
        std::lock_guard hold(g_lock);
        g_current = this;
        g_queue.clear();
    }
    Engine::Current().AddSystem(this);
}

MainThreadDispatcher::~MainThreadDispatcher() {
    if (Engine::Exists()) Engine::Current().RemoveSystem(this);
    Shutdown();
}

bool MainThreadDispatcher::Post(std::function<void()> work) {
    std::lock_guard hold(g_lock);
    if (!g_current || !work) return false;
    g_queue.push_back(std::move(work));
    return true;
}

size_t MainThreadDispatcher::Pending() {
    std::lock_guard hold(g_lock);
    return g_queue.size();
}

void MainThreadDispatcher::Input() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard hold(g_lock);
        batch.swap(g_queue);
    }
    // Each item runs on its own: one that throws is reported and the next still runs.
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("work handed to the main thread failed: {}", e.what());
        }
    }
}

void MainThreadDispatcher::Shutdown() {
    std::lock_guard hold(g_lock);
    if (g_current == this) {
        g_current = nullptr;
        g_queue.clear();
    }
}

}  // namespace engine
