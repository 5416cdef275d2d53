#pragma once
// Logging at three levels, plus the list of problems that tools read back.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    /// When off, Info and Warning lines are dropped; errors always reach the sink.
    static void SetEnabled(bool on);
    static bool Enabled();

    /// Replaces where lines go (standard error by default); an empty sink restores the default.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);

    static void Write(LogLevel level, std::string_view text);

    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warn(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
};

/// Everything that went wrong since start, each text once, whether or not logging is on:
/// a missing asset, sprite, sound or text key, an error that ended a routine, and so on.
class Problems {
public:
    /// Records the problem (once) and writes it to the log as a warning.
    static void Report(std::string text);
    static const std::vector<std::string>& All();
    static void Clear();
};

}  // namespace engine
