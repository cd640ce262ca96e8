#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>

#include "platform/c_handle.h"

namespace tandrel {

/// A shell command running in the background. It is ended with its owner, or with the test.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process();

    /// The next line of its standard output, without the line break; empty at the end.
    std::string read_line();
    std::string read_rest();
    /// Waits for its end. Returns its exit code, or -1 when a signal ended it.
    int wait();

private:
    pid_t id_ = 0;
    CHandle<std::FILE, std::fclose> output_;
};

/// Runs the command to its end and returns its standard output.
std::string output_of(const std::string& command);

/// Sets an environment variable, or removes it, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value);
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { set(usual_); }

private:
    void set(const std::optional<std::string>& value) const;

    const char* name_;
    std::optional<std::string> usual_;
};

}  // namespace tandrel
