/*
 * Gives actions their defaults: starting and stopping only set the target pointer, showing a
 * fraction does nothing, and there is no reverse.
 */
#include "engine/time/actions/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) { _target = target; }
void Action::stop() { _target = nullptr; }
void Action::update(float) {}
Action* Action::reverse() const { return nullptr; }

}  // namespace eng
