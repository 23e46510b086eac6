#pragma once
// Whether a folder is an asset folder of the app, looked at before anything starts.
#include <string>
#include <vector>

namespace desktop {

// True when the folder holds the files every run reads (imageData.xml, settings.xml, Localized_en);
// false with a message saying what is missing.
bool checkAssetFolder(const std::string& folder, std::string* error);
// The codes of the languages the folder has strings for (a file Localized_CODE of a language the app knows),
// in alphabetical order; other languages show English.
std::vector<std::string> languagesWithStrings(const std::string& folder);

}  // namespace desktop
