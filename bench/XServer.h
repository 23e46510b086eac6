#pragma once
// Programs a benchmark launches (the program under test, its peer, an X server) and the private X server they
// show their windows on.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace bench_support {

// The splash alone lasts about nine seconds; a launched program that shows nothing for this long has failed.
inline constexpr double kLongestWaitSeconds = 60;

inline double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A child process with its standard output on a pipe and its standard error dropped.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment) {
        int ends[2];
        if (pipe(ends) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::vector<std::string> environment(extraEnvironment);
        for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
        std::vector<char*> argv, envp;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        _output = ends[0];
    }
    ~Child() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitFor(5);
            if (_pid > 0) kill(_pid, SIGKILL);
            if (_pid > 0) waitpid(_pid, nullptr, 0);
        }
        if (_output >= 0) close(_output);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The monotonic time in the line "startup-mark NAME T", read as lines come; 0 when the child ended or
    // stayed silent too long.
    double mark(const std::string& name) {
        const std::string prefix = "startup-mark " + name + " ";
        const double deadline = monotonicSeconds() + kLongestWaitSeconds;
        while (_pid > 0 && _output >= 0) {
            for (size_t end; (end = _pending.find('\n')) != std::string::npos;) {
                std::string line = _pending.substr(0, end);
                _pending.erase(0, end + 1);
                if (line.rfind(prefix, 0) == 0) return std::strtod(line.c_str() + prefix.size(), nullptr);
            }
            const double left = deadline - monotonicSeconds();
            pollfd readable{_output, POLLIN, 0};
            if (left <= 0 || poll(&readable, 1, static_cast<int>(left * 1000) + 1) <= 0) return 0;
            char buffer[512];
            const ssize_t got = read(_output, buffer, sizeof buffer);
            if (got <= 0) return 0;
            _pending.append(buffer, static_cast<size_t>(got));
        }
        return 0;
    }

    // The display number an Xvfb started with -displayfd 1 writes, or -1.
    int displayNumber() {
        pollfd readable{_output, POLLIN, 0};
        char buffer[32] = {};
        if (poll(&readable, 1, static_cast<int>(kLongestWaitSeconds * 1000)) <= 0) return -1;
        return read(_output, buffer, sizeof buffer - 1) > 0 ? std::atoi(buffer) : -1;
    }

private:
    void waitFor(double seconds) {
        for (double end = monotonicSeconds() + seconds; monotonicSeconds() < end;) {
            if (waitpid(_pid, nullptr, WNOHANG) == _pid) {
                _pid = -1;
                return;
            }
            usleep(10000);
        }
    }

    pid_t _pid = -1;
    int _output = -1;
    std::string _pending;
};

// The X server both programs open their window on, for the whole run.
class Screen {
public:
    Screen() : _server({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, {}) {
        const int number = _server.displayNumber();
        if (number >= 0) _display = "DISPLAY=:" + std::to_string(number);
    }
    // "DISPLAY=:N"; empty when the server did not start.
    const std::string& display() const { return _display; }

private:
    Child _server;
    std::string _display;
};

}  // namespace bench_support
