// Handing an address to the desktop's opener, with no shell and nothing of the address able to
// become an option or a command.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/platform/log.h"
#include "engine/platform/system.h"

extern char** environ;

namespace engine {
namespace {

// Checked before the characters are scanned, which bounds the work done on a long string.
constexpr size_t kLongestAddress = 8192;

struct LauncherSlot {
    std::mutex mutex;
    AddressLauncher launcher;
};

LauncherSlot& Slot() {
    static LauncherSlot slot;
    return slot;
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Printable ASCII without space and without the characters that never appear unescaped in an address.
bool CleanCharacters(std::string_view url) {
    for (size_t i = 0; i < url.size(); ++i) {
        const char c = url[i];
        // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it
        // is unsigned they fail the second. Either way non-ASCII is rejected.
        if (c <= 0x20 || c >= 0x7f) return false;
        // strchr would also match a zero byte against the list's terminator, but the range test
        // has already refused that.
        if (std::strchr("\"<>\\^`{|}", c)) return false;
        // "%2F" passes, while "%2" and "%zz" fail. The size test comes first so that both digits
        // exist before they are read.
        if (c == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2]))) return false;
    }
    return true;
}

bool ValidHost(std::string_view authority) {
    std::string_view host = authority;
    std::string_view port;
    // A bracketed address may hold colons of its own, so the port is looked for only after the
    // closing bracket: "[::1]:8080" gives "::1" and "8080". A close position below 2 means empty
    // brackets.
    if (!host.empty() && host.front() == '[') {
        const size_t close = host.find(']');
        if (close == std::string_view::npos || close < 2) return false;
        for (const char c : host.substr(1, close - 1))
            if (!IsHex(c) && c != ':' && c != '.') return false;
        const std::string_view rest = host.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return false;
        port = rest.empty() ? rest : rest.substr(1);
        if (!rest.empty() && port.empty()) return false;
    } else {
        // The first colon ends the host. A second one lands in the port text and fails the digit
        // test below.
        const size_t colon = host.find(':');
        if (colon != std::string_view::npos) {
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
            if (port.empty()) return false;
        }
        if (host.empty() || host.front() == '-' || host.front() == '.') return false;
        for (const char c : host)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
    }
    // At most five characters, and digits only, must hold before stoi runs, so it can neither
    // throw nor overflow. "70000" gets that far and fails the range test. A missing port is
    // accepted.
    if (port.size() > 5) return false;
    for (const char c : port)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return port.empty() || std::stoi(std::string(port)) <= 65535;
}

std::string LowerScheme(std::string_view url) {
    std::string scheme;
    for (const char c : url.substr(0, url.find(':')))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

// Starts argv[0] with the remaining entries as arguments and returns without waiting for it to
// end. True means the program was started, not that it succeeded.
bool SpawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // These pointers borrow the strings in argv, which stay alive for the whole spawn call. The
    // null entry added afterwards ends the list.
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // File actions run in the order they were added, so descriptor 1 already points to /dev/null
    // when it is copied to 2.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);

    // The opener gets its own session (a Ctrl-C to the game must not close the browser), an empty
    // signal mask, and default handling of the signals a game might ignore.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t signals;
    sigemptyset(&signals);
    // The same set serves twice: still empty as the signal mask, then filled as the list of
    // signals to reset. The attribute keeps its own copy, so the later additions do not change the
    // mask.
    posix_spawnattr_setsigmask(&attr, &signals);
    for (const int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&signals, sig);
    posix_spawnattr_setsigdefault(&attr, &signals);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

    pid_t pid = 0;
    // Looks the program up through PATH and returns the error number itself, which is why rc and
    // not errno goes into the message.
    const int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Warn("cannot start {}: {}", argv[0], std::strerror(rc));
        return false;
    }
    // The opener may run for as long as the browser does; a waiting thread reaps it whenever it ends.
    try {
        // The pid is captured by value because the detached thread outlives this function's
        // variables. The wait is repeated when a signal interrupts it.
        std::thread([pid] {
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        Log::Warn("cannot start a thread to reap {}; it stays a zombie until the game ends", argv[0]);
    }
    return true;
}

}  // namespace

bool IsOpenableAddress(std::string_view url) {
    // A leading dash is refused because the opener could read such an argument as an option.
    if (url.empty() || url.size() > kLongestAddress || url.front() == '-' || !CleanCharacters(url))
        return false;
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string scheme = LowerScheme(url);
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "mailto") return !rest.empty() && rest.front() != '-' && rest.front() != '/';
    if (scheme != "http" && scheme != "https") return false;
    if (rest.substr(0, 2) != "//") return false;
    const std::string_view tail = rest.substr(2);
    const std::string_view authority = tail.substr(0, tail.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return false;  // user names in links mislead
    return ValidHost(authority);
}

void SetAddressLauncher(AddressLauncher launcher) {
    std::lock_guard lock(Slot().mutex);
    // An empty launcher makes OpenAddress fall back to SpawnDetached.
    Slot().launcher = std::move(launcher);
}

bool OpenAddress(std::string_view url) {
    if (!IsOpenableAddress(url)) {
        // The address itself stays out of the log: it may carry a token.
        Log::Warn("refused to open an address that is not a plain http, https or mailto address");
        return false;
    }
    // The whole address is a single argument, so no shell splits or expands it.
    const std::vector<std::string> argv{"xdg-open", std::string(url)};
    AddressLauncher launcher;
    {
        std::lock_guard lock(Slot().mutex);
        // Copied so that it runs without the lock held; a launcher that calls SetAddressLauncher
        // would otherwise block itself.
        launcher = Slot().launcher;
    }
    const bool started = launcher ? launcher(argv) : SpawnDetached(argv);
    if (!started) Log::Warn("could not open an address: no program to open it with");
    return started;
}

}  // namespace engine
