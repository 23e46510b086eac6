/*
 * Serves XML documents, a spreadsheet and pictures from disk over HTTP on 127.0.0.1. The
 * constructor registers the routes; bind has to succeed next, as it sets the port that address()
 * writes into the documents, and listen then blocks until stop. Files are read anew for each
 * request, so edited samples show without a restart. Requests and raiseCheck can run on different
 * threads, so _mutex guards the check counters and the log lines they write.
 */
#include "DevServer.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

constexpr int kFirstCheck = 1;
// The short names raiseCheck accepts. getConfig_xml.php has none, so its check stays at
// kFirstCheck.
const std::map<std::string, std::string> kScriptOfDocument = {
    {"adv", "getAdv_xml.php"}, {"banner", "getBanner_xml.php"}, {"store", "getDataStore_xml.php"}};
const char* const kScripts[] = {"getConfig_xml.php", "getAdv_xml.php", "getBanner_xml.php",
                                "getDataStore_xml.php"};
constexpr char kSpreadsheet[] = "Localized_String_Online.ods";

// A missing file gives an empty string, which answerDocument and the picture route treat as not
// found.
std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as that would match at every position.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// A picture name from the address: a plain file name, never a way out of the folder.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

DevServer::DevServer(std::string samples, std::string pictures, std::ostream& log)
    : _samples(std::move(samples)), _pictures(std::move(pictures)), _log(log) {
    for (const char* script : kScripts) {
        // Every script gets its counter here, before any request, so later lookups find an
        // existing entry.
        _checks[script] = kFirstCheck;
        // The script pointer is captured by value and points to a string literal, so it outlives
        // the loop.
        _server.Post(std::string("/") + script,
                     [this, script](const httplib::Request& req, httplib::Response& res) {
                         answerDocument(script, req, res);
                     });
    }
    _server.Get(std::string("/localizedstring/") + kSpreadsheet,
                [this](const httplib::Request&, httplib::Response& res) {
                    res.set_content(fileText(_samples + "/" + kSpreadsheet),
                                    "application/vnd.oasis.opendocument.spreadsheet");
                });
    // The pattern allows a single path segment; isPlainName also refuses backslashes and the dot
    // names.
    _server.Get(R"(/pics/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        const std::string bytes = isPlainName(name) ? fileText(_pictures + "/" + name) : std::string();
        if (bytes.empty()) {
            res.status = 404;
            return;
        }
        // The length test keeps the substr start from wrapping below zero on short names. Names
        // without a ".png" ending are sent as JPEG.
        res.set_content(
            bytes, name.size() > 4 && name.substr(name.size() - 4) == ".png" ? "image/png" : "image/jpeg");
    });
    _server.set_logger(
        [this](const httplib::Request& req, const httplib::Response& res) { logRequest(req, res); });
}

// Port 0 lets the system choose, and _port then holds the number it gave; a failed bind leaves -1.
bool DevServer::bind(int port) {
    _port = port == 0 ? _server.bind_to_any_port("127.0.0.1")
                      : (_server.bind_to_port("127.0.0.1", port) ? port : -1);
    return _port > 0;
}

// Kept apart from bind so that the caller can print the address before this call blocks.
void DevServer::listen() {
    _server.listen_after_bind();
}

bool DevServer::raiseCheck(const std::string& document) {
    const auto found = kScriptOfDocument.find(document);
    if (found == kScriptOfDocument.end())
        return false;
    // Held over both the increment and the output, so the logged number is the one just set.
    std::lock_guard<std::mutex> lock(_mutex);
    _log << "devserver: " << document << " check is now " << ++_checks[found->second] << std::endl;
    return true;
}

// The document in the request's language ("lang=CODE", letters only) when the samples hold one, else the
// default one.
void DevServer::answerDocument(const std::string& script, const httplib::Request& req, httplib::Response& res) {
    const std::string lang = req.get_param_value("lang");
    std::string document;
    // For "lang=it" and getAdv_xml.php this tries "getAdv_xml.php.it.xml", then falls back to
    // "getAdv_xml.php.xml". The unsigned char parameter matters, since isalpha is undefined for
    // negative values.
    if (!lang.empty() && std::all_of(lang.begin(), lang.end(), [](unsigned char c) { return std::isalpha(c); }))
        document = fileText(_samples + "/" + script + "." + lang + ".xml");
    if (document.empty())
        document = fileText(_samples + "/" + script + ".xml");
    if (document.empty()) {
        res.status = 404;
        return;
    }
    int check = 0;
    {
        // The number is copied in a short scope, so the lock is free again while the text is
        // filled in.
        std::lock_guard<std::mutex> lock(_mutex);
        check = _checks[script];
    }
    replaceAll(document, "{base}", address());
    replaceAll(document, "{check}", std::to_string(check));
    res.set_content(document, "text/xml");
}

void DevServer::logRequest(const httplib::Request& req, const httplib::Response& res) {
    // Requests may finish at the same time on several threads; the lock keeps each log line in one
    // piece.
    std::lock_guard<std::mutex> lock(_mutex);
    _log << "devserver: " << req.method << " " << req.path;
    if (!req.body.empty())
        _log << " [" << req.body << "]";
    _log << " -> " << res.status << " (" << res.body.size() << " bytes)" << std::endl;
}
