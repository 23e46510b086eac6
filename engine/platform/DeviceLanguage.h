#pragma once
// The language of the device: the host's --lang code when given, else the LANG environment variable.
#include <string>
#include <vector>

#include "engine/platform/Language.h"

namespace eng {

class DeviceLanguage {
public:
    // Language of a locale code such as "de", "pt_BR.UTF-8" or "zh-Hans"; English when unknown, "C" or empty.
    static Language fromCode(const std::string& code);
    // Whether the code names one of the app's languages (fromCode's English is then not a fallback).
    static bool hasCode(const std::string& code);
    // The two-letter codes of the app's languages, in alphabetical order.
    static std::vector<std::string> isoCodes();
    // The device language now.
    static Language current();
    // Fixes the device's locale code (the --lang option); an empty code goes back to LANG.
    static void setCode(const std::string& code);
};

}  // namespace eng
