#pragma once
// Every picture job of the app, gathered from the families that make them.
#include <filesystem>
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PictureJob.h"

namespace assetgen {

// All picture jobs; artDir holds the SVG sources, palette the shared colours (it must outlive the jobs).
std::vector<PictureJob> pictureJobs(const std::filesystem::path& artDir, const Palette& palette);

}  // namespace assetgen
