/*
 * Checks an asset folder by testing for files by name, without opening them. Both functions use
 * the error_code form of the filesystem calls, so a path that cannot be examined counts as absent
 * instead of throwing.
 */
#include "desktop/AssetFolder.h"

#include <filesystem>

#include "engine/platform/DeviceLanguage.h"

namespace desktop {

namespace {
// The launch reads the content file and the fixed settings; English strings stand in for every language.
const char* const kFilesEveryRunReads[] = {"imageData.xml", "settings.xml", "Localized_en"};
constexpr const char kStringsFilePrefix[] = "Localized_";
const char* const kHowToBuild = " (`make assets` builds the app's assets into build/assets)";
}  // namespace

bool checkAssetFolder(const std::string& folder, std::string* error) {
    std::error_code failed;
    if (!std::filesystem::is_directory(folder, failed)) {
        *error = "the asset folder " + folder + " does not exist" + kHowToBuild;
        return false;
    }
    // Missing names are gathered before failing, so one message lists them all: with two absent it
    // reads "lacks settings.xml, Localized_en".
    std::string missing;
    for (const char* name : kFilesEveryRunReads) {
        if (std::filesystem::is_regular_file(std::filesystem::path(folder) / name, failed)) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
    if (missing.empty()) return true;
    *error = "the asset folder " + folder + " lacks " + missing + kHowToBuild;
    return false;
}

std::vector<std::string> languagesWithStrings(const std::string& folder) {
    std::vector<std::string> codes;
    // The result keeps the order of isoCodes(), and a Localized_ file whose code is not in that
    // list is never reported.
    for (const std::string& code : eng::DeviceLanguage::isoCodes()) {
        std::error_code failed;
        if (std::filesystem::is_regular_file(std::filesystem::path(folder) / (kStringsFilePrefix + code), failed))
            codes.push_back(code);
    }
    return codes;
}

}  // namespace desktop
