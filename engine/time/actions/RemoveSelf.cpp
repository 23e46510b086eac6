/*
 * Detaches the bound node when executed; the reverse inherited from ActionInstant is a clone, so
 * it removes the node too.
 */
#include "engine/time/actions/RemoveSelf.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }
RemoveSelf* RemoveSelf::clone() const { return create(); }
void RemoveSelf::execute() { _target->removeFromParentAndCleanup(true); }

}  // namespace eng
