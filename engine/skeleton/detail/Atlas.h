#pragma once
// The regions of a texture-atlas text file, each a rectangle of a page picture.
#include <map>
#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace detail {

class Atlas {
public:
    struct Region {
        RefPtr<Texture2D> texture;
        // Where the packed picture lies, in texture pixels from the top-left.
        Rect rect;
        // The picture before packing stripped its blank border, and where the packed part sat in it
        // (from its bottom-left).
        Size original;
        Vec2 offset;
    };

    // Reads the atlas text, loading its page pictures from `folder` (ending with "/") through the
    // texture cache; null when the text breaks the supported subset or a picture is missing.
    static std::unique_ptr<Atlas> read(const std::string& text, const std::string& folder);

    // The region of the name; null when there is none.
    const Region* findRegion(const std::string& name) const;

private:
    std::map<std::string, Region> _regions;
};

}  // namespace detail
}  // namespace eng
