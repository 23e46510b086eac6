#include "engine/time/MainThreadQueue.h"

#include <new>
#include <utility>

namespace eng {

MainThreadQueue& MainThreadQueue::shared() {
    static MainThreadQueue* queue = new MainThreadQueue();  // never destroyed: detached workers may post late
    return *queue;
}

bool MainThreadQueue::post(Task task, bool showsChange) noexcept {
    try {
        std::lock_guard<std::mutex> lock(_mutex);
        _tasks.emplace_back(std::move(task), showsChange);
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
    std::vector<std::pair<Task, bool>> ready;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        ready.swap(_tasks);
    }
    bool changed = false;
    for (auto& [task, showsChange] : ready) {
        if (task) task();
        changed = changed || showsChange;
    }
    return changed;
}

size_t MainThreadQueue::getPendingCount() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _tasks.size();
}

}  // namespace eng
