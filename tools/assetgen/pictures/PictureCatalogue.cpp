/*
 * Joins the jobs of nine picture families into a single list, passing the palette to each of them;
 * only the stickers and store pictures also get a text file from artDir.
 */
#include "tools/assetgen/pictures/PictureCatalogue.h"

#include "tools/assetgen/pictures/ColouringPages.h"
#include "tools/assetgen/pictures/DesktopIcon.h"
#include "tools/assetgen/pictures/InfoAndPopups.h"
#include "tools/assetgen/pictures/Interface.h"
#include "tools/assetgen/pictures/Logo.h"
#include "tools/assetgen/pictures/Memory.h"
#include "tools/assetgen/pictures/Music.h"
#include "tools/assetgen/pictures/Stickers.h"
#include "tools/assetgen/pictures/Store.h"

namespace assetgen {

std::vector<PictureJob> pictureJobs(const std::filesystem::path& artDir, const Palette& palette) {
    std::vector<PictureJob> jobs;
    // All nine lists are built before the first is inserted, and their order here is the order of
    // the result.
    for (auto family : {colouringPageJobs(palette), interfaceJobs(palette), memoryJobs(palette), musicJobs(palette),
                        stickerJobs(artDir / "stickers.txt", palette), infoAndPopupJobs(palette),
                        storeJobs(artDir / "store_pictures.txt", palette), logoJobs(palette),
                        desktopIconJobs(palette)}) jobs.insert(jobs.end(), family.begin(), family.end());
    return jobs;
}

}  // namespace assetgen
