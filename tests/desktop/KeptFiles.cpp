/*
 * Reads back what a run left on disk, for tests that compare it with an earlier state. A file or
 * folder that cannot be read gives an empty or unreadable result, so the tests can ask about paths
 * that do not exist.
 */
#include "tests/desktop/KeptFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <pugixml.hpp>

namespace testing_support {

StoredSettings readStoredSettings(const std::string& path) {
    StoredSettings settings;
    pugi::xml_document document;
    if (!document.load_file(path.c_str()))
        return settings;
    pugi::xml_node root = document.child("keyValueStore");
    if (!root)
        return settings;
    // If a key occurs twice, the later entry wins.
    for (pugi::xml_node entry : root.children("entry"))
        settings.values[entry.attribute("key").value()] = entry.attribute("value").value();
    // Set last, once the document has parsed and its root was found; a store cut off midway fails
    // to parse.
    settings.readable = true;
    return settings;
}

std::string fileContents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::map<std::string, std::string> filesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error))
            files[entry->path().filename().string()] = fileContents(entry->path().string());
    }
    return files;
}

bool isWholePng(const std::string& contents) {
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    // The length is given because the text starts with zero bytes, at which a plain C string would
    // end.
    static const std::string end("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    // The size is tested first, since the subtraction below would wrap around for a shorter file.
    return contents.size() >= signature.size() + end.size() && contents.compare(0, signature.size(), signature) == 0 &&
           contents.compare(contents.size() - end.size(), end.size(), end) == 0;
}

}  // namespace testing_support
