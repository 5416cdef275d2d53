/*
 * Chooses the folder for the player's files, creates it and proves that a file can be made inside.
 * PrepareDataDir runs the steps in a fixed order: choose, make absolute, normalise, create,
 * tighten the mode, probe. A failure to choose, resolve, create or probe ends the sequence with an
 * empty result and one line of text in the caller's error string.
 */
#include "engine/platform/data_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* kFolderName = "tasty-jumble";

void SetError(std::string* error, std::string text) {
    // A null error pointer is allowed; the text is then dropped.
    if (error) *error = std::move(text);
}

std::optional<std::filesystem::path> DefaultDataDir(std::string* error) {
    // The base-directory convention says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / kFolderName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / kFolderName;
    SetError(error, "cannot choose a data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir)");
    return std::nullopt;
}

bool ProbeWritable(const std::filesystem::path& dir, std::string* error) {
    // The process id in the name keeps two running games from colliding when they probe the same
    // folder.
    const auto probe = dir / fmt::format(".write-probe-{}", getpid());
    // O_EXCL refuses a file that already exists, so the unlink below removes only a file made by
    // this call.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetError(error,
                 fmt::format("the data folder {} is not writable: {}", dir.string(), std::strerror(errno)));
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace

bool CreatePrivateDirectories(const std::filesystem::path& dir, std::string* error) {
    std::filesystem::path prefix;
    // For "/a/b" the parts are "/", "a" and "b", so prefix grows from "/" to "/a" to "/a/b". The
    // root is skipped, as is the empty part that a trailing slash yields.
    for (const auto& part : dir) {
        prefix /= part;
        if (part == prefix.root_path() || part.empty()) continue;
        if (::mkdir(prefix.c_str(), 0700) == 0) continue;
        // Saved at once because the stat below may overwrite errno, and the message must give the
        // reason mkdir failed.
        const int mkdirErrno = errno;
        struct stat st{};
        // Creating first and looking afterwards also accepts a folder that another process makes
        // in between. stat follows symbolic links, so a link to a folder counts as one.
        if (::stat(prefix.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) continue;
            SetError(error, fmt::format("cannot create the folder {}: {} exists and is not a folder",
                                        dir.string(), prefix.string()));
            return false;
        }
        SetError(error,
                 fmt::format("cannot create the folder {}: {}", dir.string(), std::strerror(mkdirErrno)));
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> PrepareDataDir(const std::optional<std::filesystem::path>& requested,
                                                    std::string* error) {
    // A path that is present but empty counts as not given.
    const bool isDefault = !requested || requested->empty();
    std::optional<std::filesystem::path> dir = isDefault ? DefaultDataDir(error) : requested;
    if (!dir) return std::nullopt;

    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(*dir, ec);
    if (ec) {
        SetError(error, fmt::format("cannot resolve the data folder {}: {}", dir->string(), ec.message()));
        return std::nullopt;
    }
    absolute = absolute.lexically_normal();
    // "/data/x/" keeps its trailing slash after normalising and so has an empty file name; its
    // parent path is "/data/x".
    if (!absolute.has_filename() && absolute.has_parent_path()) absolute = absolute.parent_path();

    if (!CreatePrivateDirectories(absolute, error)) return std::nullopt;

    struct stat st{};
    // The mask picks the group and other bits: 0755 & 077 is 055, so the mode is changed, while
    // 0700 gives 0 and is left alone.
    if (isDefault && ::stat(absolute.c_str(), &st) == 0 && (st.st_mode & 077) != 0)
        ::chmod(absolute.c_str(), 0700);

    if (!ProbeWritable(absolute, error)) return std::nullopt;
    return absolute;
}

}  // namespace engine
