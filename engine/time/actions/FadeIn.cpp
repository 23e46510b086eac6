/*
 * Fades to 255 with FadeTo's machinery; the reverse goes to 0, not to the opacity the node started
 * with.
 */
#include "engine/time/actions/FadeIn.h"

#include "engine/base/Create.h"
#include "engine/time/actions/FadeOut.h"

namespace eng {

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(duration)); }
FadeIn* FadeIn::clone() const { return create(_duration); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

}  // namespace eng
