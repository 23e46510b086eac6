#pragma once
// A picture uploaded to the director's renderer, able to upload itself again after the graphics device is reset.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Size.h"

struct SDL_Texture;

namespace eng {

class Image;
class Renderer;

class Texture2D : public Ref {
public:
    // The picture of a file found through FileUtils, decoded again from it after a reset; null on failure. The
    // picture is decoded no larger than it takes to cover the drawn size (Image), a zero size meaning its own.
    static Texture2D* createWithImageFile(const std::string& fileName, const Size& drawnSize = Size());
    // A texture of the file at fullPath for its picture decoded at drawnSize, holding no pixels until uploadRows
    // brings them, so a large picture can go up over several frames; after a reset it decodes the file.
    static Texture2D* createForDecodedFile(const std::string& fullPath, const Size& drawnSize, const Image& decoded);
    // The image's pixels, of which the texture keeps a copy for a reset; null on failure.
    static Texture2D* createWithImage(const Image* image);
    // A transparent RGBA8888 texture to draw into; a reset clears it.
    static Texture2D* createRenderTarget(int width, int height);
    ~Texture2D() override;

    // Takes the pixels of an image of the same size and format in place, kept for a reset as well;
    // false for other images and for textures made from a file or as a render target.
    bool updateWithImage(const Image* image);

    // Uploads `count` rows from `first` of the picture a createForDecodedFile texture was made for.
    bool uploadRows(const Image& decoded, int first, int count);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    Size getContentSize() const { return Size(static_cast<float>(_width), static_cast<float>(_height)); }
    bool hasAlpha() const { return _hasAlpha; }
    // Bytes of the decoded picture: width x height x 4 with alpha, x 3 without.
    size_t getDecodedBytes() const { return static_cast<size_t>(_width) * _height * (_hasAlpha ? 4 : 3); }
    bool isRenderTarget() const { return _renderTarget; }
    // The file the texture was made from; empty for other sources.
    const std::string& getFilePath() const { return _filePath; }
    // The renderer the texture lives on; null once that renderer is gone.
    Renderer* getRenderer() const { return _renderer; }
    // The SDL side; null once the renderer is gone or an upload failed.
    SDL_Texture* getSdlTexture() const { return _texture; }

private:
    friend class Renderer;
    Texture2D();
    bool initWithImageFile(const std::string& fileName, const Size& drawnSize);
    bool initWithImage(const Image* image);
    bool initForDecodedFile(const std::string& fullPath, const Size& drawnSize, const Image& decoded);
    bool initRenderTarget(int width, int height);
    // Builds the SDL side again from the texture's source.
    bool reload();
    void upload(const uint8_t* pixels, int width, int height, bool hasAlpha);
    // An SDL texture of the size and format, pixels undefined.
    void createStatic(int width, int height, bool hasAlpha);
    void createTarget();
    void destroySdlTexture();
    void detachFromRenderer();

    Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    int _width = 0;
    int _height = 0;
    bool _hasAlpha = false;
    bool _renderTarget = false;
    std::string _filePath;
    Size _drawnSize;
    std::vector<uint8_t> _keptPixels;
};

}  // namespace eng
