/*
 * Packs one SVG rendering into a job whose recipe holds the size as well as the text, so changing
 * either remakes the picture.
 */
#include "tools/assetgen/PictureJob.h"

#include "tools/assetgen/SvgRenderer.h"

namespace assetgen {

PictureJob svgJob(const std::string& name, const std::string& svg, int width, int height) {
    PictureJob job;
    job.outputs = {name};
    job.recipe = std::to_string(width) + "x" + std::to_string(height) + "\n" + svg;
    // Captures copies, because the job runs after the arguments of svgJob are gone.
    job.make = [name, svg, width, height](const std::filesystem::path& outDir, std::string& error) {
        Picture picture;
        if (!renderSvg(svg, width, height, picture, error)) {
            error = name + ": " + error;
            return false;
        }
        return picture.save((outDir / name).string(), true, error);
    };
    return job;
}

}  // namespace assetgen
