/*
 * Joins the subject groups into one list, finds subjects in it by name, and wraps a subject's
 * drawing in a nested SVG fitted to a box.
 */
#include "tools/assetgen/pictures/Subjects.h"

#include <algorithm>

#include "tools/assetgen/Svg.h"

namespace assetgen {

const std::vector<Subject>& subjects() {
    static const std::vector<Subject> all = [] {
        std::vector<Subject> list;
        // The order of the groups sets the card order, so swapping them would renumber the faces.
        for (auto group : {savannahMammals(), birdsAndWaterCreatures(), plantsSkyAndThings()})
            list.insert(list.end(), group.begin(), group.end());
        return list;
    }();
    return all;
}

const Subject* findSubject(const std::string& name) {
    for (const Subject& subject : subjects())
        if (subject.name == name) return &subject;
    return nullptr;
}

std::string placeSubject(const Subject& subject, double x, double y, double w, double h, double linePx,
                         const std::string& ids) {
    const double scale = std::min(w / subject.width, h / subject.height);
    // Dividing by the scale cancels the shrinking done by the viewBox: at scale 0.5 a 6 wide line
    // is drawn 12 units wide.
    const Pen pen(linePx / scale, ids);
    return "<svg x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" viewBox=\"0 0 " + num(subject.width) + " " + num(subject.height) +
           "\" preserveAspectRatio=\"xMidYMid meet\" overflow=\"visible\">\n<g stroke=\"" + kInk +
           "\" stroke-width=\"" + num(pen.line()) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\">\n" +
           subject.draw(pen) + "</g>\n</svg>\n";
}

}  // namespace assetgen
