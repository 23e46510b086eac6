#pragma once
// Draws the scene graph's quads on an SDL_Renderer owned by the host, batching quads of one texture.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color4B.h"
#include "engine/math/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

class Texture2D;

class Renderer {
public:
    // Sets the hints an SDL renderer should be created with (call before SDL_CreateRenderer).
    static void applyCreationHints();

    // Wraps the host's renderer, which must outlive this object.
    explicit Renderer(SDL_Renderer* sdlRenderer);
    // Frees the SDL side of every live texture; they draw nothing afterwards.
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* getSdlRenderer() const { return _sdl; }
    // Pixel size of what is drawn into now: the window or the current render target.
    Size getTargetSize() const;

    // Starts a frame on the window, cleared to the colour, with no clip and no render target.
    void beginFrame(const Color4B& clearColor);
    // Fills the whole current target with the colour, ignoring the clip.
    void clear(const Color4B& color);
    // Draws `area` (node space) showing `region` of the texture (pixels from its top-left corner),
    // placed by the node's world transform and multiplied by the colour; the flips mirror the picture.
    void drawTexturedQuad(Texture2D* texture, const Rect& region, const Rect& area, const AffineTransform& world,
                          const Color4B& color, bool flipX, bool flipY);
    // Draws `area` filled with the colour (alpha blended).
    void drawSolidQuad(const Rect& area, const AffineTransform& world, const Color4B& color);
    // Hands every pending quad to SDL; call before presenting or reading pixels.
    void flush();
    // SDL_RenderGeometry calls made since beginFrame.
    int getDrawCallCount() const { return _drawCalls; }

    // Limits drawing to the world rectangle (within the current clip) until the matching popClip.
    void pushClip(const Rect& worldRect);
    void popClip();

    // Draws into the render-target texture until the matching popTarget; world (0, 0) is its bottom-left.
    bool pushTarget(Texture2D* target);
    void popTarget();

    // Copies the pixels of an SDL rectangle (origin top-left) of the texture, or of the window when null,
    // as RGBA rows top-down; false on failure.
    bool readPixels(Texture2D* source, int x, int y, int width, int height, uint8_t* rgbaOut);

    // After SDL reports a device reset: uploads every live texture again from its file or kept pixels.
    void recreateTextures();

private:
    friend class Texture2D;
    void registerTexture(Texture2D* texture) { _liveTextures.insert(texture); }
    void unregisterTexture(Texture2D* texture) { _liveTextures.erase(texture); }
    // Draws pending quads of an SDL texture about to be destroyed.
    void releaseBatchOf(SDL_Texture* texture);

    struct TargetLevel;
    void bindTarget(const TargetLevel& level);
    void applyClip(const TargetLevel& level);
    void appendQuad(SDL_Texture* texture, const Rect& area, const AffineTransform& world, const Color4B& color,
                    const float (&u)[2], const float (&v)[2]);

    SDL_Renderer* _sdl;
    std::vector<TargetLevel> _targets;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    // Measured when a target is bound: asking SDL for the window's size on every quad costs a backend call.
    float _targetHeight = 0;
    SDL_Texture* _batchTexture = nullptr;
    int _drawCalls = 0;
    std::unordered_set<Texture2D*> _liveTextures;
};

}  // namespace eng
