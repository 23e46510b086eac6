/*
 * Groups sprites that share one texture under a single parent: the factories fix the texture at
 * creation, and both addChild overloads pass a child on only when accepts agrees.
 */
#include "engine/widgets/SpriteBatchNode.h"

#include "engine/base/Create.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileName, size_t capacity) {
    return createWithTexture(TextureCache::getInstance()->addImage(fileName), capacity);
}

// The renderer joins consecutive quads of one texture by itself, so nothing is sized up front.
SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, size_t /*capacity*/) {
    auto* batch = new SpriteBatchNode();
    return autoreleaseIfInitialised(batch, batch->initWithTexture(texture));
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture) {
    if (texture == nullptr || !Node::init()) return false;
    _texture = texture;
    return true;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (accepts(child)) Node::addChild(child, localZOrder, tag);
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (accepts(child)) Node::addChild(child, localZOrder, name);
}

// A null child fails the cast and is refused like any other non-sprite. Textures are compared by
// pointer, so an equal picture held in a second texture object does not match.
bool SpriteBatchNode::accepts(Node* child) const {
    auto* sprite = dynamic_cast<Sprite*>(child);
    return sprite != nullptr && sprite->getTexture() == _texture.get();
}

}  // namespace eng
