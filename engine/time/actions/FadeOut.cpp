/*
 * Fades to 0 with FadeTo's machinery; the reverse goes to 255, not to the opacity the node started
 * with.
 */
#include "engine/time/actions/FadeOut.h"

#include "engine/base/Create.h"
#include "engine/time/actions/FadeIn.h"

namespace eng {

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration)); }
FadeOut* FadeOut::clone() const { return create(_duration); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

}  // namespace eng
