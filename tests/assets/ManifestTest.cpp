/*
 * Holds the built assets folder against the lists that name its contents: two text manifests and
 * the picture attributes of the content XML. A manifest line may stand for a family of names, so
 * the expansion rules are pinned first with exact results. The other tests then look names up
 * through builtAsset and check that the file exists or, for pictures, that it decodes within a
 * size limit.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>

#include "tests/assets/AssetManifest.h"
#include "tests/assets/DecodedImage.h"
#include "tests/harness/TestPaths.h"

namespace asset_checks {
namespace {

TEST(AssetManifest, ExpandsFamiliesIntoEveryCombination) {
    EXPECT_EQ(expandManifestLine("btnok.png"), std::vector<std::string>{"btnok.png"});
    EXPECT_EQ(expandManifestLine("bar_{1..3}.png"), (std::vector<std::string>{"bar_1.png", "bar_2.png", "bar_3.png"}));
    EXPECT_EQ(expandManifestLine("splash{shape}.jpg").size(), 4u);
    EXPECT_EQ(expandManifestLine("splash{shape}.jpg").back(), "splash_18_9.jpg");
    const std::vector<std::string> both = expandManifestLine("menu{shape}_{lang}.png");
    // Two families on one line multiply: 4 shapes times 10 languages give 40 names.
    ASSERT_EQ(both.size(), 40u);
    EXPECT_EQ(both.front(), "menu_4_3_en.png");
    EXPECT_EQ(both.back(), "menu_18_9_ja.png");
}

std::vector<std::string> requiredNames() {
    std::vector<std::string> names = readManifest(testing_support::sourcePath("art/manifest.txt"));
    for (const std::string& name : readManifest(testing_support::sourcePath("tools/assetgen/sounds/manifest.txt")))
        names.push_back(name);
    return names;
}

TEST(BuiltAssets, EveryManifestNameExists) {
    const std::vector<std::string> names = requiredNames();
    // An empty list would let the loop below pass without checking a file, so a minimum count
    // comes first.
    ASSERT_GT(names.size(), 100u) << "art/manifest.txt is missing or nearly empty";
    for (const std::string& name : names) {
        EXPECT_TRUE(std::filesystem::is_regular_file(builtAsset(name))) << "missing asset " << name;
    }
}

TEST(BuiltAssets, EveryManifestPictureDecodes) {
    for (const std::string& name : requiredNames()) {
        const std::string extension = std::filesystem::path(name).extension().string();
        if (extension != ".png" && extension != ".jpg") continue;
        DecodedImage image;
        EXPECT_TRUE(decodeImage(builtAsset(name), image)) << name;
        EXPECT_LE(std::max(image.width, image.height), 2160) << name << " is larger than any screen needs";
    }
}

TEST(BuiltAssets, EveryPictureOfTheContentDocumentExists) {
    pugi::xml_document document;
    if (!document.load_file(testing_support::sourcePath("assets/imageData.xml").c_str())) {
        GTEST_SKIP() << "no content document yet";
    }
    // An element qualifies with either attribute; one it lacks reads as an empty string and is
    // skipped below. The attributes hold names without an extension, which is .jpg for a livello
    // element and .png for the rest.
    for (const pugi::xpath_node& node : document.select_nodes("//*[@filename or @sagoma]")) {
        const pugi::xml_node element = node.node();
        const bool landscape = std::string(element.name()) == "livello";
        for (const char* attribute : {"filename", "sagoma"}) {
            const std::string base = element.attribute(attribute).as_string();
            if (base.empty()) continue;
            EXPECT_TRUE(std::filesystem::is_regular_file(builtAsset(base + (landscape ? ".jpg" : ".png"))))
                << element.name() << " " << attribute << " " << base;
        }
    }
}

}  // namespace
}  // namespace asset_checks
