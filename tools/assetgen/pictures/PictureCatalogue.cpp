#include "tools/assetgen/pictures/PictureCatalogue.h"

#include "tools/assetgen/pictures/ColouringPages.h"
#include "tools/assetgen/pictures/Interface.h"

namespace assetgen {

std::vector<PictureJob> pictureJobs(const std::filesystem::path& /*artDir*/, const Palette& palette) {
    std::vector<PictureJob> jobs;
    for (auto family : {colouringPageJobs(palette), interfaceJobs(palette)}) jobs.insert(jobs.end(), family.begin(), family.end());
    return jobs;
}

}  // namespace assetgen
