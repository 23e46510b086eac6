#pragma once
// Whether the device is online, and blocking downloads of pictures and spreadsheets.
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "engine/base/Ref.h"

namespace eng {
class Image;
}  // namespace eng

class TARVO_OdsReader;

// The downloads block the calling thread (the house-ads workers, never the main thread) and touch nothing
// of the main thread's: what they report reaches the bridge through the main-thread queue. A transfer that
// fails, answers anything but 2xx, passes a limit below or runs out of memory gives an empty result. Only
// http and https addresses are fetched.
class TARVO_Network : public eng::Ref {
public:
    // The one instance, created on first use and kept for the whole run.
    static TARVO_Network* sharedInstance();

    // True when the platform reports a network connection (main thread).
    bool checkConnection();
    // A new image (the caller releases it) of the downloaded PNG or JPEG; it holds no picture on failure.
    eng::Image* loadImageFromURL(const char* url);
    // A new reader (the caller deletes it) of the downloaded spreadsheet; without tables on failure.
    TARVO_OdsReader* loadFileODSFromURL(const char* url);

    // Limits of later downloads (tests make them small). A body past maxBytes ends like running out of
    // memory and is reported.
    struct Limits {
        size_t maxBytes = size_t{16} << 20;
        // Width x height of a downloaded picture, checked before it is decoded.
        uint64_t maxPixels = uint64_t{4096} * 4096;
        // What a spreadsheet's content may unpack to.
        size_t maxUnpackedBytes = size_t{16} << 20;
        std::chrono::seconds connectTimeout{10};
        // The time a transfer may go without data, and the time the whole transfer may take.
        std::chrono::seconds stallTimeout{30};
        std::chrono::seconds deadline{120};
    };
    // Set before the workers start; they read the limits while they run.
    void setLimits(const Limits& limits) { _limits = limits; }

private:
    Limits _limits;
};
