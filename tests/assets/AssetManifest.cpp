/*
 * Turns a manifest file into a flat list of asset names. Each line loses its comment and outer
 * blanks, then its placeholders are expanded from left to right by recursion on the rest of the
 * line.
 */
#include "tests/assets/AssetManifest.h"

#include <fstream>

namespace asset_checks {

namespace {

// The values one placeholder stands for. An unknown name comes back in its braces, so it stays
// visible in the result. A range includes both ends: "1..3" gives 1, 2, 3, and one that runs
// downwards gives nothing.
std::vector<std::string> choices(const std::string& placeholder) {
    if (placeholder == "shape") return {"_4_3", "_16_10", "_16_9", "_18_9"};
    if (placeholder == "lang") return {"en", "it", "fr", "de", "es", "pt", "ru", "zh", "ko", "ja"};
    const std::size_t dots = placeholder.find("..");
    if (dots == std::string::npos) return {"{" + placeholder + "}"};
    std::vector<std::string> numbers;
    const int last = std::stoi(placeholder.substr(dots + 2));
    for (int n = std::stoi(placeholder.substr(0, dots)); n <= last; ++n) numbers.push_back(std::to_string(n));
    return numbers;
}

}  // namespace

std::vector<std::string> expandManifestLine(const std::string& line) {
    const std::size_t open = line.find('{');
    const std::size_t close = line.find('}', open);
    if (open == std::string::npos || close == std::string::npos) return {line};
    std::vector<std::string> names;
    for (const std::string& choice : choices(line.substr(open + 1, close - open - 1))) {
        // The rest of the line is expanded for each choice, so "a{1..2}_{3..4}" gives a1_3, a1_4,
        // a2_3, a2_4.
        for (const std::string& rest : expandManifestLine(line.substr(close + 1))) {
            names.push_back(line.substr(0, open) + choice + rest);
        }
    }
    return names;
}

std::vector<std::string> readManifest(const std::string& file) {
    std::vector<std::string> names;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // With no "#", find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        for (const std::string& name : expandManifestLine(line)) names.push_back(name);
    }
    return names;
}

}  // namespace asset_checks
