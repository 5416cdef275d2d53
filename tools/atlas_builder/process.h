#pragma once
// Runs a program from an argument list (never through a shell) and collects what it prints.
#include <cstdint>
#include <string>
#include <vector>

namespace atlas {

struct ProcessResult {
    bool started = false;  // false when the program could not be run at all; `error` says why
    int exit_code = -1;    // -1 when it ended by a signal
    std::vector<uint8_t> out;
    std::string err;
    std::string error;

    bool Succeeded() const { return started && exit_code == 0; }
};

/// argv[0] is looked up on PATH when it has no slash.
ProcessResult RunProcess(const std::vector<std::string>& argv);

}  // namespace atlas
