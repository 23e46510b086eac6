/*
 * Draws the desktop icon once as SVG text and makes jobs that turn it into files. The text is
 * built up front from palette colours, then handed to one PNG job per listed size and to a last
 * job that writes it out unrendered. Every output therefore comes from the same string, and a
 * change to the drawing reaches them all.
 */
#include "tools/assetgen/pictures/DesktopIcon.h"

#include <fstream>
#include <string>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Art.h"
#include "tools/assetgen/pictures/Pen.h"
#include "tools/assetgen/pictures/Subjects.h"

namespace assetgen {

namespace {

constexpr double kBox = 256;

// Drawn once in a 256-unit box and rendered at every size, so each size is the same picture.
std::string iconSvg(const Art& art) {
    // Shared by the clip and the frame, so the scene's cut edge and the outline follow the same
    // curve.
    const std::string tileShape = "x=\"8\" y=\"8\" width=\"240\" height=\"240\" rx=\"52\"";
    const std::string sky = "<defs><linearGradient id=\"iconsky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
                            "stop-color=\"" + art.c("sky") + "\"/><stop offset=\"1\" stop-color=\"" + art.c("cream") +
                            "\"/></linearGradient><clipPath id=\"icontile\"><rect " + tileShape + "/></clipPath></defs>\n";
    const std::string land = "<g clip-path=\"url(#icontile)\"><rect width=\"256\" height=\"256\" fill=\"url(#iconsky)\"/>"
                             "<circle cx=\"200\" cy=\"62\" r=\"26\" fill=\"" + art.c("yellow") + "\"/>"
                             "<path d=\"M0 200 Q70 178 128 192 T256 186 V256 H0 Z\" fill=\"" + art.c("grass") + "\"/></g>\n";
    // Outlines stay thick enough to read at 16 pixels.
    const std::string giraffe = placeSubject(*findSubject("giraffe"), 40, 24, 156, 212, 6, "icon");
    // The stroke straddles the tile's edge: 5 units outside 248 reach 253, still within the 256
    // box.
    const std::string frame = "<rect " + tileShape + " fill=\"none\" stroke=\"" + std::string(kInk) +
                              "\" stroke-width=\"10\"/>\n";
    // Later parts paint over earlier ones, so the frame comes last and hides the clipped edge.
    return svgDocument(kBox, kBox, sky + land + giraffe + frame);
}

}  // namespace

const std::vector<int>& desktopIconSizes() {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256};
    return sizes;
}

std::vector<PictureJob> desktopIconJobs(const Palette& palette) {
    const std::string svg = iconSvg(Art(palette));
    std::vector<PictureJob> jobs;
    for (int size : desktopIconSizes())
        jobs.push_back(svgJob("pebbleton_icon_" + std::to_string(size) + ".png", svg, size, size));
    // The same drawing as a scalable icon, for software centres and any size a desktop asks for.
    const std::string scalable = "pebbleton_icon.svg";
    // Captures copies, because the job runs after these locals are gone.
    jobs.push_back({{scalable}, svg, [svg, scalable](const std::filesystem::path& outDir, std::string& error) {
                        std::ofstream out(outDir / scalable, std::ios::binary | std::ios::trunc);
                        out << svg;
                        // A failed open also leaves the stream false, so this one test catches it
                        // too.
                        if (out) return true;
                        error = scalable + ": cannot write";
                        return false;
                    }});
    return jobs;
}

}  // namespace assetgen
