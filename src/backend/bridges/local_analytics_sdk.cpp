/*
 * Records analytics calls as JSON lines in a local journal instead of sending them anywhere. Each
 * operation builds one object with an "op" key and passes it to Append, the only place that
 * touches the file. The factory at the end supplies a journal path only in debug mode.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "backend/bridges/analytics_sdk.h"
#include "backend/os_ad_config.h"
#include "engine/platform/log.h"

LocalAnalyticsSdk::LocalAnalyticsSdk(std::optional<std::filesystem::path> journal)
    : journal_(std::move(journal)) {}

void LocalAnalyticsSdk::Start(const std::string& appId, const std::string& receiverUrl) {
    Append({{"op", "start"}, {"appId", appId}, {"receiverUrl", receiverUrl}});
}

// The id stays out of the journal: the line shows that the call was made, not for whom. Login does
// the same.
void LocalAnalyticsSdk::SetDistinctId(const std::string&) { Append({{"op", "setDistinctId"}}); }

void LocalAnalyticsSdk::Login(const std::string&) { Append({{"op", "login"}}); }

void LocalAnalyticsSdk::SetSuperProperties(const AnalyticsProperties& properties) {
    Append({{"op", "setSuperProperties"}, {"properties", properties}});
}

void LocalAnalyticsSdk::EnableAutoTrack(int eventMask) {
    Append({{"op", "enableAutoTrack"}, {"mask", eventMask}});
}

void LocalAnalyticsSdk::SetUserProperties(const AnalyticsProperties& properties) {
    Append({{"op", "setUserProperties"}, {"properties", properties}});
}

void LocalAnalyticsSdk::Track(const std::string& eventName, const AnalyticsProperties& properties) {
    Append({{"op", "track"}, {"event", eventName}, {"properties", properties}});
}

// The -1 indent keeps the object on a single line, and line breaks inside values are escaped, so
// one line is one call. Invalid UTF-8 is replaced, where the default handler would throw.
void LocalAnalyticsSdk::Append(const AnalyticsProperties& line) {
    if (!journal_) return;
    // One write of a whole line, so a crash leaves at most the last line short.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // Opened anew for each line: append mode creates a missing file but not a missing directory,
    // and binary mode keeps the line end one byte on every platform.
    std::ofstream out(*journal_, std::ios::app | std::ios::binary);
    if (out) out.write(text.data(), std::streamsize(text.size()));
    // Flushing here brings out write errors that buffering would hide until the stream closes.
    // Only the first failure is logged; later lines are still tried.
    if ((!out || !out.flush()) && !warned_) {
        warned_ = true;
        engine::Log::Warn("analytics: cannot append to the journal {}", journal_->string());
    }
}

std::unique_ptr<AnalyticsSdk> MakeShippedAnalyticsSdk(const std::filesystem::path& dataDir) {
    if (!OSAdConfigManager::I().IsDebug()) return std::make_unique<LocalAnalyticsSdk>();
    return std::make_unique<LocalAnalyticsSdk>(dataDir / LocalAnalyticsSdk::kJournalName);
}
