// Work handed over from other threads runs on the main thread at the start of the next frame, in
// the order it was handed over; nothing is kept once the dispatcher has gone.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/java/main_thread_dispatcher.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

class DispatcherTest : public ::testing::Test {
protected:
    DispatcherTest() : clock(1'700'000'000'000) {
        // The line is copied into a string, since the view need not outlive the sink's call.
        Log::SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
        EngineServices services;
        services.clock = &clock;
        services.seed = 7;
        services.loadJson = [](std::string_view, std::string* error) {
            if (error) *error = "no assets";
            return std::shared_ptr<const nlohmann::ordered_json>();
        };
        engine = std::make_unique<Engine>(services);
        dispatcher = std::make_unique<MainThreadDispatcher>();
    }
    // The order is spelled out because logLines is declared last and would be destroyed first: the
    // dispatcher and engine go while the sink can still write to it, then the sink, which captures
    // this, is removed.
    ~DispatcherTest() override {
        dispatcher.reset();
        engine.reset();
        Log::SetSink({});
    }
    // Steps the engine alone, so posted work that runs here was run by the engine's own frame.
    void Frame() {
        clock.Advance(1.0 / 60);
        engine->Frame(1.0 / 60, false);
    }

    SimulatedClock clock;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<MainThreadDispatcher> dispatcher;
    std::vector<std::string> logLines;
};

TEST_F(DispatcherTest, WorkFromOtherThreadsRunsOnTheMainThreadNextFrameInOrder) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    bool allOnMain = true;
    // Two native threads, one after the other, as two callbacks in one frame would come.
    for (int first : {0, 100}) {
        // Joining each thread before starting the next fixes the order between the two batches,
        // which would otherwise interleave.
        std::thread([&, first] {
            for (int i = first; i < first + 50; ++i)
                EXPECT_TRUE(MainThreadDispatcher::Post([&, i] {
                    // i is captured by value because the loop has moved on, and its thread has
                    // ended, when this runs.
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    ran.push_back(i);
                }));
        }).join();
    }
    EXPECT_TRUE(ran.empty()) << "nothing runs on the posting thread";
    EXPECT_EQ(MainThreadDispatcher::Pending(), 100u);
    Frame();
    ASSERT_EQ(ran.size(), 100u);
    // The second batch starts at 100, so ran[49] is 49, ran[50] is 100 and ran[99] is 149.
    for (size_t i = 0; i < ran.size(); ++i) EXPECT_EQ(ran[i], i < 50 ? int(i) : int(i) + 50);
    EXPECT_TRUE(allOnMain);
}

TEST_F(DispatcherTest, WorkPostedWhileRunningWaitsAndAFailureDoesNotStopTheRest) {
    std::vector<std::string> ran;
    MainThreadDispatcher::Post([&] {
        ran.push_back("first");
        // Posted while the queue is being run, so it waits for the next frame; a callback that
        // keeps posting itself therefore cannot hold up a frame forever.
        MainThreadDispatcher::Post([&] { ran.push_back("posted meanwhile"); });
    });
    MainThreadDispatcher::Post([] { throw std::runtime_error("bad callback"); });
    MainThreadDispatcher::Post([&] { ran.push_back("after the failure"); });
    Frame();
    // Comparing the whole list checks two things: the throwing callback did not stop the one
    // behind it, and the nested one has not run yet.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after the failure"}));
    Frame();
    EXPECT_EQ(ran.back(), "posted meanwhile");
    bool reported = false;
    for (const auto& line : logLines) reported = reported || line.find("bad callback") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(DispatcherTest, NothingIsQueuedWithoutARunningDispatcher) {
    bool ran = false;
    MainThreadDispatcher::Post([&] { ran = true; });
    dispatcher.reset();
    // Pending is static and can be asked with no dispatcher alive; it then answers zero.
    EXPECT_EQ(MainThreadDispatcher::Pending(), 0u) << "pending work goes with the dispatcher";
    // The false result is how a posting thread learns that its work was not taken.
    EXPECT_FALSE(MainThreadDispatcher::Post([&] { ran = true; }));
    // A new dispatcher starts empty.
    dispatcher = std::make_unique<MainThreadDispatcher>();
    // Both posts set the same flag, so this frame would reveal either of them surviving into the
    // new dispatcher.
    Frame();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
