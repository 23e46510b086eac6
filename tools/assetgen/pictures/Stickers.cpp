#include "tools/assetgen/pictures/Stickers.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Pen.h"

namespace assetgen {

namespace {


bool parseSize(const std::string& text, int& w, int& h) { return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2; }

std::string landscape(const Palette& palette, int w, int h, int level) {
    const char* skies[4] = {"sky", "cream", "orange", "blue"};
    return svgDocument(w, h, "<rect width=\"" + num(w) + "\" height=\"" + num(h) + "\" fill=\"" +
                                 palette.hex(skies[level % 4]) + "\"/><path d=\"M0," + num(h * 0.6) + " Q" +
                                 num(w * 0.5) + "," + num(h * 0.45) + " " + num(w) + "," + num(h * 0.62) + " L" +
                                 num(w) + "," + num(h) + " L0," + num(h) + " Z\" fill=\"" + palette.hex("grass") +
                                 "\"/><circle cx=\"" + num(w * 0.85) + "\" cy=\"" + num(h * 0.18) + "\" r=\"" +
                                 num(h * 0.08) + "\" fill=\"" + palette.hex("yellow") + "\"/>");
}

std::string foreground(const Palette& palette, int w, int h) {
    std::string tufts;
    for (int x = 0; x < w; x += 90)
        tufts += "<path d=\"M" + num(x) + "," + num(h) + " Q" + num(x + 30) + "," + num(h * 0.86) + " " + num(x + 45) +
                 "," + num(h * (0.8 + (x % 270) / 2700.0)) + " Q" + num(x + 55) + "," + num(h * 0.9) + " " +
                 num(x + 90) + "," + num(h) + " Z\" fill=\"" + palette.hex((x / 90) % 2 ? "leaf" : "grass") + "\"/>";
    return svgDocument(w, h, tufts);
}

std::string badge(const std::string& fill, const std::string& stroke, int w, int h, double opacity) {
    return svgDocument(w, h, "<ellipse cx=\"" + num(w / 2.0) + "\" cy=\"" + num(h / 2.0) + "\" rx=\"" +
                                 num(w / 2.0 - 6) + "\" ry=\"" + num(h / 2.0 - 6) + "\" fill=\"" + fill +
                                 "\" fill-opacity=\"" + num(opacity) + "\" stroke=\"" + stroke +
                                 "\" stroke-width=\"8\"/>");
}

}  // namespace

std::vector<PictureJob> stickerJobs(const std::filesystem::path& levelsFile, const Palette& palette) {
    std::vector<PictureJob> jobs;
    std::set<std::string> made;
    std::ifstream in(levelsFile);
    std::string line;
    int piece = 0;
    const char* fills[6] = {"yellow", "orange", "grey", "sand", "pink", "sky"};
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "level") {
            int key = 0, w = 0, h = 0;
            std::string type, name, size;
            fields >> key >> type >> name >> size;
            if (!parseSize(size, w, h) || !made.insert(name).second) continue;
            jobs.push_back(svgJob(name + ".jpg", landscape(palette, w, h, key), w, h));
            if (line.find("foreground") != std::string::npos)
                jobs.push_back(svgJob(name + "_quinte.png", foreground(palette, w, h), w, h));
        } else if (kind == "piece") {
            std::string name, shape, sound, word, size;
            double x = 0, y = 0;
            fields >> name >> shape >> sound >> word >> x >> word >> y >> word >> size;
            int w = 0, h = 0;
            if (!parseSize(size, w, h) || !made.insert(name).second) continue;
            jobs.push_back(svgJob(name + ".png", badge(palette.hex(fills[piece++ % 6]), kInk, w, h, 1.0), w, h));
            jobs.push_back(svgJob(shape + ".png", badge("#3a3a3a", "#3a3a3a", w, h, 0.45), w, h));
        }
    }
    return jobs;
}

}  // namespace assetgen
