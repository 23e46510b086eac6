/*
 * Starts a child process with its output and input on pipes, collects what it prints and reports
 * how it ended. The constructor forks and keeps one end of each pipe. readSome() takes bytes from
 * the output pipe, and waitForLine() and wait() both drive it against a steady-clock deadline,
 * filling the same buffer. Signals and input must go in before wait(), which closes the pipes,
 * reaps the child and sets _child to -1, so that later calls do nothing.
 */
#include "tests/desktop/ProgramRun.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <utility>

extern char** environ;

namespace testing_support {

namespace {

constexpr double kLongestRunSeconds = 300;

// The result borrows the strings' own buffers and ends with the null pointer execve() needs, so
// the strings must outlive it and stay unchanged.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

std::vector<std::string> changedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry)
        result.emplace_back(*entry);
    for (const std::string& change : changes) {
        // With no '=' in it, find() gives npos and the whole change is the name: "DISPLAY" only
        // removes, while "A=1" removes the old A and then adds the new one.
        std::string name = change.substr(0, change.find('='));
        // The '=' is part of the match, so changing HOME leaves HOMEPATH alone; erasing first
        // keeps a name from appearing twice.
        result.erase(
            std::remove_if(result.begin(), result.end(),
                           [&](const std::string& entry) { return entry.rfind(name + "=", 0) == 0; }),
            result.end());
        if (change.find('=') != std::string::npos)
            result.push_back(change);
    }
    return result;
}

ProgramProcess::ProgramProcess(const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment)
    : ProgramProcess(PEBBLETON_PROGRAM, arguments, environment) {}

ProgramProcess::ProgramProcess(const std::string& program, const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment) {
    // Everything the child needs is built before the fork: after it, only async-signal-safe calls.
    std::vector<std::string> argumentCopies = {program};
    argumentCopies.insert(argumentCopies.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentCopies = changedEnvironment(environment);
    std::vector<char*> argv = pointers(argumentCopies);
    std::vector<char*> envp = pointers(environmentCopies);
    int outputEnds[2];
    int inputEnds[2];
    // After a failed pipe _child stays -1, so wait() returns the default result with exit code -1.
    if (pipe(outputEnds) != 0)
        return;
    if (pipe(inputEnds) != 0) {
        close(outputEnds[0]);
        close(outputEnds[1]);
        return;
    }
    _child = fork();
    if (_child == 0) {
        dup2(outputEnds[1], STDOUT_FILENO);
        dup2(outputEnds[1], STDERR_FILENO);
        dup2(inputEnds[0], STDIN_FILENO);
        // The child must not keep the writing end of its own input, or it would never see that
        // input end.
        for (int end : {outputEnds[0], outputEnds[1], inputEnds[0], inputEnds[1]})
            close(end);
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        execve(argv[0], argv.data(), envp.data());
        // Reached only if execve() fails; _exit() skips the exit handlers and unflushed buffers
        // that the fork copied from the test process.
        _exit(127);
    }
    // If the parent kept this writing end open, reading the output would never reach its end.
    close(outputEnds[1]);
    close(inputEnds[0]);
    _outputPipe = outputEnds[0];
    _inputPipe = inputEnds[1];
}

ProgramProcess::~ProgramProcess() {
    if (_child > 0)
        wait(0);
}

void ProgramProcess::sendSignal(int signal) {
    if (_child > 0)
        kill(_child, signal);
}

void ProgramProcess::writeInput(const std::string& text) {
    for (size_t written = 0; _child > 0 && written < text.size();) {
        ssize_t n = write(_inputPipe, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += static_cast<size_t>(n);
    }
}

bool ProgramProcess::readSome(int milliseconds) {
    pollfd ready = {_outputPipe, POLLIN, 0};
    int waited = poll(&ready, 1, milliseconds);
    if (waited == 0 || (waited < 0 && errno == EINTR))
        return true;
    char buffer[4096];
    ssize_t n = read(_outputPipe, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
        return true;
    if (n <= 0)
        return false;
    _output.append(buffer, static_cast<size_t>(n));
    return true;
}

std::string ProgramProcess::waitForLine(const std::string& prefix, double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // `searched` is the start of the first line not yet whole, so a line split over two reads is
    // matched once its newline arrives. Each call begins at 0 and can find a line read earlier.
    for (size_t searched = 0; _child > 0;) {
        for (size_t end; (end = _output.find('\n', searched)) != std::string::npos; searched = end + 1) {
            if (_output.compare(searched, prefix.size(), prefix) == 0)
                return _output.substr(searched, end - searched);
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || !readSome(static_cast<int>(left)))
            break;
    }
    return {};
}

ProgramResult ProgramProcess::wait(double seconds) {
    using Clock = std::chrono::steady_clock;
    ProgramResult result;
    if (_child <= 0)
        return result;
    // The end of its input is a child's cue to finish (the data server's, for one).
    close(_inputPipe);
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // The kill happens once; from then on readSome() blocks without a limit, to collect what
        // is left in the pipe until it ends. With `seconds` at 0 the kill comes at once.
        if (left <= 0 && !result.timedOut) {
            result.timedOut = true;
            kill(_child, SIGKILL);
        }
        if (!readSome(result.timedOut ? -1 : static_cast<int>(left)))
            break;
    }
    close(_outputPipe);
    int status = 0;
    if (waitpid(_child, &status, 0) == _child) {
        if (WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
        // After a timeout the signal would be the SIGKILL sent above, so timedOut alone tells of
        // it.
        if (WIFSIGNALED(status) && !result.timedOut)
            result.signal = WTERMSIG(status);
    }
    _child = -1;
    result.output = std::move(_output);
    return result;
}

ProgramResult runProgram(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment) {
    return ProgramProcess(arguments, environment).wait(kLongestRunSeconds);
}

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment) {
    return ProgramProcess(program, arguments, environment).wait(kLongestRunSeconds);
}

}  // namespace testing_support
