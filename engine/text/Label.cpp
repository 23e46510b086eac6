/*
 * Lays text out at once but paints it late. Setters that can move line breaks or change the size
 * go through updateLayout(), which picks the face, breaks the lines and sets the content size;
 * those for alignment, colour and shadow only mark the texture out of date. getTexture(), which
 * draw() calls, then paints from the lines and face the last layout left, so a field that affects
 * layout must be stored before updateLayout() runs.
 */
#include "engine/text/Label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/text/FontCache.h"
#include "engine/text/SystemFont.h"
#include "engine/text/detail/GlyphStandIns.h"
#include "engine/text/detail/TextRaster.h"
#include "engine/time/Director.h"

namespace eng {

namespace {

// Rounds to the nearest whole pixel, so 17.5 opens the face at 18; a size below 0.5 becomes 0, for
// which FontCache gives no font.
int pixelSize(float fontSize) { return static_cast<int>(std::lround(fontSize)); }

// With room 100 and used 60 the start is 20 when centred, 40 at the end and 0 otherwise. Content
// larger than the room gives a negative start: 120 centred in 100 begins at -10 and sticks out
// equally on both sides.
float alignedStart(float room, float used, bool toCentre, bool toEnd) {
    if (toCentre) return (room - used) / 2;
    return toEnd ? room - used : 0;
}

}  // namespace

Label::Label(HAlignment hAlignment, VAlignment vAlignment) : _hAlignment(hAlignment), _vAlignment(vAlignment) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, HAlignment hAlignment, VAlignment vAlignment) {
    auto* label = new Label(hAlignment, vAlignment);
    label = autoreleaseIfInitialised(label, label->initWithTTF(text, fontFile, fontSize));
    if (label != nullptr) label->setDimensions(dimensions);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, HAlignment hAlignment, VAlignment vAlignment) {
    auto* label = new Label(hAlignment, vAlignment);
    label = autoreleaseIfInitialised(label, label->initWithSystemFont(text, fontName, fontSize));
    if (label != nullptr) label->setDimensions(dimensions);
    return label;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    if (!Node::init()) return false;
    _text = text;
    return setTTF(fontFile, fontSize);
}

bool Label::initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize) {
    if (!Node::init()) return false;
    _text = text;
    // The size has to be stored first, because setSystemFontName() lays the text out at once with
    // the size it finds.
    _fontSize = fontSize;
    setSystemFontName(fontName);
    return currentFont() != nullptr;
}

bool Label::setTTF(const std::string& fontFile, float fontSize) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    // Opening the font before a field is touched leaves the label as it was on failure;
    // currentFont() later finds this same face in the cache.
    if (FontCache::getInstance()->getFont(path, 0, pixelSize(fontSize)) == nullptr) return false;
    _fontPath = path;
    _useSystemFont = false;
    _fontSize = fontSize;
    updateLayout();
    return true;
}

void Label::setSystemFontName(const std::string& fontName) {
    _systemFontName = fontName;
    _useSystemFont = true;
    updateLayout();
}

void Label::setSystemFontBold(bool bold) {
    if (bold == _systemFontBold) return;
    _systemFontBold = bold;
    if (_useSystemFont) updateLayout();
}

void Label::setFontSize(float fontSize) {
    if (fontSize == _fontSize) return;
    _fontSize = fontSize;
    updateLayout();
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    updateLayout();
}

void Label::setDimensions(const Size& dimensions) {
    if (dimensions == _dimensions) return;
    _dimensions = dimensions;
    updateLayout();
}

void Label::setHorizontalAlignment(HAlignment alignment) {
    if (alignment == _hAlignment) return;
    _hAlignment = alignment;
    _textureDirty = true;
}

void Label::setVerticalAlignment(VAlignment alignment) {
    if (alignment == _vAlignment) return;
    _vAlignment = alignment;
    _textureDirty = true;
}

void Label::setLineSpacing(float spacing) {
    if (spacing == _lineSpacing) return;
    _lineSpacing = spacing;
    updateLayout();
}

void Label::setTextColor(const Color4B& color) {
    if (color == _textColor) return;
    _textColor = color;
    // This colour is painted into the texture, unlike the node's own colour, which draw() applies
    // to the finished picture.
    _textureDirty = true;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    _shadowEnabled = true;
    _shadowColor = color;
    _shadowOffset = offset;
    _shadowBlur = blurRadius;
    _textureDirty = true;
}

void Label::disableShadow() {
    if (!_shadowEnabled) return;
    _shadowEnabled = false;
    _textureDirty = true;
}

TTF_Font* Label::currentFont() const {
    return FontCache::getInstance()->getFont(_facePath, _faceIndex, pixelSize(_fontSize));
}

