#pragma once
// Texts by key in the device language, localised asset names, and the downloaded online texts.
#include <map>
#include <string>
#include <vector>

class TARVO_OdsReader;

// Every function runs on the main thread. Returned pointers point into the tables (valid until they are
// emptied or rebuilt) or are the caller's own key.

// The text of key in the device language; key itself when the strings file lacks it. comment is not used.
const char* TARVO_LocalizedString(const char* key, const char* comment);
// The online text of key for the device language, else TARVO_LocalizedString(key, comment).
const char* TARVO_LocalizedStringOnline(const char* key, const char* comment);
// Rebuilds the online texts from the named tables; a reader without tables or a missing table changes nothing.
void createLocalizedStringOnline(TARVO_OdsReader* reader, const std::vector<std::string>& tableNames);
// Empties the text table, so that the next lookup reads the strings file again.
void clearLocalizedString();
// The two-letter code of the text table's language ("en" for every language without its own texts).
const char* currentLanguage();
// base + "_" + language code + "." + extension (no dot for an empty extension), or the "en" name when the
// app's assets lack that file.
std::string addLocalizedSuffix(const char* base, const char* extension);
// The same with the audio language.
std::string addLocalizedAudioSuffix(const char* base, const char* extension);
// The stored audio language, by default the language code.
std::string currentAudioLanguage();
// Stores the audio language and flushes the settings store.
void setCurrentAudioLanguage(const std::string& code);

// Adds the pairs of a strings file's text to table; the first definition of a key wins.
void parseLocalizedStrings(const std::string& text, std::map<std::string, std::string>& table);
