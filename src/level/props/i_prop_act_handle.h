#pragma once
// A big prop's act: a pooled scene object that does the prop's work on its own timeline. Once
// started it needs no further input; at its end it gives its node back to its pool and only then
// calls the callback it was given, once.
#include <functional>

class IPropActHandle {
public:
    virtual ~IPropActHandle() = default;

    /// Starts the act; `inCallback` may be empty.
    virtual void Act(std::function<void()> inCallback) = 0;

protected:
    IPropActHandle() = default;
    IPropActHandle(const IPropActHandle&) = default;
    IPropActHandle& operator=(const IPropActHandle&) = default;
};
