/*
 * Flips whatever visibility the node has at the moment of execution; a second flip undoes the
 * first, so reverse is just another toggle.
 */
#include "engine/time/actions/ToggleVisibility.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace eng {

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
ActionInstant* ToggleVisibility::reverse() const { return create(); }
void ToggleVisibility::execute() { _target->setVisible(!_target->isVisible()); }

}  // namespace eng
