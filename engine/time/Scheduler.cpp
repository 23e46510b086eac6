#include "engine/time/Scheduler.h"

namespace eng {

struct Scheduler::Impl {};

Scheduler::Scheduler() : _impl(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback, Ref*, float, unsigned, float, bool, const std::string&) {}
void Scheduler::unschedule(const std::string&, Ref*) {}
bool Scheduler::isScheduled(const std::string&, const Ref*) const { return false; }
void Scheduler::scheduleUpdate(Ref*, int, bool, Callback) {}
void Scheduler::unscheduleUpdate(Ref*) {}
void Scheduler::unscheduleAllForTarget(Ref*) {}
void Scheduler::pauseTarget(Ref*) {}
void Scheduler::resumeTarget(Ref*) {}
bool Scheduler::isTargetPaused(const Ref*) const { return false; }
void Scheduler::update(float) {}

}  // namespace eng
