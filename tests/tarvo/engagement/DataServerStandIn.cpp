/*
 * Routes posted scripts, one spreadsheet and pictures to whatever the test has set, on a server
 * thread started by the constructor. Handlers run on the HTTP library's threads while the test
 * changes answers from its own, so the maps, the spreadsheet and the picture counter are shared
 * under one mutex. The stopping flag is atomic and stays outside it, because a silent answer polls
 * it for as long as the server lives.
 */
#include "tests/tarvo/engagement/DataServerStandIn.h"

#include <chrono>

namespace testing_support {

DataServerStandIn::DataServerStandIn() {
    // One request per connection: stopping the server never waits for an idle kept-alive connection.
    _server.set_keep_alive_max_count(1);
    // The captured script name, such as getAdv_xml.php without its slash, is the key of both the
    // documents and the recorded bodies.
    _server.Post(R"(/([A-Za-z_]+\.php))", [this](const httplib::Request& req, httplib::Response& res) {
        Document document;
        {
            // Held just long enough to record the body and copy the answer. A silent answer that
            // kept the lock would block the test's next setDocument.
            std::lock_guard<std::mutex> lock(_mutex);
            _bodies[req.matches[1]].push_back(req.body);
            // A script nobody has set gets a default entry here, which answers 404 with no body.
            document = _documents[req.matches[1]];
        }
        res.status = document.status;
        switch (document.answer) {
            case Answer::Document:
                res.set_content(document.body, "text/xml");
                break;
            case Answer::Huge:
                res.status = 200;
                // 52428800 spaces, well above the 16777216 bytes at which the client is expected
                // to give up.
                res.set_content(std::string(50 << 20, ' '), "text/xml");
                break;
            case Answer::Cut:
                res.status = 200;
                // Announces 1000 bytes but delivers 30, so the client sees status 200 and then a
                // broken body. Its check of 99 would beat a cached version if the fragment were
                // ever accepted.
                res.set_content_provider(1000, "text/xml",
                                         [](size_t offset, size_t, httplib::DataSink& sink) {
                                             // The second call comes with offset 30; returning
                                             // false makes the library drop the connection.
                                             if (offset > 0)
                                                 return false;
                                             sink.write("<listAdvRoot><check>99</check>", 30);
                                             return true;
                                         });
                break;
            case Answer::Silent:
                // Holds the request open until the destructor raises the flag, so the client has
                // to run into its own timeout.
                while (!_stopping)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                break;
        }
    });
    _server.Get("/localizedstring/Localized_String_Online.ods",
                [this](const httplib::Request&, httplib::Response& res) {
                    std::lock_guard<std::mutex> lock(_mutex);
                    if (_spreadsheet.empty()) {
                        res.status = 404;
                        return;
                    }
                    res.set_content(_spreadsheet, "application/vnd.oasis.opendocument.spreadsheet");
                });
    _server.Get(R"(/pics/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(_mutex);
        // Counted before the lookup, so requests that end in 404 count as well.
        ++_pictureRequests;
        const auto found = _pictures.find(req.matches[1]);
        if (found == _pictures.end()) {
            res.status = 404;
            return;
        }
        res.set_content(found->second, "image/png");
    });
    // Binding before the thread starts fixes the port, so address() is valid as soon as the
    // constructor returns.
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running())
        std::this_thread::yield();
}

DataServerStandIn::~DataServerStandIn() {
    // Raised before stopping: a silent handler would otherwise loop on and the join below would
    // never finish.
    _stopping = true;
    _server.stop();
    _thread.join();
}

void DataServerStandIn::setDocument(const std::string& script, const std::string& body, int status) {
    std::lock_guard<std::mutex> lock(_mutex);
    _documents[script] = {Answer::Document, status, body};
}

void DataServerStandIn::setHostile(const std::string& script, Answer answer) {
    std::lock_guard<std::mutex> lock(_mutex);
    _documents[script] = {answer, 200, ""};
}

void DataServerStandIn::setPicture(const std::string& name, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(_mutex);
    _pictures[name] = bytes;
}

std::vector<std::string> DataServerStandIn::bodies(const std::string& script) {
    std::lock_guard<std::mutex> lock(_mutex);
    return _bodies[script];
}

void DataServerStandIn::setSpreadsheet(const std::string& bytes) {
    std::lock_guard<std::mutex> lock(_mutex);
    _spreadsheet = bytes;
}

int DataServerStandIn::pictureRequests() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _pictureRequests;
}

}  // namespace testing_support
