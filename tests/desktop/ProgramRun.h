#pragma once
// Runs the built pebbleton program as a child process, as the end-to-end tests do.
#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

struct ProgramResult {
    int exitCode = -1;      // -1 when the program could not run or did not exit by itself
    int signal = 0;         // the signal that ended it; 0 when it exited
    bool timedOut = false;  // it ran past the time given and was killed
    std::string output;     // standard output and standard error together
};

// The test's own environment with `changes` made: "NAME=VALUE" sets, "NAME" unsets.
std::vector<std::string> changedEnvironment(const std::vector<std::string>& changes);

// One run of the program. `environment` changes the child's environment: "NAME=VALUE"
// sets, "NAME" unsets. The child starts with SIGINT and SIGTERM at their default, whatever the test runner
// ignores, and its standard input stays open, with nothing on it, until wait().
class ProgramProcess {
public:
    explicit ProgramProcess(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& environment = {});
    // The same for the program file at `program`: an installed copy of pebbleton, or a tool.
    ProgramProcess(const std::string& program, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment);
    // Kills a child that is still running.
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    void sendSignal(int signal);
    // Writes text to the child's standard input.
    void writeInput(const std::string& text);
    // Reads the output until a line that starts with `prefix` is whole, at most `seconds`; that line, or empty.
    // What was read stays part of the result of wait().
    std::string waitForLine(const std::string& prefix, double seconds);
    // Waits for the end, at most `seconds`; a child still running then is killed.
    ProgramResult wait(double seconds);

private:
    // Reads what is there within `milliseconds` (-1: until some comes) into _output; false at the end.
    bool readSome(int milliseconds);

    pid_t _child = -1;
    int _outputPipe = -1;
    int _inputPipe = -1;
    std::string _output;
};

// Runs the program to its end (killed after five minutes, so a hang fails instead of stalling the suite).
ProgramResult runProgram(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {});
ProgramResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment);

}  // namespace testing_support
