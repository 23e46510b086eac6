/*
 * Switches the node's visibility off once per start; the reverse switches it on, whatever it was
 * before.
 */
#include "engine/time/actions/Hide.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "engine/time/actions/Show.h"

namespace eng {

Hide* Hide::create() { return autoreleased(new Hide()); }
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }
void Hide::execute() { _target->setVisible(false); }

}  // namespace eng
