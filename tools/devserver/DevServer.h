#pragma once
// The maker's data server on loopback: the four documents and the online strings from a folder of
// samples, the pictures they name from the asset folder, every request logged.
#include <httplib.h>

#include <map>
#include <mutex>
#include <ostream>
#include <string>

class DevServer {
public:
    // samples: the folder of "<script>.xml" documents and the spreadsheet; pictures: where "pics/<name>" is
    // read.
    DevServer(std::string samples, std::string pictures, std::ostream& log);

    // Binds the loopback port (0: any free one); false when it cannot.
    bool bind(int port);
    // The base address the app is given (ends with "/").
    std::string address() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    // Serves until stop() is called.
    void listen();
    void stop() { _server.stop(); }

    // Raises the "check" of a document ("adv", "banner", "store") by one, so the app takes it as new;
    // false for an unknown name.
    bool raiseCheck(const std::string& document);

private:
    void answerDocument(const std::string& script, const httplib::Request& req, httplib::Response& res);
    void logRequest(const httplib::Request& req, const httplib::Response& res);

    httplib::Server _server;
    std::string _samples;
    std::string _pictures;
    std::ostream& _log;
    int _port = 0;
    std::mutex _mutex;
    std::map<std::string, int> _checks;  // by script
};
