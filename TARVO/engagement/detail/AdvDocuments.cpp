/*
 * Turns server answers into parsed documents and keeps the newer ones on disk. readAnswer()
 * filters and parses a response, keepWhenNewer() compares the document's check with the stored
 * number and replaces the cache file, and readCachedDocument() loads such a file again. Failed
 * requests and XML errors are reported as "Error" events.
 */
#include "TARVO/engagement/detail/AdvDocuments.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"

namespace tarvo_detail {
namespace {

eng::KeyValueStore& store() {
    return eng::KeyValueStore::shared();
}

void reportError(const char* action, const std::string& label) {
    TARVO_Bridge::sharedBridge()->trackEvent("Error", action, label, 0);
}

}  // namespace

// "1.10" becomes 01 10 00 and so 11000, above the 10900 of "1.9". A fourth part is appended as
// well, and an empty text gives 0.
long long encodedVersion(const std::string& version) {
    std::vector<std::string> parts;
    std::stringstream text(version);
    for (std::string part; std::getline(text, part, '.');)
        parts.push_back(part.size() == 1 ? "0" + part : part);
    while (parts.size() < 3)
        parts.push_back("00");
    std::string digits;
    for (const std::string& part : parts)
        digits += part;
    return std::strtoll(digits.c_str(), nullptr, 10);
}

Answer readAnswer(eng::HttpResponse* response, const DocumentKind& kind, pugi::xml_document& document) {
    // Checked before the outcome, so a failed answer meant for another document is neither
    // reported nor counted here. A null response has no tag to compare and ends as Failed with
    // code 0.
    if (response != nullptr && response->getHttpRequest()->getTag() != kind.tag)
        return Answer::Ignored;
    if (response == nullptr || !response->isSucceed()) {
        const std::string code = std::to_string(response ? response->getResponseCode() : 0);
        reportError(kind.responseAction,
                    "Code: " + code + " Error: " + (response ? response->getErrorBuffer() : std::string()));
        return Answer::Failed;
    }
    const std::vector<char>& body = response->getResponseData();
    // load_buffer() copies the body, so the document does not depend on the response afterwards.
    const pugi::xml_parse_result parsed = document.load_buffer(body.data(), body.size());
    if (!parsed) {
        reportError(kind.parseAction, std::string("Error: ") + parsed.description());
        return Answer::Failed;
    }
    return Answer::Parsed;
}

bool keepWhenNewer(const pugi::xml_document& document, const char* checkPath, const std::string& path,
                   const char* versionKey) {
    // A path that matches nothing yields an empty text and so 0, which is not above the default of
    // 0: such a document is refused.
    const int check = std::atoi(document.select_node(checkPath).node().text().get());
    if (check <= store().getIntegerForKey(versionKey, 0))
        return false;
    std::ostringstream text;
    document.save(text, "\t");
    // The file is written before the number is stored. If writing fails, the old number stays and
    // the same document is accepted at the next try.
    if (!eng::writeFileAtomically(path, text.str()).empty())
        return false;
    store().setIntegerForKey(versionKey, check);
    store().flush();
    return true;
}

bool readCachedDocument(const std::string& name, const std::string& path, const char* action,
                        pugi::xml_document& document) {
    // A missing file is an ordinary case and returns false without a report.
    if (!TARVO_Bridge::sharedBridge()->existFile(name))
        return false;
    const pugi::xml_parse_result parsed = document.load_file(path.c_str());
    if (parsed)
        return true;
    reportError(action, std::string("Error: ") + parsed.description());
    return false;
}

}  // namespace tarvo_detail
