#include "tools/assetgen/sounds/FontCopier.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace assetgen {
namespace {

// A free font shipped under the file name the app asks for, with the package it comes from.
struct FontSource {
    const char* appName;
    const char* file;
    const char* package;
    // Full licence text when the package's copyright file only refers to it.
    const char* licenceText;
};

const std::vector<FontSource>& fontSources() {
    static const std::vector<FontSource> fonts = {
        {"Trebuchet MS.ttf", "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf", "fonts-open-sans",
         "/usr/share/common-licenses/Apache-2.0"},
        {"Trebuchet MS Bold.ttf", "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf", "fonts-open-sans",
         "/usr/share/common-licenses/Apache-2.0"},
        {"LuckiestGuy.ttf", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf",
         "fonts-league-spartan", nullptr},
        {"Montserrat-Bold.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand",
         nullptr},
        // The Memory scores: heavy digits that read from across the table.
        {"Chunq.ttf", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf", "fonts-league-spartan",
         nullptr},
        {"orvanic-2.ttf", "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", "fonts-comic-neue",
         nullptr},
    };
    return fonts;
}

bool readFile(const std::filesystem::path& path, std::string& content, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": missing (install its Debian package)";
        return false;
    }
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Writes content unless the file already holds exactly it.
bool writeIfChanged(const std::filesystem::path& path, const std::string& content, std::string& error) {
    std::string current;
    std::string ignored;
    if (std::filesystem::exists(path) && readFile(path, current, ignored) && current == content)
        return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (out)
        return true;
    error = path.string() + ": cannot write";
    return false;
}

std::string licenceName(const std::string& appName) {
    return std::filesystem::path(appName).stem().string() + "-LICENSE.txt";
}

}  // namespace

bool copyFonts(const std::filesystem::path& outDir, std::string& error) {
    for (const FontSource& font : fontSources()) {
        std::string data, licence, fullText;
        if (!readFile(font.file, data, error))
            return false;
        if (!readFile(std::filesystem::path("/usr/share/doc") / font.package / "copyright", licence, error))
            return false;
        if (font.licenceText && !readFile(font.licenceText, fullText, error))
            return false;
        std::string notice =
            std::string(font.appName) + " is " + std::filesystem::path(font.file).filename().string() +
            " from the Debian package " + font.package + ", under the licence below.\n\n" + licence;
        if (!fullText.empty())
            notice += "\n\n" + fullText;
        if (!writeIfChanged(outDir / font.appName, data, error))
            return false;
        if (!writeIfChanged(outDir / licenceName(font.appName), notice, error))
            return false;
    }
    return true;
}

}  // namespace assetgen
