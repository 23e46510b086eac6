#pragma once
// Reads the app's strings files by the rules of its text lookup, keeping every pair for checking.
#include <string>
#include <utility>
#include <vector>

namespace asset_checks {

using StringsPair = std::pair<std::string, std::string>;

// Every key and text the lookup would read from content, in file order, duplicates included.
std::vector<StringsPair> parseStringsFile(const std::string& content);

// True when the lookup drops the line for holding a comment marker.
bool hasCommentMarker(const std::string& line);

// The lines of content split at "\n", as the lookup splits them.
std::vector<std::string> splitLines(const std::string& content);

}  // namespace asset_checks
