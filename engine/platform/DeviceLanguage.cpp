#include "engine/platform/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace eng {

namespace {

std::string sCode;  // set by the host; empty means LANG

// The language part of a locale: "pt_BR.UTF-8" -> "pt", "zh-Hans" -> "zh", lower case.
std::string languagePart(const std::string& code) {
    std::string part;
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return part;
}

}  // namespace

Language DeviceLanguage::fromCode(const std::string& code) {
    static const std::map<std::string, Language> kByIsoCode = {
        {"en", Language::English},  {"zh", Language::Chinese},   {"fr", Language::French},
        {"it", Language::Italian},  {"de", Language::German},    {"es", Language::Spanish},
        {"nl", Language::Dutch},    {"ru", Language::Russian},   {"ko", Language::Korean},
        {"ja", Language::Japanese}, {"hu", Language::Hungarian}, {"pt", Language::Portuguese},
        {"ar", Language::Arabic},
    };
    auto found = kByIsoCode.find(languagePart(code));
    return found == kByIsoCode.end() ? Language::English : found->second;
}

Language DeviceLanguage::current() {
    if (!sCode.empty()) return fromCode(sCode);
    const char* lang = std::getenv("LANG");
    return fromCode(lang ? lang : "");
}

void DeviceLanguage::setCode(const std::string& code) { sCode = code; }

}  // namespace eng
