/*
 * Turns an icon address into a decoded picture, preferring the file kept from an earlier download.
 * Load hands copies of its settings to LoadInto, which checks the address, tries the file named by
 * the address's digest, and otherwise fetches, decodes and stores the bytes, in that order.
 * Failures come back in RemoteIcon::error and are logged with the query cut off the address.
 * Failing to store the file is merely a warning, since the picture is already in memory.
 */
#include "backend/remote_icon_cache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "engine/net/md5_digest.h"
#include "engine/net/web_request_check.h"
#include "engine/net/web_system.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/log.h"

namespace fs = std::filesystem;

namespace {

// The address without its query, which may carry tokens.
std::string_view LoggedAddress(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

std::optional<engine::Image> Decode(const std::string& bytes, const std::string& name, std::string* error) {
    return engine::DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), name, error);
}

// Written beside its final name and renamed over it, so a reader sees the whole file or none.
bool StoreWhole(const fs::path& file, const std::string& bytes, std::string* error) {
    if (!engine::CreatePrivateDirectories(file.parent_path(), error)) return false;
    fs::path partial = file;
    // In the same folder, so the rename stays within one file system; the process id keeps two
    // running processes from writing the same partial file.
    partial += fmt::format(".part{}", ::getpid());
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Flushing here brings out errors such as a full disk before the rename can replace a good
        // file.
        if (!out || !out.flush()) {
            out.close();
            std::error_code ignored;
            fs::remove(partial, ignored);
            *error = fmt::format("cannot write {}", partial.string());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(partial, file, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        *error = fmt::format("cannot store {}: {}", file.string(), ec.message());
        return false;
    }
    return true;
}

bool ReadFile(const fs::path& file, std::string* bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The parameters are taken by value because a coroutine keeps them in its frame; references could
// dangle once it suspends at the fetch.
engine::Task<RemoteIcon> LoadInto(fs::path folder, double timeoutSeconds, std::string url) {
    RemoteIcon icon;
    if (!RemoteIconCache::CheckAddress(url, &icon.error)) {
        engine::Log::Error("icon: {}", icon.error);
        co_return icon;
    }
    // Set before anything is loaded, so after a failed download it names a file that may not
    // exist.
    icon.file = folder / RemoteIconCache::FileNameFor(url);
    std::string bytes;
    std::error_code ec;
    // With an error code, a missing or unreadable path gives false instead of throwing.
    if (fs::is_regular_file(icon.file, ec) && ReadFile(icon.file, &bytes)) {
        std::string ignored;
        icon.image = Decode(bytes, icon.file.string(), &ignored);
        // A kept file that no longer decodes is fetched afresh.
        if (icon.image) {
            icon.fromCache = true;
            co_return icon;
        }
    }
    engine::WebSystem* web = engine::WebSystem::Current();
    if (!web) {
        icon.error = fmt::format("cannot download {}: no web system", LoggedAddress(url));
        engine::Log::Error("icon: {}", icon.error);
        co_return icon;
    }
    engine::WebRequest request;
    // Copied, not moved: the messages after the fetch still need the address.
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    engine::WebResponse response = co_await web->Fetch(std::move(request));
    if (!response.ok()) {
        icon.error =
            fmt::format("download of {} failed: {}", LoggedAddress(url),
                        response.error.empty() ? fmt::format("status {}", response.status) : response.error);
        engine::Log::Error("icon: {}", icon.error);
        co_return icon;
    }
    std::string decodeError;
    // Decoded before storing, so an error page sent with a success status never reaches the
    // folder.
    icon.image = Decode(response.body, std::string(LoggedAddress(url)), &decodeError);
    if (!icon.image) {
        icon.error = fmt::format("download of {} is not a picture: {}", LoggedAddress(url), decodeError);
        engine::Log::Error("icon: {}", icon.error);
        co_return icon;
    }
    std::string storeError;
    // The picture is still good for this run when it cannot be kept.
    if (!StoreWhole(icon.file, response.body, &storeError)) engine::Log::Warn("icon: {}", storeError);
    co_return icon;
}

}  // namespace

RemoteIconCache::RemoteIconCache(fs::path folder, double timeoutSeconds)
    : folder_(std::move(folder)), timeoutSeconds_(timeoutSeconds) {}

// The whole address is digested, query included, so a changed query means a new file and a new
// download.
std::string RemoteIconCache::FileNameFor(std::string_view url) {
    return "icon_" + engine::Md5Hex(url) + ".img";
}

bool RemoteIconCache::CheckAddress(std::string_view url, std::string* error) {
    size_t colon = url.find("://");
    std::string_view scheme = colon == std::string_view::npos ? std::string_view{} : url.substr(0, colon);
    if (engine::EqualsNoCase(scheme, "http") || engine::EqualsNoCase(scheme, "https")) {
        if (url.size() > colon + 3) return true;
        if (error) *error = "the icon address has no host";
        return false;
    }
    if (error)
        *error = fmt::format("refused icon address with scheme \"{}\": only http and https are fetched",
                             scheme.empty() ? std::string_view("none") : scheme.substr(0, 16));
    return false;
}

engine::Task<RemoteIcon> RemoteIconCache::Load(std::string url) const {
    // Copies go into the task, so it may outlive this cache.
    return LoadInto(folder_, timeoutSeconds_, std::move(url));
}
