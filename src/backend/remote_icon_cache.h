#pragma once
// Pictures the backend names by address (flags, payment logos, product icons), downloaded once and
// kept as files in the data folder, so a later run shows them without the network.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/render/image.h"

struct RemoteIcon {
    std::optional<engine::Image> image;  // set on success
    std::filesystem::path file;          // where the picture is kept
    bool fromCache = false;              // found on disk, no request made
    std::string error;                   // empty on success
    bool ok() const { return image.has_value(); }
};

class RemoteIconCache {
public:
    static constexpr double kDownloadTimeoutSeconds = 15;

    /// `folder` is made on first store when missing. The timeout bounds each download.
    explicit RemoteIconCache(std::filesystem::path folder, double timeoutSeconds = kDownloadTimeoutSeconds);

    const std::filesystem::path& Folder() const { return folder_; }

    /// The file name kept for an address: a digest of it, so nothing of the address reaches the path.
    static std::string FileNameFor(std::string_view url);
    /// True for an http or https address; otherwise false with the reason.
    static bool CheckAddress(std::string_view url, std::string* error);

    /// The picture at `url`: from its file when one is kept, else downloaded through the running
    /// web system, checked to be a picture and stored whole (a failed or broken download stores
    /// nothing). Needs a running WebSystem only when it must download.
    engine::Task<RemoteIcon> Load(std::string url) const;

private:
    std::filesystem::path folder_;
    double timeoutSeconds_;
};
