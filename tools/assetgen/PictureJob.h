#pragma once
// One unit of picture work: the files it writes, what they depend on, and how to make them.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct PictureJob {
    std::vector<std::string> outputs;  // file names in the output folder; the first names the job
    std::string recipe;                // everything the outputs depend on; a change remakes them
    std::function<bool(const std::filesystem::path& outDir, std::string& error)> make;
};

// A job that renders svg at width x height into name (.png with alpha, .jpg without).
PictureJob svgJob(const std::string& name, const std::string& svg, int width, int height);

}  // namespace assetgen
