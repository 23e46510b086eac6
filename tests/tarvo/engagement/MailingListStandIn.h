#pragma once
// A stand-in of the mailing-list API on a loopback port: members by address, every request recorded.
#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class MailingListStandIn {
public:
    struct Member {
        std::string status;
        std::vector<std::string> tags;
    };
    struct Received {
        std::string method;
        std::string target;  // as sent, before any decoding
        std::string host;
        std::string contentType;
        std::string authorization;
        std::string body;
    };

    static constexpr char kListId[] = "a1b2c3d4e5";

    MailingListStandIn();
    ~MailingListStandIn();

    // Server setting for the provider: the data centre of the key goes before ".localhost".
    std::string serverTemplate() const;
    // The answer to a lookup of this address, instead of the member's record.
    void answerLookup(const std::string& email, int status, const std::string& body);
    // The status of every write from now on.
    void answerWrites(int status);
    void addMember(const std::string& email, const Member& member);
    std::vector<Received> received();

private:
    void handle(const httplib::Request& request, httplib::Response& response);

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::map<std::string, Member> _members;
    std::map<std::string, std::pair<int, std::string>> _lookupAnswers;
    int _writeStatus = 0;
    std::vector<Received> _received;
};

}  // namespace testing_support
