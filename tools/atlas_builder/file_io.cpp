/*
 * Moves whole files between disk and memory, reporting failure through the return value with a
 * message in `error`, which stays untouched on success.
 */
#include "file_io.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace atlas {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets failbit on `text`, which is not tested, so it yields an empty string and
    // not an error.
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read";
        return std::nullopt;
    }
    return std::move(text).str();
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string& error) {
    std::filesystem::path temp = path;
    // Appends to the file name itself: a.png becomes a.png.tmp in the same folder, so the rename
    // does not cross filesystems.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing here brings out a full disk now; the destructor would swallow it and the rename
        // would publish a short file.
        if (!out.flush()) {
            error = "cannot write " + temp.string();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot write " + path.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace atlas
