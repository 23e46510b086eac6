#include "TARVO/gate/detail/GateLabel.h"

#include <optional>

#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/text/SystemFont.h"

namespace tarvo_detail {

TARVO_LabelTTF* createGateLabel(const std::string& text, const _csFont& font, float size,
                                const eng::Size& dimensions, eng::Label::HAlignment alignment,
                                const std::string& characters) {
    TARVO_LabelTTF* label = TARVO_LabelTTF::create(text, font, size, false, dimensions, alignment);
    if (label != nullptr) return label;
    std::optional<eng::SystemFont::Face> face =
        eng::SystemFont::faceFor(eng::SystemFont::kDefaultName, characters);
    if (!face) return nullptr;
    // As in the system-font languages, an installed font gets no offset of its own. The label opens the file's
    // first face: in a collection, a sibling of the chosen face with the same digits and Latin letters.
    const _csFont installed{face->path.c_str(), 0, face->path.c_str(), 0};
    return TARVO_LabelTTF::create(text, installed, size, false, dimensions, alignment);
}

}  // namespace tarvo_detail
