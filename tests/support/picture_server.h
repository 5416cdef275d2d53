#pragma once
// A web transport for tests of downloaded pictures: it answers from a table of bodies by address
// one Poll later (anything else is a 404), can hold its answers back, and keeps the addresses asked.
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
    /// While set, answers wait.
    bool held = false;

    engine::RequestId Send(engine::WebRequest request, engine::WebCallback onDone) override {
        asked.push_back(request.url);
        engine::WebResponse response;
        auto found = pictures.find(request.url);
        response.status = found == pictures.end() ? 404 : 200;
        if (found != pictures.end()) response.body = found->second;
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
