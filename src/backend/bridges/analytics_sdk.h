#pragma once
// The seam to the event-analytics service: the game talks to it only through these operations, so
// whatever stands behind them (nothing, a debug file, a real service) can change without the game
// noticing.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

/// Event and property maps: text keys to texts, numbers, bools, date texts, maps and lists.
using AnalyticsProperties = nlohmann::ordered_json;

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void Start(const std::string& appId, const std::string& receiverUrl) = 0;
    virtual void SetDistinctId(const std::string& id) = 0;
    virtual void Login(const std::string& accountId) = 0;
    virtual void SetSuperProperties(const AnalyticsProperties& properties) = 0;
    virtual void EnableAutoTrack(int eventMask) = 0;
    virtual void SetUserProperties(const AnalyticsProperties& properties) = 0;
    virtual void Track(const std::string& eventName, const AnalyticsProperties& properties) = 0;
};

/// The analytics that ships: it sends nothing anywhere. Given a file, it appends each operation to
/// it as one JSON line, for looking at what the game would report. Identities (distinct id and
/// account id) are recorded as set, never with their value: they identify the device.
class LocalAnalyticsSdk final : public AnalyticsSdk {
public:
    explicit LocalAnalyticsSdk(std::optional<std::filesystem::path> journal = std::nullopt);

    const std::optional<std::filesystem::path>& Journal() const { return journal_; }

    void Start(const std::string& appId, const std::string& receiverUrl) override;
    void SetDistinctId(const std::string& id) override;
    void Login(const std::string& accountId) override;
    void SetSuperProperties(const AnalyticsProperties& properties) override;
    void EnableAutoTrack(int eventMask) override;
    void SetUserProperties(const AnalyticsProperties& properties) override;
    void Track(const std::string& eventName, const AnalyticsProperties& properties) override;

    /// The name of the journal inside the data folder.
    static constexpr const char* kJournalName = "analytics_events.jsonl";

private:
    void Append(const AnalyticsProperties& line);

    std::optional<std::filesystem::path> journal_;
    bool warned_ = false;  // a journal that cannot be written is reported once, not per event
};

/// The shipped analytics for a data folder: with the configuration's debug flag it keeps a journal
/// in `dataDir`, otherwise it keeps nothing.
std::unique_ptr<AnalyticsSdk> MakeShippedAnalyticsSdk(const std::filesystem::path& dataDir);
