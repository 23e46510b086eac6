#pragma once
// What the parts of the house-ads manager share: the services they reach, the platform named to the server,
// and the picture downloads of its workers.
#include <string>
#include <vector>

class TARVO_Bridge;
namespace eng {
class KeyValueStore;
}  // namespace eng

namespace tarvo_detail {

inline constexpr char kPlatform[] = "android";

eng::KeyValueStore& store();
TARVO_Bridge* bridge();
bool isOnline();
// The package identifier of this app, as the server's documents name apps.
std::string ownPackage();
// The language code of the device language's strings file.
std::string languageCode();
std::string writablePath();

// Downloads each picture and saves it under its name in the cache folder (worker thread).
struct PictureJob {
    std::string link;
    std::string fileName;
};
// Downloads each picture and saves it under its name in the cache folder; a worker's job, touching nothing
// of the main thread's.
void downloadPictures(const std::vector<PictureJob>& jobs, const std::string& cachePath);

}  // namespace tarvo_detail
