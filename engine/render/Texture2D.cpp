#include "engine/render/Texture2D.h"

#include <SDL.h>

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/time/Director.h"

namespace eng {

Texture2D* Texture2D::createWithImageFile(const std::string& fileName) {
    auto* texture = new Texture2D();
    return autoreleaseIfInitialised(texture, texture->initWithImageFile(fileName));
}

Texture2D* Texture2D::createWithImage(const Image* image) {
    auto* texture = new Texture2D();
    return autoreleaseIfInitialised(texture, texture->initWithImage(image));
}

Texture2D* Texture2D::createRenderTarget(int width, int height) {
    auto* texture = new Texture2D();
    return autoreleaseIfInitialised(texture, texture->initRenderTarget(width, height));
}

Texture2D::Texture2D() : _renderer(Director::getInstance()->getRenderer()) {
    if (_renderer) _renderer->registerTexture(this);
}

Texture2D::~Texture2D() {
    destroySdlTexture();
    if (_renderer) _renderer->unregisterTexture(this);
}

bool Texture2D::initWithImageFile(const std::string& fileName) {
    _filePath = FileUtils::getInstance()->fullPathForFilename(fileName);
    return !_filePath.empty() && reload();
}

bool Texture2D::initWithImage(const Image* image) {
    if (image == nullptr || image->isEmpty()) return false;
    _keptPixels.assign(image->getData(), image->getData() + image->getDataLen());
    _width = image->getWidth();
    _height = image->getHeight();
    _hasAlpha = image->hasAlpha();
    return reload();
}

bool Texture2D::initRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    _renderTarget = true;
    _width = width;
    _height = height;
    _hasAlpha = true;
    return reload();
}

bool Texture2D::reload() {
    destroySdlTexture();
    if (_renderer == nullptr) return false;
    if (_renderTarget) {
        createTarget();
    } else if (!_filePath.empty()) {
        Image image;
        if (image.initWithImageFile(_filePath)) {
            upload(image.getData(), image.getWidth(), image.getHeight(), image.hasAlpha());
        }
    } else {
        upload(_keptPixels.data(), _width, _height, _hasAlpha);
    }
    return _texture != nullptr;
}

void Texture2D::upload(const uint8_t* pixels, int width, int height, bool hasAlpha) {
    int bytesPerPixel = hasAlpha ? 4 : 3;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels), width, height, bytesPerPixel * 8,
                                           width * bytesPerPixel, hasAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) return;
    _texture = SDL_CreateTextureFromSurface(_renderer->getSdlRenderer(), surface);
    SDL_FreeSurface(surface);
    if (_texture == nullptr) return;
    _width = width;
    _height = height;
    _hasAlpha = hasAlpha;
    // Without blending SDL ignores the alpha channel.
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
}

void Texture2D::createTarget() {
    SDL_Renderer* sdl = _renderer->getSdlRenderer();
    _texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, _width, _height);
    if (_texture == nullptr) return;
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
    if (!_renderer->pushTarget(this)) return;
    _renderer->clear(Color4B(0, 0, 0, 0));
    _renderer->popTarget();
}

void Texture2D::destroySdlTexture() {
    if (_texture == nullptr) return;
    if (_renderer) _renderer->releaseBatchOf(_texture);
    SDL_DestroyTexture(_texture);
    _texture = nullptr;
}

void Texture2D::detachFromRenderer() {
    destroySdlTexture();
    _renderer = nullptr;
}

}  // namespace eng
