/*
 * Loads name and text pairs from an XML document once into a map and answers lookups from the
 * environment first, then from that map. The environment is asked again at every lookup, while the
 * document is not read again.
 */
#include "TARVO/frame/TARVO_Settings.h"

#include <pugixml.hpp>

#include <cctype>
#include <cstdio>
#include <utility>

#include "engine/resources/FileUtils.h"

namespace {

constexpr char kSettingsFile[] = "settings.xml";
constexpr char kEnvironmentPrefix[] = "PEBBLETON_";

std::string environmentName(const std::string& name) {
    std::string variable = kEnvironmentPrefix;
    // The cast matters: std::toupper is undefined for a negative char. The name "url" becomes
    // "PEBBLETON_URL".
    for (char c : name) variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return variable;
}

}  // namespace

const TARVO_Settings& TARVO_Settings::sharedSettings() {
    static const TARVO_Settings settings(eng::FileUtils::getInstance()->getStringFromFile(kSettingsFile));
    return settings;
}

TARVO_Settings::TARVO_Settings(const std::string& documentText, EnvironmentLookup environment)
    : _environment(std::move(environment)) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(documentText.data(), documentText.size());
    // After a failed parse the map stays empty, but getString() still finds values in the
    // environment.
    if (!parsed) {
        std::fprintf(stderr, "%s: %s; every fixed setting is empty\n", kSettingsFile, parsed.description());
        return;
    }
    for (pugi::xml_node setting : document.child("settings").children()) {
        // Comments and other non-element nodes are skipped; of two elements with the same name the
        // later one wins.
        if (setting.type() == pugi::node_element) _values[setting.name()] = setting.text().get();
    }
}

std::string TARVO_Settings::getString(const std::string& name) const {
    // A variable that is set but empty still overrides the document, since the test is for null
    // and not for length.
    if (const char* overridden = _environment(environmentName(name).c_str())) return overridden;
    const auto found = _values.find(name);
    return found == _values.end() ? std::string() : found->second;
}
