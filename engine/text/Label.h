#pragma once
// A node, anchored at its centre, that shows text in a TrueType font file or an installed system font, drawn
// into a texture that is made again only when the text or its look changes.
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Color4B.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/text/detail/TextLines.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Label : public Node {
public:
    enum class HAlignment { kLeft, kCenter, kRight };
    enum class VAlignment { kTop, kCenter, kBottom };

    // Text in a font file found through FileUtils, at a size in pixels; null when the font cannot be opened.
    // A dimension of 0 is unlimited: a width wraps the text, a height fixes the box (text beyond it is cut).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), HAlignment hAlignment = HAlignment::kLeft,
                                VAlignment vAlignment = VAlignment::kTop);
    // Text in the installed family (SystemFont::kDefaultName for the default) or the installed font that shows
    // the text's script; null when no font is installed.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size(), HAlignment hAlignment = HAlignment::kLeft,
                                       VAlignment vAlignment = VAlignment::kTop);

    // Sets the text and the font file; false when the font cannot be opened.
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    // Sets the text and the system font; false when no installed font shows it.
    bool initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize);

    // Switches to the font file at the size; false, and nothing changes, when it cannot be opened.
    bool setTTF(const std::string& fontFile, float fontSize);
    // Switches to the installed family (SystemFont::kDefaultName for the default) at the current size.
    void setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return _systemFontName; }
    // Whether the system font is taken in a bold weight (a design drawn in a bold face stays bold there).
    void setSystemFontBold(bool bold);
    bool isSystemFontBold() const { return _systemFontBold; }
    bool isSystemFont() const { return _useSystemFont; }
    void setFontSize(float fontSize);
    float getFontSize() const { return _fontSize; }

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return _dimensions; }
    void setHorizontalAlignment(HAlignment alignment);
    HAlignment getHorizontalAlignment() const { return _hAlignment; }
    void setVerticalAlignment(VAlignment alignment);
    VAlignment getVerticalAlignment() const { return _vAlignment; }
    // Pixels added between lines (negative draws them closer).
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return _lineSpacing; }
    // The glyphs' colour before the node's colour and opacity apply; white by default.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    // A shadow moved by the offset (y up) and blurred over `blurRadius` pixels.
    void enableShadow(const Color4B& color, const Size& offset, int blurRadius);
    void disableShadow();
    bool isShadowEnabled() const { return _shadowEnabled; }

    // The number of lines after wrapping.
    size_t getLineCount() const { return _lines.size(); }
    // The drawn text, made now when out of date; null when there is nothing to show or no renderer.
    Texture2D* getTexture();

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    explicit Label(HAlignment hAlignment = HAlignment::kLeft, VAlignment vAlignment = VAlignment::kTop);

private:
    TTF_Font* currentFont() const;
    // Breaks the lines again and sets the content size; the texture is made on next use.
    void updateLayout();
    float textHeight() const;
    void renderTexture();

    std::string _text;
    std::string _fontPath;
    std::string _systemFontName;
    bool _useSystemFont = false;
    bool _systemFontBold = false;
    float _fontSize = 0;
    Size _dimensions;
    HAlignment _hAlignment;
    VAlignment _vAlignment;
    float _lineSpacing = 0;
    Color4B _textColor{255, 255, 255, 255};
    bool _shadowEnabled = false;
    Color4B _shadowColor;
    Size _shadowOffset;
    int _shadowBlur = 0;

    std::string _facePath;
    int _faceIndex = 0;
    std::vector<detail::TextLine> _lines;
    int _lineHeight = 0;
    RefPtr<Texture2D> _texture;
    Vec2 _textureOrigin;
    bool _textureDirty = true;
    Renderer* _renderedOn = nullptr;
};

}  // namespace eng
