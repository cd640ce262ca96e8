/*
 * Runs shell commands as child processes whose standard output is read through a pipe, and changes
 * environment variables for a limited time. A process is forked by its constructor and reaped by
 * wait, which the destructor calls after a termination signal if nobody has waited before.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace tandrel {

Process::Process(const std::string& command) {
    // With exec a simple command replaces the shell, so the signal sent to id_ reaches the command
    // itself.
    const std::string script = "exec " + command;
    int ends[2];
    // Both ends close on exec, but the copy that dup2 makes as standard output stays open in the
    // command.
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), command);
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        _exit(127);
    }
    // While the parent held a writing end, reading would never reach the end of the output.
    close(ends[1]);
    output_.reset(fdopen(ends[0], "r"));
}

Process::~Process() {
    if (id_ == 0) return;
    kill(id_, SIGTERM);
    wait();
}

std::string Process::read_line() {
    std::string line;
    for (int c = 0; (c = std::fgetc(output_.get())) != EOF && c != '\n';) {
        line += static_cast<char>(c);
    }
    return line;
}

std::string Process::read_rest() {
    std::string rest;
    for (int c = 0; (c = std::fgetc(output_.get())) != EOF;) rest += static_cast<char>(c);
    return rest;
}

int Process::wait() {
    int status = 0;
    // Clearing id_ keeps the destructor from signalling a number that may by then belong to
    // another process.
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string output_of(const std::string& command) {
    Process process(command);
    // Reading comes first, because a command that fills the pipe would block and never end.
    std::string output = process.read_rest();
    process.wait();
    return output;
}

ScopedVariable::ScopedVariable(const char* name, const std::optional<std::string>& value)
    : name_(name) {
    // The old value is copied before the change, which may invalidate the pointer. A variable that
    // was not set leaves usual_ empty and is removed again at the end.
    if (const char* usual = std::getenv(name)) usual_ = usual;
    set(value);
}

void ScopedVariable::set(const std::optional<std::string>& value) const {
    value ? setenv(name_, value->c_str(), 1) : unsetenv(name_);
}

}  // namespace tandrel
