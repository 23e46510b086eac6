#include "engine/render/TexturePreloader.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "engine/base/Create.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/time/MainThreadQueue.h"

namespace eng {

namespace {

// Half a megabyte of RGBA a band: small enough for a frame, large enough to keep the calls few.
constexpr int kBandPixels = 128 * 1024;

int rowsPerBand(int width) { return std::max(1, kBandPixels / std::max(width, 1)); }

}  // namespace

TexturePreloader& TexturePreloader::shared() {
    static TexturePreloader instance;
    return instance;
}

std::unique_ptr<Image> TexturePreloader::decodeFile(const PictureRequest& picture) {
    auto image = std::make_unique<Image>();
    if (!image->initWithImageFile(picture.fileName, static_cast<int>(std::ceil(picture.drawnSize.width)),
                                  static_cast<int>(std::ceil(picture.drawnSize.height)))) {
        return nullptr;
    }
    return image;
}

TexturePreloader::TexturePreloader(Decode decode) : _decode(std::move(decode)) {}

TexturePreloader::~TexturePreloader() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _jobQueued.notify_all();
    if (_worker.joinable()) _worker.join();
}

void TexturePreloader::preload(const std::vector<PictureRequest>& pictures) {
    std::vector<Job> wanted;
    for (const PictureRequest& picture : pictures) {
        std::string path = FileUtils::getInstance()->fullPathForFilename(picture.fileName);
        if (path.empty()) continue;
        if (!picture.pixels && TextureCache::getInstance()->getTextureForKey(path) != nullptr) continue;
        const bool waiting =
            picture.pixels
                ? std::any_of(_pixels.begin(), _pixels.end(), [&](const Arrival& a) { return a.picture.fileName == path; })
                : std::any_of(_decoded.begin(), _decoded.end(), [&](const Decoded& d) { return d.path == path; });
        if (waiting || !_onTheWay.insert({path, picture.pixels}).second) continue;
        wanted.push_back({{path, picture.drawnSize, picture.pixels}, 0});
    }
    if (wanted.empty()) return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        for (Job& job : wanted) {
            job.generation = _generation;
            _jobs.push_back(std::move(job));
        }
    }
    _jobQueued.notify_one();
    // Started on first use, so that a process that reads nothing ahead runs no worker.
    if (!_worker.joinable()) _worker = std::thread(&TexturePreloader::work, this);
}

// The worker reads and decodes only; the main thread takes what it made in its next frame.
void TexturePreloader::work() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _jobQueued.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_stopping) return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _inHand = {job.picture.fileName, job.picture.pixels};
        lock.unlock();
        std::unique_ptr<Image> image;
        try {
            image = _decode(job.picture);
        } catch (const std::bad_alloc&) {
            // The main thread reads it on the spot when it is asked for.
        }
        lock.lock();
        _inHand = {};
        if (job.generation == _generation)
            _arrivals.push_back({std::move(job.picture), std::move(image)});
        _jobDone.notify_all();
        lock.unlock();
        // A picture read ahead shows nothing until a page takes it; the frame only has to take it.
        MainThreadQueue::shared().wakeMainLoop();
        lock.lock();
    }
}

void TexturePreloader::forget() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        ++_generation;
        _jobs.clear();
        _arrivals.clear();
    }
    _onTheWay.clear();
    _decoded.clear();
    _pixels.clear();
}

void TexturePreloader::takeArrivals() {
    std::vector<Arrival> arrivals;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        arrivals.swap(_arrivals);
    }
    for (Arrival& arrival : arrivals) {
        const PictureRequest& picture = arrival.picture;
        _onTheWay.erase({picture.fileName, picture.pixels});
        if (arrival.image == nullptr) continue;
        if (picture.pixels) {
            _pixels.push_back(std::move(arrival));
        } else if (TextureCache::getInstance()->getTextureForKey(picture.fileName) == nullptr) {
            // (One cached meanwhile was asked for and read on the spot.)
            _decoded.push_back({picture.fileName, picture.drawnSize, std::move(arrival.image), nullptr, 0});
        }
    }
}

void TexturePreloader::update(std::chrono::steady_clock::duration budget) {
    takeArrivals();
    // At least one band a frame, however slow the frame.
    const auto end = std::chrono::steady_clock::now() + budget;
    do {
        if (_decoded.empty()) return;
        Decoded& picture = _decoded.front();
        if (uploadBand(picture, rowsPerBand(picture.image->getWidth()))) _decoded.pop_front();
    } while (std::chrono::steady_clock::now() < end);
}

void TexturePreloader::finishOnTheWorker(const Key& key) {
    if (_onTheWay.count(key) != 0) {
        std::unique_lock<std::mutex> lock(_mutex);
        auto queued = std::find_if(_jobs.begin(), _jobs.end(), [&](const Job& job) {
            return job.picture.fileName == key.first && job.picture.pixels == key.second;
        });
        if (queued != _jobs.end()) {
            // Not begun: the caller reads it at once rather than after the pictures before it.
            _jobs.erase(queued);
            lock.unlock();
            _onTheWay.erase(key);
            return;
        }
        // Half read on the worker: the rest of it takes less than reading it again here.
        _jobDone.wait(lock, [&] { return _inHand != key; });
    }
    takeArrivals();
}

Texture2D* TexturePreloader::finishNow(const std::string& fullPath) {
    finishOnTheWorker({fullPath, false});
    auto found =
        std::find_if(_decoded.begin(), _decoded.end(), [&](const Decoded& d) { return d.path == fullPath; });
    if (found == _decoded.end()) return nullptr;
    Decoded picture = std::move(*found);
    _decoded.erase(found);
    uploadBand(picture, picture.image->getHeight());
    return TextureCache::getInstance()->getTextureForKey(fullPath);
}

RefPtr<Image> TexturePreloader::takePixels(const std::string& fullPath) {
    finishOnTheWorker({fullPath, true});
    auto found = std::find_if(_pixels.begin(), _pixels.end(),
                              [&](const Arrival& a) { return a.picture.fileName == fullPath; });
    if (found == _pixels.end()) return nullptr;
    // The worker's image had no owner but its pointer: the pool takes the one it was born with.
    RefPtr<Image> image(autoreleased(found->image.release()));
    _pixels.erase(found);
    return image;
}

bool TexturePreloader::uploadBand(Decoded& picture, int rows) {
    TextureCache* cache = TextureCache::getInstance();
    if (cache->getTextureForKey(picture.path) != nullptr) return true;
    const Image& image = *picture.image;
    if (!picture.texture) {
        picture.texture = Texture2D::createForDecodedFile(picture.path, picture.drawnSize, image);
        if (!picture.texture) return true;
    }
    const int count = std::min(rows, image.getHeight() - picture.rowsUploaded);
    if (!picture.texture->uploadRows(image, picture.rowsUploaded, count)) return true;
    picture.rowsUploaded += count;
    if (picture.rowsUploaded < image.getHeight()) return false;
    cache->addTexture(picture.texture.get(), picture.path);
    return true;
}

}  // namespace eng
