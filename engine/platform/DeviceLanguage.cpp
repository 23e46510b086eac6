/*
 * Reduces a locale code to its lower-case language part and looks that up in one fixed table, with
 * English for whatever the table lacks. The lookup, the membership test and the list of codes read
 * the same table, so a language added there reaches the three of them. The current language is
 * worked out again on each call, so a newly set code counts from the next call on.
 */
#include "engine/platform/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

namespace eng {

namespace {

std::string sCode;  // set by the host; empty means LANG

// The language part of a locale: "pt_BR.UTF-8" -> "pt", "zh-Hans" -> "zh", lower case.
std::string languagePart(const std::string& code) {
    std::string part;
    for (char c : code) {
        // A code that starts with a separator gives an empty part, which the table does not hold.
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // std::tolower is undefined for negative values, which a plain char of a non-ASCII byte
        // can be.
        part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return part;
}

const std::map<std::string, Language>& byIsoCode() {
    static const std::map<std::string, Language> kByIsoCode = {
        {"en", Language::English},  {"zh", Language::Chinese},   {"fr", Language::French},
        {"it", Language::Italian},  {"de", Language::German},    {"es", Language::Spanish},
        {"nl", Language::Dutch},    {"ru", Language::Russian},   {"ko", Language::Korean},
        {"ja", Language::Japanese}, {"hu", Language::Hungarian}, {"pt", Language::Portuguese},
        {"ar", Language::Arabic},
    };
    return kByIsoCode;
}

}  // namespace

Language DeviceLanguage::fromCode(const std::string& code) {
    auto found = byIsoCode().find(languagePart(code));
    return found == byIsoCode().end() ? Language::English : found->second;
}

bool DeviceLanguage::hasCode(const std::string& code) { return byIsoCode().count(languagePart(code)) > 0; }

std::vector<std::string> DeviceLanguage::isoCodes() {
    std::vector<std::string> codes;
    // A std::map is walked in key order, which is what sorts the result: "ar" first, "zh" last.
    for (const auto& [code, language] : byIsoCode()) codes.push_back(code);
    return codes;
}

Language DeviceLanguage::current() {
    if (!sCode.empty()) return fromCode(sCode);
    const char* lang = std::getenv("LANG");
    // getenv gives null for an unset variable, and a std::string cannot be built from null.
    return fromCode(lang ? lang : "");
}

void DeviceLanguage::setCode(const std::string& code) { sCode = code; }

}  // namespace eng
