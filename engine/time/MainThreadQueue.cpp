/*
 * Passes tasks from other threads to the main thread through one vector, with a mutex guarding
 * both the vector and the wake-up function.
 */
#include "engine/time/MainThreadQueue.h"

#include <new>
#include <utility>

namespace eng {

MainThreadQueue& MainThreadQueue::shared() {
    static MainThreadQueue* queue = new MainThreadQueue();  // never destroyed: detached workers may post late
    return *queue;
}

bool MainThreadQueue::post(Task task) noexcept {
    try {
        std::lock_guard<std::mutex> lock(_mutex);
        _tasks.push_back(std::move(task));
        if (_wakeUp) _wakeUp();
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void MainThreadQueue::wakeMainLoop() noexcept {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_wakeUp) _wakeUp();
}

void MainThreadQueue::setWakeUp(std::function<void()> wakeUp) {
    std::lock_guard<std::mutex> lock(_mutex);
    _wakeUp = std::move(wakeUp);
}

bool MainThreadQueue::drain() {
    std::vector<Task> ready;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Taking the whole batch by swap lets the tasks run after the lock is released. A task may
        // then post another without deadlocking on the mutex, and that one lands in the emptied
        // vector for the next drain.
        ready.swap(_tasks);
    }
    for (Task& task : ready) {
        if (task) task();
    }
    return !ready.empty();
}

size_t MainThreadQueue::getPendingCount() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _tasks.size();
}

}  // namespace eng
