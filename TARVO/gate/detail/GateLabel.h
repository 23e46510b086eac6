#pragma once
// The gate's labels, which a missing font file must not keep from showing: the gate is the only way to the
// grown-ups' actions.
#include <string>

#include "TARVO/touch/_csFont.h"
#include "engine/text/Label.h"

class TARVO_LabelTTF;

namespace tarvo_detail {

// A label of the text in the font; when the font cannot be had, in the installed font that shows the most of
// `characters` (all the label will ever show), without vertical offset; null when there is none either.
TARVO_LabelTTF* createGateLabel(const std::string& text, const _csFont& font, float size,
                                const eng::Size& dimensions, eng::Label::HAlignment alignment,
                                const std::string& characters);

}  // namespace tarvo_detail