float Label::textHeight() const {
    // Besides giving 0 for no lines, this keeps the unsigned size() - 1 below from wrapping round.
    if (_lines.empty()) return 0;
    // Three lines of height 20 with spacing 5 give 60 + 10 = 70; spacing -40 gives 60 - 80 = -20,
    // which is raised to 0.
    float height = static_cast<float>(_lines.size()) * _lineHeight + static_cast<float>(_lines.size() - 1) * _lineSpacing;
    return std::max(0.0f, height);
}

void Label::updateLayout() {
    _textureDirty = true;
    // The system face depends on the text as well as the name, so a new string may bring another
    // font file and line height.
    if (_useSystemFont) {
        std::optional<SystemFont::Face> face = SystemFont::faceFor(_systemFontName, _text, _systemFontBold);
        _facePath = face ? face->path : std::string();
        _faceIndex = face ? face->index : 0;
    } else {
        _facePath = _fontPath;
        _faceIndex = 0;
    }
    TTF_Font* font = currentFont();
    if (font == nullptr) {
        _lines.clear();
        _lineHeight = 0;
        setContentSize(_dimensions);
        return;
    }
    _lineHeight = TTF_FontLineSkip(font);
    // 0 stands for no wrapping, so a positive width under one pixel, such as 0.5, is raised to 1
    // rather than truncated to 0 and taken as unlimited.
    int wrapWidth = _dimensions.width > 0 ? std::max(1, static_cast<int>(_dimensions.width)) : 0;
    _lines = detail::breakLines(font, detail::withStandInGlyphs(font, _text), wrapWidth);
    int widest = 0;
    for (const detail::TextLine& line : _lines) widest = std::max(widest, line.width);
    setContentSize(Size(_dimensions.width > 0 ? _dimensions.width : static_cast<float>(widest),
                        _dimensions.height > 0 ? _dimensions.height : textHeight()));
}

Texture2D* Label::getTexture() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    bool rendererGone = _texture && _texture->getRenderer() == nullptr;
    // A render that produced nothing also clears the dirty flag, so it is not repeated on each
    // draw; a different renderer, including the first to appear after null, does start a new try.
    if (_textureDirty || rendererGone || renderer != _renderedOn) renderTexture();
    return _texture.get();
}

void Label::renderTexture() {
    _textureDirty = false;
    _renderedOn = Director::getInstance()->getRenderer();
    // The old picture goes first, so the early returns below leave null instead of outdated text.
    _texture.reset();
    TTF_Font* font = currentFont();
    if (font == nullptr || _renderedOn == nullptr) return;

    const Size& box = getContentSize();
    int boxWidth = static_cast<int>(std::ceil(box.width));
    int boxHeight = static_cast<int>(std::ceil(box.height));
    detail::TextRaster raster(boxWidth, boxHeight);
    float top = alignedStart(static_cast<float>(boxHeight), textHeight(), _vAlignment == VAlignment::kCenter,
                             _vAlignment == VAlignment::kBottom);
    for (size_t i = 0; i < _lines.size(); ++i) {
        float left = alignedStart(static_cast<float>(boxWidth), static_cast<float>(_lines[i].width),
                                  _hAlignment == HAlignment::kCenter, _hAlignment == HAlignment::kRight);
        float y = top + static_cast<float>(i) * (static_cast<float>(_lineHeight) + _lineSpacing);
        raster.addLine(font, _lines[i].text, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(y)));
    }
    if (_shadowEnabled) {
        // The raster counts y downwards; the offset is given upwards.
        raster.setShadow(_shadowColor, static_cast<int>(std::lround(_shadowOffset.width)),
                         -static_cast<int>(std::lround(_shadowOffset.height)), _shadowBlur);
    }
    Image picture;
    if (!raster.paint(_textColor, picture)) return;
    // The picture may reach past the box, so its corner can lie off the content's origin. For a
    // height of 40.5 the box is 41 pixels; with 3 pixels of overhang below, the origin's y is 40.5
    // - 44 = -3.5, and the box's top, 44 pixels up, lands on 40.5.
    _texture = Texture2D::createWithImage(&picture);
    // The box in the picture keeps its top edge on the content's top edge.
    _textureOrigin = Vec2(-static_cast<float>(raster.overhangLeft()),
                          box.height - static_cast<float>(boxHeight + raster.overhangBottom()));
}

void Label::draw(Renderer& renderer, const AffineTransform& transform) {
    Texture2D* texture = getTexture();
    if (texture == nullptr) return;
    Size size = texture->getContentSize();
    renderer.drawTexturedQuad(texture, Rect(Vec2(), size), Rect(_textureOrigin, size), transform,
                              Color4B(getDisplayedColor(), getDisplayedOpacity()), false, false);
}

}  // namespace eng
