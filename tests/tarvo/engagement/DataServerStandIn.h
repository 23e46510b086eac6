#pragma once
// The maker's data server on a loopback port, for the house-ads tests: documents and pictures set by the
// test, every request body recorded, and hostile answers on their own paths.
#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class DataServerStandIn {
public:
    // How a script answers: its document, 50 MB of document, a body cut off half-way, or not at all.
    enum class Answer { Document, Huge, Cut, Silent };

    DataServerStandIn();
    ~DataServerStandIn();
    DataServerStandIn(const DataServerStandIn&) = delete;
    DataServerStandIn& operator=(const DataServerStandIn&) = delete;

    // The base address the app is given (ends with "/").
    std::string address() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    // What a POST to the script answers from now on.
    void setDocument(const std::string& script, const std::string& body, int status = 200);
    void setHostile(const std::string& script, Answer answer);
    // What a GET of "pics/" + name answers; the link is address() + "pics/" + name.
    void setPicture(const std::string& name, const std::string& bytes);
    std::string pictureLink(const std::string& name) const { return address() + "pics/" + name; }
    // What "localizedstring/Localized_String_Online.ods" answers; none: 404.
    void setSpreadsheet(const std::string& bytes);
    // The bodies posted to the script, in order.
    std::vector<std::string> bodies(const std::string& script);
    // GETs of pictures so far.
    int pictureRequests();

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    std::mutex _mutex;
    struct Document {
        Answer answer = Answer::Document;
        int status = 404;
        std::string body;
    };
    std::map<std::string, Document> _documents;
    std::map<std::string, std::string> _pictures;
    std::map<std::string, std::vector<std::string>> _bodies;
    std::string _spreadsheet;
    int _pictureRequests = 0;
};

}  // namespace testing_support
