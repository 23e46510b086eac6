/*
 * Tests an unpacked Debian package from the outside, by running system tools and the installed
 * program and reading what they print, return and draw. The fixture gives each test the unpacked
 * root through installed() and a working folder in _folder, where scripts, screenshots and program
 * data go. Most checks first assert that the tool ran well, because its output is what the later
 * expectations search. One test removes an asset from the root, so it must not share that root
 * with tests that need all the assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "desktop/CommandLine.h"
#include "engine/resources/Image.h"
#include "tests/desktop/E2eScreens.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/desktop/UnpackedPackage.h"

// The Debian package of `make deb`, unpacked into a folder of its own as into any root, and what it installs.

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramResult;
using testing_support::runProgram;

// An exact match without tolerance; alpha is not looked at.
bool isWhite(const eng::Color4B& c) { return c.r == 255 && c.g == 255 && c.b == 255; }

using InstalledPackage = testing_support::UnpackedPackage;

TEST_F(InstalledPackage, NamesItselfAndTheRuntimePackagesItNeeds) {
    ProgramResult fields =
        runProgram("/usr/bin/dpkg-deb", {"--field", PEBBLETON_PACKAGE_FILE, "Package", "Section", "Depends"}, {});
    ASSERT_EQ(fields.exitCode, 0) << fields.output;
    // The newline closes the value, so a longer name that merely starts the same way does not
    // match.
    EXPECT_NE(fields.output.find("Package: pebbleton\n"), std::string::npos) << fields.output;
    EXPECT_NE(fields.output.find("Section: games\n"), std::string::npos) << fields.output;
    // The names are looked for anywhere in the output, so neither their order nor a version bound
    // after a name matters.
    for (const char* dependency :
         {"openjdk-17-jre-headless", "fonts-noto-cjk", "libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libcurl4"})
        EXPECT_NE(fields.output.find(dependency), std::string::npos) << dependency << " in " << fields.output;
}

TEST_F(InstalledPackage, TheProgramLoadsTheAppLibraryInstalledBesideIt) {
    // ldd resolves the libraries as the loader would, and marks one it cannot find with "not
    // found" while it may still exit with 0.
    ProgramResult libraries = runProgram("/usr/bin/ldd", {installed("games/pebbleton")}, {});
    ASSERT_EQ(libraries.exitCode, 0) << libraries.output;
    EXPECT_EQ(libraries.output.find("not found"), std::string::npos) << libraries.output;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(libraries.output, found, std::regex("libpebbleton\\.so => (\\S+)")))
        << libraries.output;
    // ldd may print a path with ".." or links in it, so that side is made canonical. The expected
    // side is taken as it is, so installed() must give a path free of links for the two to be
    // equal.
    EXPECT_EQ(fs::canonical(found[1].str()), fs::path(installed("lib/games/pebbleton/libpebbleton.so")));
}

TEST_F(InstalledPackage, RunsFromItsRootWithItsOwnAssetsAndShowsTheSplashThenTheMenu) {
    const std::string folder = _folder + "/run";
    fs::create_directory(folder);
    // The waits add up: the splash is taken 1.5 seconds into the script and the menu at 11.
    std::ofstream(folder + "/script.txt") << "wait 1.5\nscreenshot splash\nwait 9.5\nscreenshot menu\n";
    ProgramResult run = runProgram(installed("games/pebbleton"),
                                   {"--headless", "--size", "1024x768", "--script", folder + "/script.txt",
                                    "--screenshot-dir", folder, "--data-dir", folder + "/data"},
                                   {});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("Java side did not start"), std::string::npos) << run.output;
    EXPECT_TRUE(isWhite(testing_support::pixel(folder, "splash", 0.01f, 0.01f))) << "the logo plays on white";
    const auto middle = testing_support::key(testing_support::pixel(folder, "menu", 0.5f, 0.5f));
    EXPECT_FALSE(isWhite(testing_support::pixel(folder, "menu", 0.01f, 0.01f)));
    // At 1024x768 this point is near pixel (204, 345). A screen of one flat colour would have the
    // same key here as in the middle and fail.
    EXPECT_NE(testing_support::key(testing_support::pixel(folder, "menu", 0.2f, 0.45f)), middle)
        << "the Memory button stands on the left";
}

TEST_F(InstalledPackage, TheProgramTakesItsAssetsFromTheRootItIsInstalledIn) {
    // With one asset gone from this root, the program must name this root's folder, not another it could use.
    fs::remove(installed("share/games/pebbleton/assets/Localized_en"));
    std::ofstream(_folder + "/script.txt") << "quit\n";
    ProgramResult run = runProgram(installed("games/pebbleton"),
                                   {"--headless", "--script", _folder + "/script.txt", "--data-dir", _folder + "/data"},
                                   {});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    // The message must hold the full path, because the exit code alone would not tell which asset
    // folder was tried.
    EXPECT_NE(run.output.find("the asset folder " + installed("share/games/pebbleton/assets") + " lacks Localized_en"),
              std::string::npos)
        << run.output;
}

TEST_F(InstalledPackage, TheLauncherEntryIsValidStartsFullscreenAndHasItsIconAtEachSize) {
    const std::string entry = installed("share/applications/pebbleton.desktop");
    ProgramResult validated = runProgram("/usr/bin/desktop-file-validate", {entry}, {});
    EXPECT_EQ(validated.exitCode, 0) << validated.output;
    // The validator can exit with 0 and still print warnings, so its text is searched as well.
    for (const char* complaint : {"error:", "warning:"})
        EXPECT_EQ(validated.output.find(complaint), std::string::npos) << validated.output;
    std::ostringstream text;
    text << std::ifstream(entry).rdbuf();
    // The newlines on both sides hold the match to a whole line, so further arguments after
    // --fullscreen would fail it.
    EXPECT_NE(text.str().find("\nExec=pebbleton --fullscreen\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\nIcon=pebbleton\n"), std::string::npos) << text.str();

    // The icon theme looks for the 48 x 48 picture first; each picture has its folder's size.
    EXPECT_TRUE(fs::exists(installed("share/icons/hicolor/48x48/apps/pebbleton.png")));
    int sizes = 0;
    for (const fs::directory_entry& sizeFolder : fs::directory_iterator(installed("share/icons/hicolor"))) {
        SCOPED_TRACE(sizeFolder.path().string());
        const std::string name = sizeFolder.path().filename().string();
        // This name has no leading digits and std::stoi would throw on it, so it is handled before
        // the sizes and not counted among them.
        if (name == "scalable") {
            EXPECT_TRUE(fs::is_regular_file(sizeFolder.path() / "apps/pebbleton.svg"));
            continue;
        }
        // std::stoi stops at the first character that is no digit: "48x48" gives 48. Building the
        // name again from that number then catches a folder such as "48x24", which would also give
        // 48.
        const int size = std::stoi(name);
        eng::Image icon;
        ASSERT_TRUE(icon.initWithImageFile(sizeFolder.path().string() + "/apps/pebbleton.png"));
        EXPECT_EQ(name, std::to_string(size) + "x" + std::to_string(size));
        EXPECT_EQ(icon.getWidth(), size);
        EXPECT_EQ(icon.getHeight(), size);
        ++sizes;
    }
    EXPECT_GE(sizes, 4);
}

TEST_F(InstalledPackage, TheManPageFormatsWithoutWarningsAndDescribesEveryOption) {
    // After -c and its command, sh takes the next argument as $0, so the path needs no quoting
    // inside the command. -ww turns on all of groff's warnings and -z drops the formatted page,
    // which leaves only complaints to be printed.
    ProgramResult formatted = runProgram(
        "/bin/sh", {"-c", "gzip -dc \"$0\" | groff -man -Tutf8 -ww -z", installed("share/man/man6/pebbleton.6.gz")},
        {});
    EXPECT_EQ(formatted.exitCode, 0) << formatted.output;
    EXPECT_EQ(formatted.output, "") << "groff warned";

    ProgramResult source = runProgram("/bin/gzip", {"-dc", installed("share/man/man6/pebbleton.6.gz")}, {});
    ASSERT_EQ(source.exitCode, 0) << source.output;
    const std::string& page = source.output;
    // The appended options are checked whether or not the usage text names them; one that appears
    // twice is just checked twice.
    const std::string options = desktop::usageText() + " --fullscreen --window --mute";
    const std::regex optionName("--[a-z-]+");
    // The iterator refers to `options` and `optionName` without copying them, so both must be
    // named variables that outlive the loop.
    for (std::sregex_iterator option(options.begin(), options.end(), optionName), end; option != end; ++option) {
        // An entry of the list: ".TP", then the option in bold, "-" written as "\-".
        const std::string escaped = std::regex_replace(option->str(), std::regex("-"), "\\\\-");
        // "--mute" is escaped to \\-\\-mute, a pattern that matches \-\-mute in the page. The
        // space or newline demanded after it keeps an option from being satisfied by a longer one,
        // as --screenshot would be by --screenshot-dir.
        EXPECT_TRUE(std::regex_search(page, std::regex("\n\\.TP\n\\.B[IR]? " + escaped + "( |\n)")))
            << option->str() << " is not described";
    }
    for (const char* section : {"OPTIONS", "FILES", "ENVIRONMENT", "EXIT STATUS"})
        EXPECT_NE(page.find(".SH " + std::string(section) + "\n"), std::string::npos) << section;
}

}  // namespace
