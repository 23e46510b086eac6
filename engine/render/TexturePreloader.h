#pragma once
// Reads pictures into the texture cache ahead of their use: one worker thread decodes them and the main thread
// uploads them a band of rows at a time within a budget per frame, so that no frame waits long for a picture.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/PictureRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"

namespace eng {

class TexturePreloader {
public:
    // What the worker runs for each picture (a full path): its decoded image, or null when it cannot be read.
    using Decode = std::function<std::unique_ptr<Image>(const PictureRequest&)>;

    // The preloader of the process; its worker is stopped and joined when the process ends.
    static TexturePreloader& shared();

    explicit TexturePreloader(Decode decode = decodeFile);
    // Drops what is queued, lets the worker finish the picture in its hands and joins it.
    ~TexturePreloader();
    TexturePreloader(const TexturePreloader&) = delete;
    TexturePreloader& operator=(const TexturePreloader&) = delete;

    // Main thread: has the worker decode, in order, the pictures that are neither cached nor on their way; those
    // asked for as pixels wait for takePixels.
    void preload(const std::vector<PictureRequest>& pictures);
    // Main thread, once a frame: takes what the worker decoded and uploads it for about `budget` (one band at
    // least), caching each picture once whole.
    void update(std::chrono::steady_clock::duration budget);
    // Main thread: the picture of the full path uploaded whole now and cached, when decoded or in the worker's
    // hands (then waited for); null when it is not on its way or only queued (it is then dropped from the queue).
    Texture2D* finishNow(const std::string& fullPath);
    // Main thread: the pixels of the full path read ahead, handed over, found as finishNow finds a picture.
    RefPtr<Image> takePixels(const std::string& fullPath);
    // Main thread: drops every picture queued, in the worker's hands or waiting; nothing of them is taken.
    void forget();
    // Pictures sent to the worker or waiting for their upload (pixels waiting to be taken are not counted).
    size_t getPendingCount() const { return _onTheWay.size() + _decoded.size(); }
    // Pictures decoded and waiting for their upload.
    size_t getWaitingCount() const { return _decoded.size(); }

    // Reads and decodes the file for its drawn size (Image).
    static std::unique_ptr<Image> decodeFile(const PictureRequest& picture);

private:
    struct Job {
        PictureRequest picture;
        unsigned generation = 0;
    };
    struct Arrival {
        PictureRequest picture;
        std::unique_ptr<Image> image;
    };
    struct Decoded {
        std::string path;
        Size drawnSize;
        std::unique_ptr<Image> image;
        RefPtr<Texture2D> texture;
        int rowsUploaded = 0;
    };
    // A picture by its full path and whether it is asked for as pixels.
    using Key = std::pair<std::string, bool>;

    void work();
    // Moves what the worker finished to the pictures waiting for their upload or their reader.
    void takeArrivals();
    // Waits for the picture when it is in the worker's hands, then takes what arrived; when it is only queued
    // it is dropped from the queue.
    void finishOnTheWorker(const Key& key);
    // Uploads the next band of rows; true once the whole picture is up and cached (or given up).
    bool uploadBand(Decoded& picture, int rows);

    const Decode _decode;

    // Shared with the worker, under _mutex.
    std::mutex _mutex;
    std::condition_variable _jobQueued;
    std::condition_variable _jobDone;
    std::deque<Job> _jobs;
    std::vector<Arrival> _arrivals;
    Key _inHand;
    // Raised by forget, so that what the worker has in hand then is not taken.
    unsigned _generation = 0;
    bool _stopping = false;
    std::thread _worker;

    // Main thread only.
    std::set<Key> _onTheWay;
    std::deque<Decoded> _decoded;
    std::vector<Arrival> _pixels;
};

}  // namespace eng
