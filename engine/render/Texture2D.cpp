/*
 * Ties an SDL texture to the source it can be rebuilt from: a file path with a drawn size, a kept
 * copy of pixels, or the render-target flag. Most inits note their source and then call reload,
 * which chooses its branch from those fields, so they must be set first. Textures meant for
 * uploading in bands only get their storage here and are filled through uploadRows. Without a
 * renderer there is no SDL side, and reload fails.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/time/Director.h"

namespace eng {

namespace {

// Rows are packed without padding: 100 pixels take 400 bytes with alpha and 300 without.
int rowBytes(int width, bool hasAlpha) { return width * (hasAlpha ? 4 : 3); }

}  // namespace

Texture2D* Texture2D::createWithImageFile(const std::string& fileName, const Size& drawnSize) {
    auto* texture = new Texture2D();
    return autoreleaseIfInitialised(texture, texture->initWithImageFile(fileName, drawnSize));
}

Texture2D* Texture2D::createForDecodedFile(const std::string& fullPath, const Size& drawnSize, const Image& decoded) {
    auto* texture = new Texture2D();
    return autoreleaseIfInitialised(texture, texture->initForDecodedFile(fullPath, drawnSize, decoded));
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

bool Texture2D::initWithImageFile(const std::string& fileName, const Size& drawnSize) {
    _filePath = FileUtils::getInstance()->fullPathForFilename(fileName);
    _drawnSize = drawnSize;
    // An empty path must not reach reload, which would read it as "not from a file" and turn to
    // the kept pixels.
    return !_filePath.empty() && reload();
}

bool Texture2D::initWithImage(const Image* image) {
    if (image == nullptr || image->isEmpty()) return false;
    // The copy makes the texture independent of the image; reload uploads from it now and after a
    // reset, using the size and alpha noted below.
    _keptPixels.assign(image->getData(), image->getData() + image->getDataLen());
    _width = image->getWidth();
    _height = image->getHeight();
    _hasAlpha = image->hasAlpha();
    return reload();
}

bool Texture2D::initForDecodedFile(const std::string& fullPath, const Size& drawnSize, const Image& decoded) {
    // This path skips reload and its renderer test, and createStatic uses the renderer unchecked.
    if (decoded.isEmpty() || _renderer == nullptr) return false;
    _filePath = fullPath;
    _drawnSize = drawnSize;
    createStatic(decoded.getWidth(), decoded.getHeight(), decoded.hasAlpha());
    return _texture != nullptr;
}

bool Texture2D::uploadRows(const Image& decoded, int first, int count) {
    // The band must lie wholly inside the picture: with a height of 100, first 96 and count 8 end
    // at 104 and are refused. Matching size and alpha keep the pitch below true for the image's
    // data.
    if (_texture == nullptr || decoded.getWidth() != _width || decoded.getHeight() != _height ||
        decoded.hasAlpha() != _hasAlpha || first < 0 || count <= 0 || first + count > _height) {
        return false;
    }
    const int pitch = rowBytes(_width, _hasAlpha);
    const SDL_Rect band{0, first, _width, count};
    // SDL expects a pointer to the band's first pixel, not the picture's: at a pitch of 400, row
    // 64 begins at byte 25600.
    return SDL_UpdateTexture(_texture, &band, decoded.getData() + static_cast<size_t>(first) * pitch, pitch) == 0;
}

bool Texture2D::initRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    _renderTarget = true;
    _width = width;
    _height = height;
    _hasAlpha = true;
    return reload();
}

bool Texture2D::updateWithImage(const Image* image) {
    if (_renderTarget || !_filePath.empty() || image == nullptr) return false;
    // Equal dimensions and an equal byte count let the copy below overwrite the kept pixels
    // without resizing them.
    if (image->getWidth() != _width || image->getHeight() != _height || image->hasAlpha() != _hasAlpha ||
        image->getDataLen() != _keptPixels.size()) {
        return false;
    }
    // The kept copy changes before the upload, so a later reload brings the new pixels even when
    // there is no SDL texture now.
    std::memcpy(_keptPixels.data(), image->getData(), _keptPixels.size());
    return _texture != nullptr &&
           SDL_UpdateTexture(_texture, nullptr, _keptPixels.data(), rowBytes(_width, _hasAlpha)) == 0;
}

bool Texture2D::reload() {
    destroySdlTexture();
    if (_renderer == nullptr) return false;
    if (_renderTarget) {
        createTarget();
    } else if (!_filePath.empty()) {
        Image image;
        // Rounding up keeps the decoded picture from falling short of the drawn size: 99.2 asks
        // for 100, while 0 stays 0 and means the picture's own size.
        if (image.initWithImageFile(_filePath, static_cast<int>(std::ceil(_drawnSize.width)),
                                    static_cast<int>(std::ceil(_drawnSize.height)))) {
            upload(image.getData(), image.getWidth(), image.getHeight(), image.hasAlpha());
        }
    } else {
        upload(_keptPixels.data(), _width, _height, _hasAlpha);
    }
    return _texture != nullptr;
}

// Made in the pixels' own format, so updates take them as they are; SDL converts where the renderer
// needs another.
void Texture2D::upload(const uint8_t* pixels, int width, int height, bool hasAlpha) {
    createStatic(width, height, hasAlpha);
    if (_texture != nullptr && SDL_UpdateTexture(_texture, nullptr, pixels, rowBytes(width, hasAlpha)) != 0) {
        // A texture whose upload failed has undefined pixels, so it is dropped and reload reports
        // failure by the null pointer.
        destroySdlTexture();
    }
}

void Texture2D::createStatic(int width, int height, bool hasAlpha) {
    Uint32 format = hasAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    _texture = SDL_CreateTexture(_renderer->getSdlRenderer(), format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (_texture == nullptr) return;
    // Noted only once SDL has made the texture; a file's dimensions become known here, after
    // decoding.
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
    // A new target's pixels are undefined until cleared; zero alpha makes it start out
    // transparent.
    _renderer->clear(Color4B(0, 0, 0, 0));
    _renderer->popTarget();
}

void Texture2D::destroySdlTexture() {
    if (_texture == nullptr) return;
    // The renderer is told while the SDL texture still exists, because the pointer is invalid
    // after the next call.
    if (_renderer) _renderer->releaseBatchOf(_texture);
    SDL_DestroyTexture(_texture);
    _texture = nullptr;
}

void Texture2D::detachFromRenderer() {
    destroySdlTexture();
    // With the pointer cleared, the destructor no longer calls into the renderer, and reload
    // returns false.
    _renderer = nullptr;
}

}  // namespace eng
