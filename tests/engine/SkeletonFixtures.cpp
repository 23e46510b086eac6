/*
 * Supplies a small skeleton and atlas as text and writes them to disk for the tests, with a page
 * picture generated in code. Writing also points the engine's file lookup at the new folder, so
 * tests can load by bare file name afterwards. Tests make variants by text replacement before
 * writing, so the exact spacing of both texts matters to them.
 */
#include "tests/engine/SkeletonFixtures.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/resources/FileUtils.h"
#include "tests/engine/ImageFixtures.h"

namespace testing_support {

// The text starts with a line break, so a reader has to get past an empty line before the page
// name.
const char* const kPartsAtlas = R"(
parts.png
size: 16,8
format: RGBA8888
filter: Nearest,Nearest
repeat: none
red
  rotate: false
  xy: 0, 0
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
blue
  rotate: false
  xy: 8, 0
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
)";

const char* const kArmSkeleton = R"({
"skeleton": { "hash": "fixture", "spine": "3.8.99", "width": 100, "height": 100, "images": "" },
"bones": [
  { "name": "root" },
  { "name": "arm", "parent": "root", "length": 40, "x": 50, "rotation": 90 },
  { "name": "hand", "parent": "arm", "x": 40 }
],
"slots": [
  { "name": "body", "bone": "root", "attachment": "red" },
  { "name": "tip", "bone": "hand", "attachment": "blue" }
],
"skins": [
  { "name": "default", "attachments": {
    "body": { "red": { "width": 20, "height": 20 } },
    "tip": { "blue": { "width": 10, "height": 10 } }
  } }
],
"animations": {
  "animation": { "bones": { "hand": { "translate": [ { "time": 0 }, { "time": 1, "x": 20 } ] } } }
}
})";

std::string writeSkeletonFiles(const std::string& json, const std::string& atlas, bool writePicture) {
    std::string folder = scratchDirForThisTest();
    writeBytes(folder + "/skeleton.json", std::vector<uint8_t>(json.begin(), json.end()));
    writeBytes(folder + "/parts.atlas", std::vector<uint8_t>(atlas.begin(), atlas.end()));
    if (writePicture) {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Columns 0 to 7 are opaque red and 8 to 15 opaque blue, matching the regions at x
                // 0 and x 8.
                pixels.insert(pixels.end(), {static_cast<uint8_t>(x < 8 ? 255 : 0), 0,
                                             static_cast<uint8_t>(x < 8 ? 0 : 255), 255});
            }
        }
        writeRgbaPng(folder + "/parts.png", 16, 8, pixels);
    }
    eng::FileUtils::getInstance()->setSearchPaths({folder});
    return folder;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE does not stop the function, so a missing text is reported and then returned
    // unchanged.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace testing_support
