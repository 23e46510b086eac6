#include "tools/assetgen/sounds/FontCopier.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace assetgen {
namespace {

// A free font shipped under the file name the app asks for, with the package it comes from.
struct FontSource {
    std::string appName;
    std::string file;
    std::string package;
    // Full licence text when the package's copyright file only refers to it; empty otherwise.
    std::string licenceText;
};

// The lines of art/fonts.list: "app name|file|package|licence text", "#" starting a comment.
bool readFontList(const std::filesystem::path& list, std::vector<FontSource>& fonts, std::string& error) {
    std::ifstream in(list);
    if (!in) {
        error = list.string() + ": missing";
        return false;
    }
    std::string line;
    // Blank and comment lines are counted too, so the number in the message matches the line in
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> columns;
        std::istringstream fields(line);
        for (std::string column; std::getline(fields, column, '|');) columns.push_back(column);
        if (columns.size() < 3 || columns.size() > 4) {
            error = list.string() + ":" + std::to_string(number) + ": expected 3 or 4 columns";
            return false;
        }
        // A row of three columns gets an empty fourth, so columns[3] exists below. "a|b|c|" also
        // lands here, because getline yields no field after a final "|".
        columns.resize(4);
        fonts.push_back({columns[0], columns[1], columns[2], columns[3]});
    }
    return true;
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
    // If the old file cannot be read, its message is dropped and the write below decides the
    // outcome.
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

// Only the last extension is dropped: "Round.ttf" gives "Round-LICENSE.txt".
std::string licenceName(const std::string& appName) {
    return std::filesystem::path(appName).stem().string() + "-LICENSE.txt";
}

}  // namespace

bool copyFonts(const std::filesystem::path& fontList, const std::filesystem::path& outDir, std::string& error) {
    std::vector<FontSource> fonts;
    if (!readFontList(fontList, fonts, error))
        return false;
    for (const FontSource& font : fonts) {
        // Declared inside the loop so that fullText is empty again for each font; the test before
        // appending it relies on that.
        std::string data, licence, fullText;
        if (!readFile(font.file, data, error))
            return false;
        if (!readFile(std::filesystem::path("/usr/share/doc") / font.package / "copyright", licence, error))
            return false;
        if (!font.licenceText.empty() && !readFile(font.licenceText, fullText, error))
            return false;
        std::string notice =
            font.appName + " is " + std::filesystem::path(font.file).filename().string() +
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
