/*
 * Defaults to no reverse, with the return type narrowed to timed actions.
 */
#include "engine/time/actions/FiniteTimeAction.h"

namespace eng {

FiniteTimeAction* FiniteTimeAction::reverse() const { return nullptr; }

}  // namespace eng
