#pragma once
// A parent of many sprites of one texture, drawn together in one batch of quads.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace eng {

class SpriteBatchNode : public Node {
public:
    // The batch of the file's texture; null when the picture cannot be loaded. The capacity callers give is
    // the number of sprites they plan; the batch takes as many as come.
    static SpriteBatchNode* create(const std::string& fileName, size_t capacity = 0);
    // The batch of the texture; null without one.
    static SpriteBatchNode* createWithTexture(Texture2D* texture, size_t capacity = 0);

    bool initWithTexture(Texture2D* texture);

    Texture2D* getTexture() const { return _texture.get(); }

    // Takes only sprites of the batch's texture; any other node is refused and left without a parent.
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    using Node::addChild;

protected:
    SpriteBatchNode() = default;

private:
    bool accepts(Node* child) const;

    RefPtr<Texture2D> _texture;
};

}  // namespace eng
