#pragma once
// Whether the device is online, and blocking downloads of pictures and spreadsheets.
#include <chrono>
#include <cstddef>

#include "engine/base/Ref.h"

namespace eng {
class Image;
}  // namespace eng

class TARVO_OdsReader;

// The downloads block the calling thread (the house-ads workers, never the main thread). A transfer that
// fails, answers an HTTP error, cannot connect in time or stalls gives an empty result. Only http and
// https addresses are fetched.
class TARVO_Network : public eng::Ref {
public:
    // The one instance, created on first use and kept for the whole run.
    static TARVO_Network* sharedInstance();

    // True when the platform reports a network connection.
    bool checkConnection();
    // A new image (the caller releases it) of the downloaded picture; it holds no picture on failure.
    eng::Image* loadImageFromURL(const char* url);
    // A new reader (the caller deletes it) of the downloaded spreadsheet; without tables on failure.
    TARVO_OdsReader* loadFileODSFromURL(const char* url);

    // Limits of later downloads (tests make them small): the largest body kept, a bigger one ends like
    // running out of memory; the time to connect; the time a transfer may go without data.
    struct Limits {
        size_t maxBytes = size_t{256} << 20;
        std::chrono::seconds connectTimeout{10};
        std::chrono::seconds stallTimeout{30};
    };
    void setLimits(const Limits& limits) { _limits = limits; }

private:
    Limits _limits;
};
