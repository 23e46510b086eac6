#pragma once
// The frame benchmarks' two peers on one software canvas: a scene drawn by the engine, and the same quads
// handed straight to SDL_RenderGeometry as a hand-written renderer would send them.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/time/Director.h"

namespace bench_support {

// An RGBA surface of the frame's size with SDL's software renderer, which the director draws with.
struct SoftwareCanvas {
    SoftwareCanvas(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          sdl(SDL_CreateSoftwareRenderer(surface)),
          renderer(sdl) {
        eng::Director::getInstance()->setRenderer(&renderer);
        eng::Director::getInstance()->setWinSize(eng::Size(static_cast<float>(width), static_cast<float>(height)));
    }
    ~SoftwareCanvas() { eng::Director::getInstance()->setRenderer(nullptr); }

    SDL_Surface* surface;
    SDL_Renderer* sdl;
    eng::Renderer renderer;
};

// Quads of one texture drawn one after the other.
struct QuadRun {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// The sprite quads of the tree in drawing order, in SDL's top-down window coordinates.
class DirectQuads {
public:
    DirectQuads(eng::Node* root, int frameHeight) : _frameHeight(static_cast<float>(frameHeight)) {
        collect(root, eng::AffineTransform::identity());
    }
    const std::vector<QuadRun>& runs() const { return _runs; }

private:
    void collect(eng::Node* node, const eng::AffineTransform& parent) {
        if (!node->isVisible()) return;
        const eng::AffineTransform transform = parent * node->getNodeToParentTransform();
        const std::vector<eng::Node*>& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], transform);
        if (auto* sprite = dynamic_cast<eng::Sprite*>(node); sprite != nullptr && sprite->getTexture() != nullptr) {
            addQuad(*sprite, transform);
        }
        for (; i < children.size(); ++i) collect(children[i], transform);
    }
    void addQuad(const eng::Sprite& sprite, const eng::AffineTransform& transform) {
        SDL_Texture* texture = sprite.getTexture()->getSdlTexture();
        if (_runs.empty() || _runs.back().texture != texture) _runs.push_back(QuadRun{texture, {}, {}});
        QuadRun& run = _runs.back();
        const eng::Rect& rect = sprite.getTextureRect();
        const float textureWidth = static_cast<float>(sprite.getTexture()->getWidth());
        const float textureHeight = static_cast<float>(sprite.getTexture()->getHeight());
        const eng::Color3B colour = sprite.getDisplayedColor();
        const SDL_Color tint{colour.r, colour.g, colour.b, sprite.getDisplayedOpacity()};
        const int first = static_cast<int>(run.vertices.size());
        // Bottom-left, bottom-right, top-left, top-right: the order in which SDL's software renderer sees an
        // upright quad as a copy instead of filling two large triangles.
        const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (const auto& corner : corners) {
            const eng::Vec2 at = transform.apply(eng::Vec2(corner[0] * rect.size.width, corner[1] * rect.size.height));
            const float u = (rect.origin.x + corner[0] * rect.size.width) / textureWidth;
            const float v = (rect.origin.y + (1 - corner[1]) * rect.size.height) / textureHeight;
            run.vertices.push_back(SDL_Vertex{SDL_FPoint{at.x, _frameHeight - at.y}, tint, SDL_FPoint{u, v}});
        }
        for (int k : {0, 1, 2, 2, 1, 3}) run.indices.push_back(first + k);
    }

    float _frameHeight;
    std::vector<QuadRun> _runs;
};

// The timed loop of the engine's peer: the scene visited and its quads handed to SDL.
inline void drawWithEngine(benchmark::State& state, SoftwareCanvas& canvas, eng::Node* scene) {
    for (auto _ : state) {
        canvas.renderer.beginFrame(eng::Color4B(0, 0, 0, 255));
        scene->visit(canvas.renderer, eng::AffineTransform::identity());
        canvas.renderer.flush();
        SDL_RenderFlush(canvas.sdl);
    }
}

// The timed loop of the direct peer.
inline void drawDirect(benchmark::State& state, SoftwareCanvas& canvas, const DirectQuads& quads) {
    for (auto _ : state) {
        SDL_SetRenderDrawColor(canvas.sdl, 0, 0, 0, 255);
        SDL_RenderClear(canvas.sdl);
        for (const QuadRun& run : quads.runs()) {
            SDL_RenderGeometry(canvas.sdl, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                               run.indices.data(), static_cast<int>(run.indices.size()));
        }
        SDL_RenderFlush(canvas.sdl);
    }
}

}  // namespace bench_support
