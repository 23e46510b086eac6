/*
 * Sets the target visible when executed; it stores no earlier state, so reverse hides the node
 * whatever it was before.
 */
#include "engine/time/actions/Show.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "engine/time/actions/Hide.h"

namespace eng {

Show* Show::create() { return autoreleased(new Show()); }
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::execute() { _target->setVisible(true); }

}  // namespace eng
