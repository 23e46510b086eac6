#pragma once
// The list of required asset names: manifest lines with families written as {shape}, {lang}, {a..b}.
#include <string>
#include <vector>

namespace asset_checks {

// Expands one manifest line: {shape} -> _4_3 _16_10 _16_9 _18_9, {lang} -> the ten language
// codes, {a..b} -> the integers a to b; several placeholders give every combination.
std::vector<std::string> expandManifestLine(const std::string& line);

// Every name of a manifest file; "#" starts a comment, blank lines are skipped. Empty when missing.
std::vector<std::string> readManifest(const std::string& file);

}  // namespace asset_checks
