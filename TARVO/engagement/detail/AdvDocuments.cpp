/*
 * Takes a server answer from response to cache file in three steps: receiveAnswer filters by tag
 * and reports a failed request, readReceived or keepWhenNewer parses the bytes, and reportParsed
 * or applyKept acts on the result. The parsing step touches neither the bridge nor the key-value
 * store; it hands its error back as text for the last step to report. readCachedDocument holds a
 * kept file to the same size and depth limits when it is read back.
 */
#include "TARVO/engagement/detail/AdvDocuments.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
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

constexpr char kTooDeep[] = "Error: elements nested too deep";
constexpr char kTooLarge[] = "Error: document too large";

// Walks the tree without recursion, so a hostile depth costs no stack.
bool nestsWithin(const pugi::xml_document& document, int maxDepth) {
    // Top-level nodes are at depth 0, so with maxDepth 32 elements at depths 0 to 31 pass and one
    // at 32 is refused.
    int depth = 0;
    pugi::xml_node node = document.first_child();
    while (node) {
        if (node.type() == pugi::node_element && depth >= maxDepth)
            return false;
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        // Climbs until a node has a next sibling. After the last node the climb goes through the
        // document node, whose parent is null, and that ends both loops.
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node)
            node = node.next_sibling();
    }
    return true;
}

// Empty when the bytes parse and nest within the depth; otherwise the report's label.
std::string parseWithinDepth(const std::vector<char>& bytes, pugi::xml_document& document) {
    if (bytes.size() > kMaxDocumentBytes)
        return kTooLarge;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed)
        return std::string("Error: ") + parsed.description();
    return nestsWithin(document, kMaxDocumentDepth) ? std::string() : kTooDeep;
}

}  // namespace

long long encodedVersion(const std::string& version) {
    std::vector<std::string> parts;
    std::stringstream text(version);
    // 1.10.3 gives 01, 10 and 03, so 11003, which stays above 1.9.3 as 10903.
    for (std::string part; std::getline(text, part, '.');)
        parts.push_back(part.size() == 1 ? "0" + part : part);
    while (parts.size() < 3)
        parts.push_back("00");
    std::string digits;
    for (const std::string& part : parts)
        digits += part;
    return std::strtoll(digits.c_str(), nullptr, 10);
}

Answer receiveAnswer(eng::HttpResponse* response, const DocumentKind& kind) {
    // An answer to another request is left before its outcome is looked at, so its failure is not
    // reported under this kind. A null response has no tag to compare and counts as failed, with
    // code 0.
    if (response != nullptr && response->getHttpRequest()->getTag() != kind.tag)
        return Answer::Ignored;
    if (response == nullptr || !response->isSucceed()) {
        const std::string code = std::to_string(response ? response->getResponseCode() : 0);
        reportError(kind.responseAction,
                    "Code: " + code + " Error: " + (response ? response->getErrorBuffer() : std::string()));
        return Answer::Failed;
    }
    return Answer::Parsed;
}

void readReceived(const std::vector<char>& received, ReadDocument& read) {
    read.parseError = parseWithinDepth(received, read.document);
}

bool reportParsed(const std::string& parseError, const DocumentKind& kind) {
    if (parseError.empty())
        return true;
    reportError(kind.parseAction, parseError);
    return false;
}

KeptDocument keepWhenNewer(const std::vector<char>& received, const char* checkPath, const std::string& path,
                           int storedVersion) {
    KeptDocument kept;
    pugi::xml_document document;
    kept.parseError = parseWithinDepth(received, document);
    kept.parsed = kept.parseError.empty();
    if (!kept.parsed)
        return kept;
    // A missing node gives empty text and so check 0, which replaces nothing while storedVersion
    // is 0 or more. With 7 stored, a check of 7 keeps the file and 8 replaces it.
    kept.check = std::atoi(document.select_node(checkPath).node().text().get());
    kept.replaced = kept.check > storedVersion &&
                    eng::writeFileAtomically(path, std::string(received.begin(), received.end())).empty();
    return kept;
}

bool applyKept(const KeptDocument& kept, const DocumentKind& kind, const char* versionKey) {
    if (!kept.parsed) {
        reportParsed(kept.parseError, kind);
        return false;
    }
    if (!kept.replaced)
        return false;
    // Stored only once the file was replaced: after a failed write the old version stays, so a
    // later answer with the same check is tried again.
    store().setIntegerForKey(versionKey, kept.check);
    store().flush();
    return true;
}

bool readCachedDocument(const std::string& name, const std::string& path, const char* action,
                        pugi::xml_document& document) {
    if (!TARVO_Bridge::sharedBridge()->existFile(name))
        return false;
    std::error_code failed;
    // On an error file_size returns the largest value, which would pass for too large; !failed
    // lets such a file go on to load_file, whose own error is then reported.
    if (std::filesystem::file_size(path, failed) > kMaxDocumentBytes && !failed) {
        reportError(action, kTooLarge);
        return false;
    }
    const pugi::xml_parse_result parsed = document.load_file(path.c_str());
    if (!parsed) {
        reportError(action, std::string("Error: ") + parsed.description());
        return false;
    }
    if (!nestsWithin(document, kMaxDocumentDepth)) {
        reportError(action, kTooDeep);
        return false;
    }
    return true;
}

}  // namespace tarvo_detail
