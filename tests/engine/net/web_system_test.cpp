/*
 * Checks that a coroutine awaiting a web answer resumes with it, and that one whose owner is
 * destroyed first does not, with a fake transport in place of the network. Ask sends through
 * WebSystem, the transport holds the request with its callback, and its Poll in a later frame
 * delivers the body that Ask then stores.
 */
#include "engine/net/web_system.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/scene/scene_fixture.h"

namespace engine {
namespace {

/// Answers each request at the next Poll with a body naming its URL.
class FakeTransport : public WebTransport {
public:
    RequestId Send(WebRequest request, WebCallback onDone) override {
        pending_[++next_] = {std::move(request), std::move(onDone)};
        return next_;
    }
    void Poll() override {
        // Moved out first, so a request sent from a callback lands in pending_ for the next Poll
        // and does not disturb the loop.
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& [id, entry] : due) {
            WebResponse response;
            response.status = 200;
            response.body = "answer to " + entry.first.url;
            if (entry.second) entry.second(std::move(response));
        }
    }
    std::optional<WebResponse> Take(RequestId) override { return std::nullopt; }
    void Cancel(RequestId id) override { pending_.erase(id); }
    size_t InFlight() const override { return pending_.size(); }

private:
    std::map<RequestId, std::pair<WebRequest, WebCallback>> pending_;
    RequestId next_ = 0;
};

class Asker : public Component {
public:
    std::string got;
    Task<> Ask(WebSystem& web) {
        WebRequest request;
        request.url = "http://127.0.0.1/st";
        WebResponse response = co_await web.Fetch(request);
        got = response.body;
    }
};

TEST_F(SceneTest, AFetchEndsWithItsAnswerAndADeadOwnerHearsNothing) {
    FakeTransport transport;
    WebSystem web(transport);
    Node* node = Node::Create("asker");
    auto* asker = node->AddComponent<Asker>();
    asker->Ask(web).Forget("ask");
    EXPECT_EQ(web.InFlight(), 1u);
    Frames();
    EXPECT_EQ(asker->got, "answer to http://127.0.0.1/st");

    auto* doomed = Node::Create("doomed")->AddComponent<Asker>();
    doomed->Ask(web).Forget("doomed");
    // Destroyed after sending and before the next frame, so the answer is still outstanding.
    DestroyImmediate(doomed->GetNode());
    Frames(2);  // the answer arrives for a task whose owner has gone: it is dropped, never resumed
    EXPECT_EQ(engine->GetScheduler().KeptCount(), 0u);
}

}  // namespace
}  // namespace engine
