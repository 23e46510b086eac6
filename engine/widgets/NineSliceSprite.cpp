/*
 * Cuts a texture into a three by three grid around a centre rectangle and draws each piece as its
 * own quad. The grid is worked out again from the current content size and cap rectangle on each
 * draw, so changing either needs no rebuilding. Initialisation must store the texture before
 * setting the caps, because these are checked against the picture's size.
 */
#include "engine/widgets/NineSliceSprite.h"

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

// One axis of the grid: where the three source bands start and how long they are drawn.
struct Bands {
    float source[4];  // band edges in the picture
    float drawn[3];   // drawn lengths: leading cap, stretched middle, trailing cap
};

// A picture 30 long with its centre from 10 to 20, drawn 100 long, gives 10, 80 and 10. Drawn 10
// long, the caps' 20 is scaled by a half, giving 5, 0 and 5.
Bands splitAxis(float pictureLength, float centreStart, float centreEnd, float drawnLength) {
    float leading = centreStart;
    float trailing = pictureLength - centreEnd;
    float middle = drawnLength - leading - trailing;
    if (middle < 0) {
        // Too small for both caps: they share the length in proportion and the middle vanishes.
        float share = leading + trailing > 0 ? drawnLength / (leading + trailing) : 0;
        leading *= share;
        trailing *= share;
        middle = 0;
    }
    return Bands{{0, centreStart, centreEnd, pictureLength}, {leading, middle, trailing}};
}

// An empty rectangle fails the size tests, which is how the create without insets ends up with the
// middle third.
bool isInside(const Rect& inner, const Size& outer) {
    return inner.size.width > 0 && inner.size.height > 0 && inner.getMinX() >= 0 && inner.getMinY() >= 0 &&
           inner.getMaxX() <= outer.width && inner.getMaxY() <= outer.height;
}

Rect middleThird(const Size& picture) {
    return Rect(picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3);
}

}  // namespace

NineSliceSprite* NineSliceSprite::create(const std::string& fileName) { return create(fileName, Rect()); }

NineSliceSprite* NineSliceSprite::create(const std::string& fileName, const Rect& capInsets) {
    auto* sprite = new NineSliceSprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithFile(fileName, capInsets));
}

bool NineSliceSprite::initWithFile(const std::string& fileName, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (texture == nullptr || !Node::init()) return false;
    _texture = texture;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(texture->getContentSize());
    setCapInsets(capInsets);
    return true;
}

void NineSliceSprite::setCapInsets(const Rect& capInsets) {
    Size picture = _texture->getContentSize();
    _capInsets = isInside(capInsets, picture) ? capInsets : middleThird(picture);
}

void NineSliceSprite::draw(Renderer& renderer, const AffineTransform& transform) {
    Size picture = _texture->getContentSize();
    const Size& size = getContentSize();
    Bands columns = splitAxis(picture.width, _capInsets.getMinX(), _capInsets.getMaxX(), size.width);
    // Picture rows run top-down, drawn rows bottom-up: picture row r is drawn as row 2 - r.
    Bands rows = splitAxis(picture.height, _capInsets.getMinY(), _capInsets.getMaxY(), size.height);
    Color4B colour(getDisplayedColor(), getDisplayedOpacity());
    float drawnY = 0;
    // Goes from the picture's bottom row to its top row, because drawnY grows upwards from the
    // node's lower edge.
    for (int row = 2; row >= 0; --row) {
        float drawnX = 0;
        for (int column = 0; column < 3; ++column) {
            Rect region(columns.source[column], rows.source[row], columns.source[column + 1] - columns.source[column],
                        rows.source[row + 1] - rows.source[row]);
            Rect area(drawnX, drawnY, columns.drawn[column], rows.drawn[row]);
            // A piece can be empty when the centre touches the picture's edge, leaving no cap
            // there, or when the middle has vanished in a small sprite.
            if (region.size.width > 0 && region.size.height > 0 && area.size.width > 0 && area.size.height > 0) {
                renderer.drawTexturedQuad(_texture.get(), region, area, transform, colour, false, false);
            }
            drawnX += columns.drawn[column];
        }
        drawnY += rows.drawn[row];
    }
}

}  // namespace eng
