/*
 * Turns quads into vertices and indices, collects them while the SDL texture stays the same, and
 * hands each batch to SDL_RenderGeometry. appendQuad fills the batch and flush empties it; clears,
 * clip changes and target switches flush first, so that quads already queued are drawn under the
 * state they were queued with. The last entry of _targets is the surface in use, and bindTarget
 * brings SDL and _targetHeight in line with it. World y runs upwards and SDL y downwards, so
 * vertices and clips are flipped against _targetHeight.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace eng {

// A surface being drawn into (the window when texture is null) and its stack of clip rectangles.
struct Renderer::TargetLevel {
    RefPtr<Texture2D> texture;
    // Each entry is already cut to the one before it, so the last alone is the effective clip.
    std::vector<SDL_Rect> clips;
};

namespace {

constexpr float kMaxTileSpan = 256;

float clampUnit(float value) { return std::min(1.0f, std::max(0.0f, value)); }

SDL_Color sdlColor(const Color4B& color) { return SDL_Color{color.r, color.g, color.b, color.a}; }

}  // namespace

void Renderer::applyCreationHints() { SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1"); }

Renderer::Renderer(SDL_Renderer* sdlRenderer) : _sdl(sdlRenderer) {
    // This level stands for the window. popTarget refuses to remove it, which keeps
    // _targets.back() valid.
    _targets.push_back(TargetLevel{});
    _targetHeight = getTargetSize().height;
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
}

// Detaching calls back into releaseBatchOf, which may still draw the pending batch. Afterwards
// each texture's renderer pointer is null, so its own destructor no longer reaches this object.
Renderer::~Renderer() {
    std::vector<Texture2D*> textures(_liveTextures.begin(), _liveTextures.end());
    for (Texture2D* texture : textures) texture->detachFromRenderer();
}

Size Renderer::getTargetSize() const {
    if (Texture2D* texture = _targets.back().texture.get()) {
        return Size(static_cast<float>(texture->getWidth()), static_cast<float>(texture->getHeight()));
    }
    int width = 0;
    int height = 0;
    // A window scaled to a fixed logical size draws in logical pixels.
    SDL_RenderGetLogicalSize(_sdl, &width, &height);
    // SDL reports 0 by 0 when no logical size is set; the real output size counts then.
    if (width == 0 || height == 0) SDL_GetRendererOutputSize(_sdl, &width, &height);
    return Size(static_cast<float>(width), static_cast<float>(height));
}

void Renderer::beginFrame(const Color4B& clearColor) {
    // Leftover quads go to the target that is still bound, and their draw call is not counted in
    // the new frame. Resetting the stack then drops clips and targets that were left unpopped.
    flush();
    _targets.clear();
    _targets.push_back(TargetLevel{});
    bindTarget(_targets.back());
    _drawCalls = 0;
    clear(clearColor);
}

void Renderer::clear(const Color4B& color) {
    flush();
    SDL_SetRenderDrawColor(_sdl, color.r, color.g, color.b, color.a);
    SDL_RenderClear(_sdl);
}

void Renderer::drawTexturedQuad(Texture2D* texture, const Rect& region, const Rect& area,
                                const AffineTransform& world, const Color4B& color, bool flipX, bool flipY) {
    if (texture == nullptr || texture->getSdlTexture() == nullptr) return;
    float width = static_cast<float>(texture->getWidth());
    float height = static_cast<float>(texture->getHeight());
    // A region from x 32 to 96 in a texture 128 wide gives u 0.25 and 0.75. A region reaching past
    // the texture is cut to its edge, but the drawn area keeps its size.
    float u[2] = {clampUnit(region.getMinX() / width), clampUnit(region.getMaxX() / width)};
    // v[0] belongs to the bottom edge of the area: the region's lower row in the picture.
    float v[2] = {clampUnit(region.getMaxY() / height), clampUnit(region.getMinY() / height)};
    if (flipX) std::swap(u[0], u[1]);
    if (flipY) std::swap(v[0], v[1]);
    appendQuad(texture->getSdlTexture(), area, world, color, u, v);
}

void Renderer::drawSolidQuad(const Rect& area, const AffineTransform& world, const Color4B& color) {
    // The null texture is a batch key like any other, so consecutive solid quads share one draw
    // call.
    appendQuad(nullptr, area, world, color, {0, 0}, {0, 0});
}

void Renderer::appendQuad(SDL_Texture* texture, const Rect& area, const AffineTransform& world,
                          const Color4B& color, const float (&u)[2], const float (&v)[2]) {
    // A batch has a single texture. Drawing the pending quads before switching also keeps the
    // order in which they were added.
    if (texture != _batchTexture) {
        flush();
        _batchTexture = texture;
    }
    // SDL 2.26's software renderer draws upright quads as copies, but its triangle filler overflows (and
    // reads outside the texture) on large triangles, so turned, skewed or mirrored quads go as a grid of tiles.
    int columns = 1;
    int rows = 1;
    bool upright = world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0;
    if (!upright) {
        Rect box = world.apply(area);
        // The counts come from the world bounding box: 600 by 200 gives ceil(2.34) = 3 columns and
        // 1 row. The minimum of 1 keeps the divisions below valid for an empty area.
        columns = std::max(1, static_cast<int>(std::ceil(box.size.width / kMaxTileSpan)));
        rows = std::max(1, static_cast<int>(std::ceil(box.size.height / kMaxTileSpan)));
    }
    SDL_Color vertexColor = sdlColor(color);
    int first = static_cast<int>(_vertices.size());
    // Rows of vertices from the bottom edge up; SDL's y runs down from the target's top.
    for (int row = 0; row <= rows; ++row) {
        float fy = static_cast<float>(row) / rows;
        for (int column = 0; column <= columns; ++column) {
            float fx = static_cast<float>(column) / columns;
            Vec2 p = world.apply(Vec2(area.getMinX() + fx * area.size.width, area.getMinY() + fy * area.size.height));
            // SDL copies an upright quad to the whole pixels its own rounding picks, so two quads meeting
            // between pixels can leave a gap: their shared edge goes to the nearest whole pixel for both.
            if (upright) p = Vec2(std::round(p.x), std::round(p.y));
            SDL_FPoint uv{u[0] + (u[1] - u[0]) * fx, v[0] + (v[1] - v[0]) * fy};
            // On a target 480 high, a point at world y 100 lands at SDL y 380.
            _vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, _targetHeight - p.y}, vertexColor, uv});
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Indices count from the start of the whole batch, hence the offset. A single tile
            // starting at vertex 4 has 4 and 5 below, 6 and 7 above, and becomes the triangles 4 5
            // 6 and 6 5 7. Neighbouring tiles share their edge vertices.
            int bottomLeft = first + row * (columns + 1) + column;
            int topLeft = bottomLeft + columns + 1;
            for (int corner : {bottomLeft, bottomLeft + 1, topLeft, topLeft, bottomLeft + 1, topLeft + 1}) {
                _indices.push_back(corner);
            }
        }
    }
}

// _batchTexture stays set as the key for the next quad; releaseBatchOf clears it before that
// texture is destroyed.
void Renderer::flush() {
    if (_indices.empty()) return;
    SDL_RenderGeometry(_sdl, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
    ++_drawCalls;
    _vertices.clear();
    _indices.clear();
}

void Renderer::releaseBatchOf(SDL_Texture* texture) {
    if (texture != _batchTexture) return;
    flush();
    _batchTexture = nullptr;
}

void Renderer::pushClip(const Rect& worldRect) {
    flush();
    // The edges are rounded rather than the size, so clips that share an edge meet on the same
    // pixel. With a target 480 high, world y 100 to 150 becomes top 330 and height 50.
    int left = static_cast<int>(std::lround(worldRect.getMinX()));
    int right = static_cast<int>(std::lround(worldRect.getMaxX()));
    int top = static_cast<int>(std::lround(_targetHeight - worldRect.getMaxY()));
    int bottom = static_cast<int>(std::lround(_targetHeight - worldRect.getMinY()));
    SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    std::vector<SDL_Rect>& clips = _targets.back().clips;
    // Without any overlap an empty rectangle is still pushed, so the matching popClip removes the
    // right entry.
    if (!clips.empty() && !SDL_IntersectRect(&clips.back(), &clip, &clip)) clip = SDL_Rect{0, 0, 0, 0};
    clips.push_back(clip);
    applyClip(_targets.back());
}

void Renderer::popClip() {
    std::vector<SDL_Rect>& clips = _targets.back().clips;
    if (clips.empty()) return;
    flush();
    clips.pop_back();
    applyClip(_targets.back());
}

bool Renderer::pushTarget(Texture2D* target) {
    // A refusal leaves the stack as it was, so popTarget must follow only a call that returned
    // true.
    if (target == nullptr || !target->isRenderTarget() || target->getSdlTexture() == nullptr) return false;
    flush();
    // The new level starts without clips; those of the level below come back when it is popped.
    _targets.push_back(TargetLevel{target, {}});
    bindTarget(_targets.back());
    return true;
}

void Renderer::popTarget() {
    if (_targets.size() < 2) return;
    flush();
    _targets.pop_back();
    bindTarget(_targets.back());
}

// rgbaOut must hold width x height x 4 bytes, as rows are packed without padding.
bool Renderer::readPixels(Texture2D* source, int x, int y, int width, int height, uint8_t* rgbaOut) {
    if (rgbaOut == nullptr || width <= 0 || height <= 0) return false;
    if (source != nullptr && (!source->isRenderTarget() || source->getSdlTexture() == nullptr)) return false;
    flush();
    const TargetLevel& current = _targets.back();
    bool switchTarget = source != current.texture.get();
    // Only SDL's binding changes for the read, not the stack; bindTarget puts back the current
    // target together with its clip.
    if (switchTarget) SDL_SetRenderTarget(_sdl, source != nullptr ? source->getSdlTexture() : nullptr);
    SDL_Rect rect{x, y, width, height};
    bool ok = SDL_RenderReadPixels(_sdl, &rect, SDL_PIXELFORMAT_RGBA32, rgbaOut, width * 4) == 0;
    if (switchTarget) bindTarget(current);
    return ok;
}

void Renderer::recreateTextures() {
    // Pending quads are dropped, not flushed, so that reloading a texture does not draw with its
    // old SDL side.
    _vertices.clear();
    _indices.clear();
    _batchTexture = nullptr;
    std::vector<Texture2D*> textures(_liveTextures.begin(), _liveTextures.end());
    for (Texture2D* texture : textures) texture->reload();
    // A render target has a new SDL texture after reloading, so the current level is bound again.
    bindTarget(_targets.back());
}

void Renderer::bindTarget(const TargetLevel& level) {
    Texture2D* texture = level.texture.get();
    SDL_SetRenderTarget(_sdl, texture != nullptr ? texture->getSdlTexture() : nullptr);
    // getTargetSize measures the last entry of _targets, so level has to be that entry.
    _targetHeight = getTargetSize().height;
    applyClip(level);
}

void Renderer::applyClip(const TargetLevel& level) {
    SDL_RenderSetClipRect(_sdl, level.clips.empty() ? nullptr : &level.clips.back());
}

}  // namespace eng
