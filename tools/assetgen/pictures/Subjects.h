#pragma once
// The savannah animals, plants and things of the card faces and sticker pieces, each drawn once.
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/pictures/Pen.h"

namespace assetgen {

struct Subject {
    std::string name;
    double width;   // the drawing's own size in units
    double height;
    std::function<std::string(const Pen&)> draw;
};

// The 31 card subjects in card order (face 1 is the first); sticker pieces use them by name.
const std::vector<Subject>& subjects();
// The subject called name, or null.
const Subject* findSubject(const std::string& name);

// subject fitted (kept in proportion, centred) into the box x, y, w, h, outlines linePx wide in box units.
std::string placeSubject(const Subject& subject, double x, double y, double w, double h, double linePx,
                         const std::string& ids);

// The subject groups, defined in their own files.
std::vector<Subject> savannahMammals();
std::vector<Subject> birdsAndWaterCreatures();
std::vector<Subject> plantsSkyAndThings();

}  // namespace assetgen
