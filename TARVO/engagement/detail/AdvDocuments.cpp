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

constexpr char kTooDeep[] = "Error: elements nested too deep";

// Walks the tree without recursion, so a hostile depth costs no stack.
bool nestsWithin(const pugi::xml_document& document, int maxDepth) {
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
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node)
            node = node.next_sibling();
    }
    return true;
}

}  // namespace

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
    if (response != nullptr && response->getHttpRequest()->getTag() != kind.tag)
        return Answer::Ignored;
    if (response == nullptr || !response->isSucceed()) {
        const std::string code = std::to_string(response ? response->getResponseCode() : 0);
        reportError(kind.responseAction,
                    "Code: " + code + " Error: " + (response ? response->getErrorBuffer() : std::string()));
        return Answer::Failed;
    }
    const std::vector<char>& body = response->getResponseData();
    const pugi::xml_parse_result parsed = document.load_buffer(body.data(), body.size());
    if (!parsed) {
        reportError(kind.parseAction, std::string("Error: ") + parsed.description());
        return Answer::Failed;
    }
    if (!nestsWithin(document, kMaxDocumentDepth)) {
        reportError(kind.parseAction, kTooDeep);
        return Answer::Failed;
    }
    return Answer::Parsed;
}

bool keepWhenNewer(const pugi::xml_document& document, const std::vector<char>& received,
                   const char* checkPath, const std::string& path, const char* versionKey) {
    const int check = std::atoi(document.select_node(checkPath).node().text().get());
    if (check <= store().getIntegerForKey(versionKey, 0))
        return false;
    if (!eng::writeFileAtomically(path, std::string(received.begin(), received.end())).empty())
        return false;
    store().setIntegerForKey(versionKey, check);
    store().flush();
    return true;
}

bool readCachedDocument(const std::string& name, const std::string& path, const char* action,
                        pugi::xml_document& document) {
    if (!TARVO_Bridge::sharedBridge()->existFile(name))
        return false;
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
