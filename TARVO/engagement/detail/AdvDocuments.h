#pragma once
// The documents of the data server: what each answer is called in reports, how an answer is read, how a
// newer one replaces its cache file, and the version text as the server expects it.
#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class HttpResponse;
}  // namespace eng

namespace tarvo_detail {

struct DocumentKind {
    const char* tag;
    const char* responseAction;
    const char* parseAction;
};

inline constexpr DocumentKind kConfigDocument = {"getConfig",
                                                 "AdvManager::onHttpRequestConfigCompleted response",
                                                 "AdvManager::onHttpRequestConfigCompleted Parse Xml"};
inline constexpr DocumentKind kAdvDocument = {"getAdv", "AdvManager::onHttpRequestAdvCompleted response",
                                              "AdvManager::onHttpRequestAdvCompleted Parse Xml"};
inline constexpr DocumentKind kBannerDocument = {"getBanner",
                                                 "AdvManager::onHttpRequestBannerCompleted response",
                                                 "AdvManager::onHttpRequestBannerCompleted Parse Xml"};
inline constexpr DocumentKind kStoreDocument = {"getStore",
                                                "AdvManager::onHttpRequestStoreCompleted response",
                                                "AdvManager::onHttpRequestStoreCompleted Parse Xml"};

enum class Answer { Ignored, Failed, Parsed };

// Elements nested deeper than this, and documents larger, are refused: the server's documents need four
// levels and a few kilobytes, and every launch reads the cached ones.
inline constexpr int kMaxDocumentDepth = 32;
inline constexpr size_t kMaxDocumentBytes = size_t{1} << 20;

// Steps shared by every answer before a worker reads its XML: the tag and the outcome, a failure reported
// with its action. Parsed stands for received.
Answer receiveAnswer(eng::HttpResponse* response, const DocumentKind& kind);

// What a worker made of a received document it only reads (the configuration).
struct ReadDocument {
    pugi::xml_document document;
    std::string parseError = "Error: not read";  // empty once parsed
};
// Worker side: parses the bytes received within kMaxDocumentBytes and kMaxDocumentDepth.
void readReceived(const std::vector<char>& received, ReadDocument& read);
// Main thread: reports a parse failure (a label of readReceived or keepWhenNewer) under the kind's action;
// true when there was none.
bool reportParsed(const std::string& parseError, const DocumentKind& kind);

// What a worker made of a received document.
struct KeptDocument {
    bool parsed = false;
    std::string parseError = "Error: not read";  // when not parsed
    int check = 0;
    bool replaced = false;
};
// Worker side: parses the bytes received (within kMaxDocumentDepth); when their check is above
// storedVersion they replace the file at path as they came, atomically.
KeptDocument keepWhenNewer(const std::vector<char>& received, const char* checkPath, const std::string& path,
                           int storedVersion);
// Main thread: reports a parse failure under the kind's action and stores the version of a replaced
// document under versionKey; true when it was replaced.
bool applyKept(const KeptDocument& kept, const DocumentKind& kind, const char* versionKey);
// The cached document name of the writable folder (at path); false when missing, or after reporting a
// parse error (too deep a nesting counts as one) under action.
bool readCachedDocument(const std::string& name, const std::string& path, const char* action,
                        pugi::xml_document& document);
// "1.2" gives 01 02 00, sent as 10200: one-digit parts get a leading zero, missing parts are "00".
long long encodedVersion(const std::string& version);

}  // namespace tarvo_detail
