#pragma once
// Reads pictures into the texture cache ahead of their use: a worker thread decodes them and the main thread
// uploads them a band of rows at a time within a budget per frame, so that no frame waits long for a picture.
#include <chrono>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/PictureRequest.h"
#include "engine/render/Texture2D.h"

namespace eng {

class Image;

class TexturePreloader {
public:
    static TexturePreloader& shared();

    // Main thread: decodes on a worker thread the pictures that are neither cached nor on their way.
    void preload(const std::vector<PictureRequest>& pictures);
    // Main thread, once a frame: uploads decoded pictures for about `budget` (one band at least), caching each
    // one finished.
    void update(std::chrono::steady_clock::duration budget);
    // Main thread: the picture of the full path, when decoded and waiting, uploaded whole now and cached;
    // null when it is not waiting.
    Texture2D* finishNow(const std::string& fullPath);
    // Drops every picture on its way or waiting; what a worker still brings is dropped as it comes.
    void forget();
    // Pictures sent to the worker or waiting for their upload.
    size_t getPendingCount() const { return _onTheWay.size() + _decoded.size(); }
    // Pictures decoded and waiting for their upload.
    size_t getWaitingCount() const { return _decoded.size(); }

private:
    struct Decoded {
        std::string path;
        Size drawnSize;
        std::shared_ptr<Image> image;
        RefPtr<Texture2D> texture;
        int rowsUploaded = 0;
    };

    TexturePreloader() = default;
    void arrived(unsigned generation, const std::string& path, const Size& drawnSize, std::shared_ptr<Image> image);
    // Uploads the next band of rows; true once the whole picture is up and cached (or given up).
    bool uploadBand(Decoded& picture, int rows);

    // Raised by forget, so that the pictures of workers started before it are not taken.
    unsigned _generation = 0;
    std::set<std::string> _onTheWay;
    std::deque<Decoded> _decoded;
};

}  // namespace eng
