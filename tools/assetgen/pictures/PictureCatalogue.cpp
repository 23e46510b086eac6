#include "tools/assetgen/pictures/PictureCatalogue.h"

#include "tools/assetgen/pictures/ColouringPages.h"

namespace assetgen {

std::vector<PictureJob> pictureJobs(const std::filesystem::path& /*artDir*/, const Palette& palette) {
    std::vector<PictureJob> jobs;
    for (auto family : {colouringPageJobs(palette)}) jobs.insert(jobs.end(), family.begin(), family.end());
    return jobs;
}

}  // namespace assetgen
