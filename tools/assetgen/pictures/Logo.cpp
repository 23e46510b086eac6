/*
 * Turns the logo's part drawings into a page picture, an atlas and a skeleton, all outputs of one
 * job. The drawings are made as soon as the job list is built, but they are rendered and packed
 * only when the job's make function runs. There the trimmed atlas regions give the visible edges
 * of each letter and the skeleton is laid out from those, so packing has to come before the
 * skeleton. The recipe text needs no rendering.
 */
#include "tools/assetgen/pictures/Logo.h"

#include <fstream>

#include "tools/assetgen/SvgRenderer.h"
#include "tools/assetgen/pictures/LogoMotion.h"
#include "tools/assetgen/skeleton/AtlasPacking.h"

namespace assetgen {

namespace {

constexpr const char* kSkeletonFile = "LogoSpine.json";
constexpr const char* kAtlasFile = "LogoSpine.atlas";
constexpr const char* kPageFile = "LogoSpine.png";
constexpr int kPageWidth = 1024;
constexpr double kKeyStep = 0.02;  // seconds between sampled keys

bool writeText(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    // A stream that failed to open stays failed, so this one test after the flush covers opening,
    // writing and flushing.
    if (out.flush()) return true;
    error = file.string() + ": cannot be written";
    return false;
}

bool makeLogo(const std::vector<LogoPart>& figures, const std::vector<LogoPart>& letters,
              const std::filesystem::path& outDir, std::string& error) {
    std::vector<std::pair<std::string, Picture>> pictures;
    for (const auto* group : {&figures, &letters}) {
        for (const LogoPart& part : *group) {
            Picture picture;
            if (!renderSvg(part.svg, part.width, part.height, picture, error)) {
                error = std::string(kPageFile) + " " + part.name + ": " + error;
                return false;
            }
            pictures.emplace_back(part.name, std::move(picture));
        }
    }
    PackedAtlas atlas;
    if (!packAtlas(pictures, kPageWidth, atlas, error)) return false;

    std::vector<LogoLetter> measured;
    for (const LogoPart& part : letters) {
        for (const AtlasRegion& region : atlas.regions) {
            if (region.name != part.name) continue;
            // offsetY counts the empty rows below the ink: in a cell 330 high, a region 200 high
            // with offsetY 60 gives inkTop 70. With offsetX 40 and width 200 the ink columns are
            // 40 to 239, both included.
            measured.push_back({part, double(region.offsetX), double(region.offsetX + region.width - 1),
                                double(region.originalHeight - region.offsetY - region.height)});
        }
    }
    // The chain stops at the first failure; files written before it stay on disk.
    return atlas.page.save((outDir / kPageFile).string(), true, error) &&
           writeText(outDir / kAtlasFile, atlasText(atlas, kPageFile), error) &&
           writeText(outDir / kSkeletonFile, skeletonJson(logoSkeleton(figures, measured), kKeyStep), error);
}

// Stands in for the measured letters in the recipe, so that a change to the animation remakes the files.
std::vector<LogoLetter> nominalLetters(const std::vector<LogoPart>& letters) {
    std::vector<LogoLetter> nominal;
    for (const LogoPart& part : letters) nominal.push_back({part, 0, 99, 0});
    return nominal;
}

}  // namespace

std::vector<PictureJob> logoJobs(const Palette& palette) {
    const Art art(palette);
    const std::vector<LogoPart> figures = logoFigures(art);
    const std::vector<LogoPart> letters = logoLetters(art);
    PictureJob job;
    job.outputs = {kPageFile, kAtlasFile, kSkeletonFile};
    for (const auto* group : {&figures, &letters})
        for (const LogoPart& part : *group)
            job.recipe += part.name + " " + std::to_string(part.width) + "x" + std::to_string(part.height) + "\n" + part.svg;
    job.recipe += skeletonJson(logoSkeleton(figures, nominalLetters(letters)), kKeyStep);
    // The parts are captured by copy because the job outlives this function.
    job.make = [figures, letters](const std::filesystem::path& outDir, std::string& error) {
        return makeLogo(figures, letters, outDir, error);
    };
    return {job};
}

}  // namespace assetgen
