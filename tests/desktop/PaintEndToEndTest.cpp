/*
 * Plays a painting script in the built program and judges the result by the colours in its
 * screenshots and saved pictures. For each window shape the fixture runs the program once in
 * SetUp(), and the test then maps page coordinates to screenshot pixels and compares them within a
 * tolerance. Screenshots are loaded on first use and kept for the rest of the test. A separate
 * test runs one of the scripts again under different environments to see where pictures are saved
 * and how a refusal is reported.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color3B.h"
#include "engine/resources/Image.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/harness/TestPaths.h"

namespace {

struct Shape {
    // Names the script in tests/e2e, the scratch folder and the test instance, so it must be
    // unique and hold only letters, digits and underscores, as GoogleTest asks of parameter names.
    const char* script;
    int width;
    int height;
    // The page's scale in this window (the page pictures are 1000 x 750).
    float pageScale;
};

// The first scale follows the window's width, the others its height. For 1024x768 it is 0.7 * 1024
// / 1000 = 0.7168, a page of about 717 x 538 pixels; for 1920x1080 it is 0.84 * 1080 / 750 =
// 1.2096. A change to the page's layout in the program has to be repeated here.
const Shape kShapes[] = {
    {"paint_4_3", 1024, 768, 0.7f * 1024 / 1000},
    {"paint_16_10", 1280, 800, 0.8f * 800 / 750},
    {"paint_16_9", 1920, 1080, 0.84f * 1080 / 750},
    {"paint_18_9", 2160, 1080, 0.9f * 1080 / 750},
};

// GoogleTest finds this by its name and argument type, and prints the script's name instead of the
// raw bytes of the struct.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.script; }

constexpr int kPageWidth = 1000;
constexpr int kPageHeight = 750;

// Page pixels (column, row from the top) of page 1's areas, away from their dots.
struct PagePoint {
    int column;
    int row;
};
constexpr PagePoint kSky{200, 150};
constexpr PagePoint kSun{770, 240};
constexpr PagePoint kLeftHill{150, 690};
constexpr PagePoint kRightHill{850, 700};

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kSkyBlue(90, 200, 250);
const eng::Color3B kYellow(255, 209, 59);
const eng::Color3B kGrass(140, 200, 75);
const eng::Color3B kLeaf(46, 139, 87);
const eng::Color3B kRed(230, 57, 70);

// Each channel may differ by up to 6: 90,200,250 matches 96,194,250 but not 97,200,250.
bool near(const eng::Color3B& a, const eng::Color3B& b) {
    return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
}

std::string describe(const eng::Color3B& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// The caller must keep x and y inside the image, as nothing is checked here. Rows are stored from
// the top without gaps: in a 1280-wide image with 4 bytes per pixel, (640, 400) starts at byte
// (400 * 1280 + 640) * 4 = 2050560. The first three bytes are taken as red, green and blue, and a
// fourth is ignored.
eng::Color3B pixelOf(const eng::Image& image, int x, int y) {
    const uint8_t* p = image.getData() + (static_cast<size_t>(y) * image.getWidth() + x) * image.getBytesPerPixel();
    return eng::Color3B(p[0], p[1], p[2]);
}

class PaintEndToEndTest : public testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        const Shape& shape = GetParam();
        folder = testing_support::scratchDir(std::string("e2e-") + shape.script);
        pictures = folder + "/pictures";
        std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        // Pictures are sent to the scratch folder, so the run leaves the user's own alone and the
        // test can count what was saved. The fixed language and seed keep runs comparable.
        testing_support::ProgramResult run = testing_support::runProgram(
            {"--headless", "--size", size, "--script", testing_support::sourcePath(std::string("tests/e2e/") + shape.script + ".txt"),
             "--screenshot-dir", folder, "--data-dir", folder + "/data", "--lang", "en", "--seed", "7"},
            {"PEBBLETON_PICTURES_DIR=" + pictures});
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no colours are
        // compared after a failed run.
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    // The colour of a page pixel in a screenshot.
    eng::Color3B onPage(const std::string& screenshot, PagePoint point) {
        // operator[] adds an empty image for a new name, which the next line fills from the file.
        // The 475 probes of "rays" thus decode its PNG once.
        eng::Image& image = screenshots[screenshot];
        if (image.isEmpty() && !image.initWithImageFile(folder + "/" + screenshot + ".png")) {
            ADD_FAILURE() << "no screenshot " << screenshot;
            return {};
        }
        const Shape& shape = GetParam();
        // The page is centred in the window. At 1024x768 its corner lies at 512 - 500 * 0.7168 =
        // 153.6 across and 384 - 375 * 0.7168 = 115.2 down.
        float left = shape.width / 2.0f - kPageWidth / 2.0f * shape.pageScale;
        float top = shape.height / 2.0f - kPageHeight / 2.0f * shape.pageScale;
        // Adding 0.5 aims at the middle of the page pixel. For kSky at 1024x768 this gives 153.6 +
        // 200.5 * 0.7168 = 297.3 and 115.2 + 150.5 * 0.7168 = 223.1, so pixel (297, 223).
        return pixelOf(image, static_cast<int>(left + (point.column + 0.5f) * shape.pageScale),
                       static_cast<int>(top + (point.row + 0.5f) * shape.pageScale));
    }
    void expectPage(const std::string& screenshot, const eng::Color3B& sky, const eng::Color3B& sun,
                    const eng::Color3B& leftHill, const eng::Color3B& rightHill) {
        SCOPED_TRACE(screenshot);
        const std::pair<PagePoint, eng::Color3B> expected[] = {
            {kSky, sky}, {kSun, sun}, {kLeftHill, leftHill}, {kRightHill, rightHill}};
        for (const auto& [point, colour] : expected) {
            eng::Color3B seen = onPage(screenshot, point);
            EXPECT_TRUE(near(seen, colour)) << point.column << "," << point.row << ": " << describe(seen);
        }
    }

    std::string folder;
    std::string pictures;
    std::map<std::string, eng::Image> screenshots;
};

TEST_P(PaintEndToEndTest, GuidedCompletionEraseFreeColouringAndSave) {
    expectPage("start", kWhite, kWhite, kWhite, kWhite);
    // The sun refused the sky's colour; every area then took its own.
    expectPage("refused", kWhite, kWhite, kWhite, kWhite);
    expectPage("guided_done", kSkyBlue, kYellow, kGrass, kLeaf);
    int changed = 0;
    int probes = 0;
    // A grid of 19 rows by 25 columns, 475 probes, covers the whole page without depending on
    // where the rays fall.
    for (int row = 20; row < kPageHeight; row += 40) {
        for (int column = 20; column < kPageWidth; column += 40, ++probes) {
            changed += !near(onPage("rays", {column, row}), onPage("guided_done", {column, row}));
        }
    }
    // More than a fifth must differ, written as a product to stay in whole numbers: 95 changed
    // probes give 475 and fail, 96 pass.
    EXPECT_GT(changed * 5, probes) << "light rays lie over the page: " << changed << " of " << probes;
    expectPage("erased", kWhite, kWhite, kWhite, kWhite);
    expectPage("free_done", kYellow, kRed, kYellow, kRed);
    expectPage("saved", kYellow, kRed, kYellow, kRed);

    std::vector<std::filesystem::path> saved;
    std::error_code error;
    // With the error code, a missing folder yields an empty walk instead of an exception, and the
    // size check below reports it. The walk is recursive because the program may save into a
    // subfolder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures, error)) {
        if (entry.path().extension() == ".png") saved.push_back(entry.path());
    }
    ASSERT_EQ(saved.size(), 1u) << "one picture in " << pictures;
    eng::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(saved[0].string()));
    const Shape& shape = GetParam();
    // The cast drops the fraction: at 1024x768 the 716.8 x 537.6 page must be saved as 716 x 537.
    EXPECT_EQ(picture.getWidth(), static_cast<int>(kPageWidth * shape.pageScale));
    EXPECT_EQ(picture.getHeight(), static_cast<int>(kPageHeight * shape.pageScale));
    // The same mapping as onPage() without the window offset, since the saved picture starts at
    // the page's corner: kSky is at (143, 107) for 1024x768.
    auto at = [&](PagePoint point) {
        return pixelOf(picture, static_cast<int>((point.column + 0.5f) * shape.pageScale),
                       static_cast<int>((point.row + 0.5f) * shape.pageScale));
    };
    EXPECT_TRUE(near(at(kSky), kYellow)) << describe(at(kSky));
    EXPECT_TRUE(near(at(kSun), kRed)) << describe(at(kSun));
    EXPECT_TRUE(near(at(kRightHill), kRed)) << describe(at(kRightHill));
    // The sum of the three channels must stay below 180, an average under 60, which only a dark
    // pixel meets.
    eng::Color3B frame = at({2, 2});
    EXPECT_LT(frame.r + frame.g + frame.b, 3 * 60) << "the outline is part of the picture";
}

// Pictures land where `xdg-user-dir PICTURES` says; a folder that cannot be written gets the app's
// permission box (nothing saved, the box stays) and one line on stderr.
TEST(PaintSaving, GoesToTheXdgPicturesFolderAndSaysWhenItCannot) {
    const std::string folder = testing_support::scratchDir("paint-saving");
    const std::string home = folder + "/home";
    std::filesystem::create_directories(home + "/.config");
    // $HOME is written literally, for the reader of this file to expand. "Bilder" is not the usual
    // English folder name, so a picture found there shows that the file was honoured.
    std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    std::ofstream(folder + "/blocked") << "a file where the pictures folder should be";
    // Entries without "=" unset a variable. The first case clears the overrides, so settings of
    // the machine running the test cannot redirect the lookup away from the prepared home.
    const struct {
        const char* name;
        std::string pictures;  // where the one picture goes; empty: nowhere
        std::vector<std::string> environment;
    } cases[] = {
        {"user-dirs.dirs under $HOME", home + "/Bilder/Pebbleton",
         {"HOME=" + home, "XDG_CONFIG_HOME", "XDG_PICTURES_DIR", "PEBBLETON_PICTURES_DIR"}},
        {"an unwritable folder", "", {"PEBBLETON_PICTURES_DIR=" + folder + "/blocked"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string shots = folder + "/" + (c.pictures.empty() ? "refused" : "saved");
        testing_support::ProgramResult run = testing_support::runProgram(
            {"--headless", "--size", "1280x800", "--script", testing_support::sourcePath("tests/e2e/paint_16_10.txt"),
             "--screenshot-dir", shots, "--data-dir", shots + "/data", "--lang", "en", "--seed", "7"},
            c.environment);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string refusal = "pebbleton: cannot save pictures in " + folder + "/blocked/Pebbleton";
        if (!c.pictures.empty()) {
            int saved = 0;
            // This walk is not recursive and throws when the folder is missing, so the picture
            // must lie directly in the expected place.
            for (const auto& entry : std::filesystem::directory_iterator(c.pictures)) saved += entry.path().extension() == ".png";
            EXPECT_EQ(saved, 1);
            EXPECT_EQ(run.output.find("cannot save pictures"), std::string::npos) << run.output;
            continue;
        }
        // Equal first and last positions mean at most one occurrence. They are also equal when
        // there is none, so the next check is needed to make it exactly one.
        EXPECT_EQ(run.output.find(refusal), run.output.rfind(refusal)) << "said once: " << run.output;
        EXPECT_NE(run.output.find(refusal), std::string::npos) << run.output;
        eng::Image freeDone, saved;
        ASSERT_TRUE(freeDone.initWithImageFile(shots + "/free_done.png"));
        ASSERT_TRUE(saved.initWithImageFile(shots + "/saved.png"));
        // (640, 400) is the middle of the 1280x800 window, where the box covers the page.
        EXPECT_FALSE(near(pixelOf(saved, 640, 400), pixelOf(freeDone, 640, 400))) << "the box stays until answered";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PaintEndToEndTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.script); });

}  // namespace
