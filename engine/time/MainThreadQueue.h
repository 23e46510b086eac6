#pragma once
// Work handed to the main thread from any thread; the director runs it at the start of each frame.
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// The one way for a worker thread to reach what the main thread owns: it builds its result, posts a task
// that applies it, and the main thread runs the task in its next frame.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // The process-wide queue the director drains; it lives until the process ends.
    static MainThreadQueue& shared();

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Any thread: queues the task and wakes the main loop; false when memory ran out (the task is then dropped).
    bool post(Task task) noexcept;
    // Main thread: runs, in posting order, the tasks posted before this call; later ones wait for the next.
    // Whether any ran.
    bool drain();
    // Any thread: wakes a main loop that sleeps until its next event, so that it runs a frame.
    void wakeMainLoop() noexcept;
    // What wakes the main loop (a host sleeping on its window's events sets it; empty: nothing). Called under
    // the queue's lock, so it must not post.
    void setWakeUp(std::function<void()> wakeUp);
    // Tasks posted and not run yet.
    size_t getPendingCount();

private:
    std::mutex _mutex;
    std::vector<Task> _tasks;
    std::function<void()> _wakeUp;
};

}  // namespace eng
