#include "tools/assetgen/pictures/MenuBackdrop.h"

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/LandscapeParts.h"
#include "tools/assetgen/pictures/Scenery.h"

namespace assetgen {

namespace {

// A far mountain with a snowy cap, peak at (cx, top), foot across width on base; pale, so it stays behind.
std::string farMountain(double cx, double top, double width, double base) {
    const double half = width / 2, capY = top + (base - top) * 0.28;
    return "<path d=\"M" + pt(cx - half, base) + " Q" + pt(cx - half * 0.45, top + (base - top) * 0.2) + " " +
           pt(cx - half * 0.12, top) + " L" + pt(cx + half * 0.14, top) + " Q" +
           pt(cx + half * 0.5, top + (base - top) * 0.25) + " " + pt(cx + half, base) +
           " Z\" fill=\"#b9c8ea\"/>\n" + "<path d=\"M" + pt(cx - half * 0.3, capY) + " Q" +
           pt(cx - half * 0.2, top + 4) + " " + pt(cx - half * 0.1, top) + " L" + pt(cx + half * 0.12, top) +
           " Q" + pt(cx + half * 0.26, top + 4) + " " + pt(cx + half * 0.34, capY) + " Q" +
           pt(cx + half * 0.2, capY - 20) + " " + pt(cx + half * 0.1, capY + 14) + " Q" +
           pt(cx - half * 0.02, capY - 24) + " " + pt(cx - half * 0.12, capY + 10) + " Q" +
           pt(cx - half * 0.2, capY - 18) + " " + pt(cx - half * 0.3, capY) + " Z\" fill=\"#fdfdff\"/>\n";
}

// A still, pale pool lying on the plain, width wide.
std::string waterhole(double cx, double cy, double width) {
    return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(width / 2) + "\" ry=\"" +
           num(width * 0.16) + "\" fill=\"#9edcf3\" stroke=\"#7fc6e4\" stroke-width=\"6\"/>\n<ellipse cx=\"" +
           num(cx - width * 0.12) + "\" cy=\"" + num(cy - width * 0.05) + "\" rx=\"" + num(width * 0.18) +
           "\" ry=\"" + num(width * 0.03) + "\" fill=\"#fff\" fill-opacity=\"0.6\"/>\n";
}

}  // namespace

std::string menuBackground(double w, double h) {
    // The buttons cover most of the picture: what shows is the top band (title, corners), the column down the
    // middle and the strip between the button rows, so the scene is laid out along those.
    const double horizon = h * 0.6;
    return svgDocument(
        w, h,
        skyGradient("sky", w, h, "#62c4f5", "#e4f6ff") + glowingSun(w * 0.8, h * 0.15, h * 0.055, "#ffd84a") +
            cloud(w * 0.2, h * 0.21, h * 0.05) + cloud(w * 0.66, h * 0.22, h * 0.04) +
            birds(w * 0.52, h * 0.29, h * 0.014) + farMountain(w * 0.5, h * 0.36, w * 0.5, horizon + 10) +
            hill(w, h, horizon - h * 0.02, h * 0.02, 2, 0.3, "#c6e59a") +
            standing("giraffe", w * 0.47, horizon + h * 0.02, h * 0.12, "g1", 0.85) +
            standing("giraffe", w * 0.525, horizon + h * 0.025, h * 0.08, "g2", 0.85) +
            hill(w, h, horizon + h * 0.05, h * 0.015, 3, 0.6, "#a9d673") +
            hill(w, h, horizon + h * 0.12, h * 0.012, 2, 0.1, "#f3dc98") +
            waterhole(w * 0.5, h * 0.84, w * 0.1));
}

}  // namespace assetgen
