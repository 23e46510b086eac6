#pragma once
// Fixed settings of the app: the values of the asset "settings.xml", each overridable from the environment.
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

class TARVO_Settings {
public:
    using EnvironmentLookup = std::function<const char*(const char*)>;

    // The settings of the app's "settings.xml" and of this process's environment, read on first use.
    static const TARVO_Settings& sharedSettings();

    // Reads a settings document; the variable "PEBBLETON_" + the name in upper case overrides each value.
    explicit TARVO_Settings(const std::string& documentText, EnvironmentLookup environment = [](const char* variable) { return std::getenv(variable); });

    // The value of a setting; empty when neither the environment nor the document has it.
    std::string getString(const std::string& name) const;

private:
    std::map<std::string, std::string> _values;
    EnvironmentLookup _environment;
};
