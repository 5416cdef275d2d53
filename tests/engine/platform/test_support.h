/*
 * Gives tests objects that undo their side effects when their scope ends, plus functions that
 * read, write and inspect files. A scratch folder is deleted with its contents, an environment
 * variable gets back its earlier value or its absence, and log lines are gathered for as long as
 * the capture lives. The environment and the log sink belong to the whole process, so two
 * overrides of one variable must nest, the inner one ending first.
 */
#pragma once
// Small helpers shared by the platform tests: a scratch folder, environment overrides, captured logs.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/log.h"

namespace engine::testing {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tj-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's in place, so it needs the string's
        // writable buffer.
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // Errors go into ec because an exception leaving a destructor would end the test process.
        std::error_code ec;
        // Tests make folders read-only; give them back so they can be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec)) ::chmod(it->path().c_str(), 0700);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Sets or unsets environment variables for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const std::string& name, std::optional<std::string> value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            // An absent variable is kept as nullopt, which differs from an empty value: the
            // destructor unsets it again.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Set(name, value);
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : saved_) Set(name, value);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

/// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() {
        Log::SetSink(
            [this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
    }
    ~LogCapture() { Log::SetSink({}); }
    size_t Count(LogLevel level) const {
        size_t n = 0;
        for (const auto& line : lines) n += line.level == level;
        return n;
    }
    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
};

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline unsigned Mode(const std::filesystem::path& path) {
    struct stat st{};
    ::stat(path.c_str(), &st);
    // The mask drops the file type bits: a regular file's 0100644 comes back as 0644.
    return st.st_mode & 07777;
}

}  // namespace engine::testing
