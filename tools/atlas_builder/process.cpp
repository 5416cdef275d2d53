/*
 * Spawns a child with its stdout and stderr on two pipes, collects both until they end, then waits
 * for the exit status. RunProcess owns the order: spawn, close the parent's write ends, Drain,
 * waitpid. A Pipe closes whatever is still open when it goes out of scope, which covers the early
 * returns.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

// POSIX leaves this declaration to the program; passing it on gives the child the parent's
// environment.
extern char** environ;

namespace atlas {
namespace {

struct Pipe {
    int read = -1;
    int write = -1;
    bool Open() {
        int fds[2];
        // O_CLOEXEC keeps these descriptors out of the child. The dup2 copies made for its stdout
        // and stderr do not inherit the flag, so they survive the exec.
        if (pipe2(fds, O_CLOEXEC) != 0) return false;
        read = fds[0];
        write = fds[1];
        return true;
    }
    void CloseWrite() {
        if (write >= 0) close(write);
        // The -1 keeps the destructor from closing the same number twice, when it might already
        // belong to another file.
        write = -1;
    }
    ~Pipe() {
        if (read >= 0) close(read);
        CloseWrite();
    }
};

// Reads both pipes together: a child that fills one while we block on the other would hang.
void Drain(Pipe& out, Pipe& err, ProcessResult& result) {
    std::array<pollfd, 2> fds{pollfd{out.read, POLLIN, 0}, pollfd{err.read, POLLIN, 0}};
    std::array<char, 65536> buffer;
    int open = 2;
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            ssize_t n = read(fds[i].fd, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // poll skips negative descriptors, so -1 retires a finished pipe while the other
                // is still read.
                fds[i].fd = -1;
                --open;
                continue;
            }
            if (i == 0)
                result.out.insert(result.out.end(), buffer.data(), buffer.data() + n);
            else
                result.err.append(buffer.data(), static_cast<size_t>(n));
        }
    }
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv) {
    ProcessResult result;
    Pipe out, err;
    if (argv.empty() || !out.Open() || !err.Open()) {
        result.error = argv.empty() ? "no program given" : std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    std::vector<char*> args;
    // These pointers borrow from `argv`, which outlives the spawn; the list must end in a null
    // pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, the pipes never report end of file and Drain would wait
    // forever.
    out.CloseWrite();
    err.CloseWrite();
    if (rc != 0) {
        // posix_spawnp returns its error code, so the message uses `rc` and not errno.
        result.error = "cannot run " + argv[0] + ": " + std::strerror(rc);
        return result;
    }
    result.started = true;
    Drain(out, err, result);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace atlas
