#pragma once
// A picture stretched to any size as nine pieces: corners keep their size, edges stretch along one axis.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace eng {

class NineSliceSprite : public Node {
public:
    // The middle third of the picture each way stretches; null when the picture cannot be loaded.
    static NineSliceSprite* create(const std::string& fileName);
    // `capInsets` is the stretching centre, in picture pixels from its top-left; an empty or out-of-picture
    // rectangle takes the middle third.
    static NineSliceSprite* create(const std::string& fileName, const Rect& capInsets);

    bool initWithFile(const std::string& fileName, const Rect& capInsets);

    Texture2D* getTexture() const { return _texture.get(); }
    // The stretching centre in use, in picture pixels from the top-left.
    const Rect& getCapInsets() const { return _capInsets; }
    void setCapInsets(const Rect& capInsets);
    // The size drawn, which is the content size; corners shrink evenly when it is smaller than they are.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    NineSliceSprite() = default;

private:
    RefPtr<Texture2D> _texture;
    Rect _capInsets;
};

}  // namespace eng
