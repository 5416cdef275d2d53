#pragma once
// A web transport for tests of downloads: it answers from a table of bodies by address one Poll
// later (an address under `downPrefix` with a connection failure, anything else with a 404), can
// hold its answers back, and keeps what it was sent.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/web_transport.h"

namespace test_support {

class PictureServer final : public engine::WebTransport {
public:
    std::map<std::string, std::string> pictures;
    std::vector<std::string> asked;
    std::vector<engine::WebRequest> sent;
    /// Addresses beginning with this (when set) stand for a host that cannot be reached.
    std::string downPrefix;
    /// While set, answers wait.
    bool held = false;

    engine::RequestId Send(engine::WebRequest request, engine::WebCallback onDone) override {
        asked.push_back(request.url);
        engine::WebResponse response;
        if (!downPrefix.empty() && request.url.starts_with(downPrefix)) {
            response.connectionFailed = true;
            response.error = "could not connect";
        } else if (auto found = pictures.find(request.url); found != pictures.end()) {
            response.status = 200;
            response.body = found->second;
        } else {
            response.status = 404;
            response.body = "<p>not here</p>";
        }
        response.requestSent = true;
        sent.push_back(std::move(request));
        pending_.push_back({std::move(response), std::move(onDone)});
        return ++lastId_;
    }
    void Poll() override {
        if (held) return;
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& [response, onDone] : due)
            if (onDone) onDone(std::move(response));
    }
    std::optional<engine::WebResponse> Take(engine::RequestId) override { return std::nullopt; }
    void Cancel(engine::RequestId) override {}
    size_t InFlight() const override { return pending_.size(); }

private:
    std::deque<std::pair<engine::WebResponse, engine::WebCallback>> pending_;
    engine::RequestId lastId_ = 0;
};

}  // namespace test_support
