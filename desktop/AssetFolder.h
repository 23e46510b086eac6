#pragma once
// Whether a folder is an asset folder of the app, looked at before anything starts.
#include <string>

namespace desktop {

// True when the folder holds the files every run reads (imageData.xml, settings.xml, Localized_en);
// false with a message saying what is missing.
bool checkAssetFolder(const std::string& folder, std::string* error);

}  // namespace desktop
