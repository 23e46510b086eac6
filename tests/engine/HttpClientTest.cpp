/*
 * Drives HttpClient against real servers that live in the same process on loopback, one speaking
 * plain HTTP and one TLS. Most tests send tagged requests, step the client frame by frame until
 * enough responses have reached an Owner, and then compare what it collected with what the server
 * sent or recorded. The client delivers its callbacks inside poll(), so the frame helper raises a
 * flag around that call and the Owner counts callbacks that break the rule. Server handlers run on
 * pool threads and share their state with the test under one mutex; some of them wait there until
 * the test lets them answer.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/network/HttpClient.h"
#include "engine/time/Director.h"
#include "engine/time/MainThreadQueue.h"
#include "tests/engine/FrameClock.h"

namespace {

using eng::HttpClient;
using eng::HttpRequest;
using eng::HttpResponse;
using Clock = std::chrono::steady_clock;

// Used both by the /together handler and by the test that sends to it: the handler waits for
// exactly this many arrivals, so the two must agree.
constexpr int kParallelRequests = 20;

// A copy of what the echo handler was given, kept because the library's request object does not
// outlive the handler's call.
struct ReceivedRequest {
    std::string method;
    std::string body;
    httplib::Headers headers;
};

// A real HTTP server on a free loopback port, running on its own threads.
class LoopbackServer {
public:
    LoopbackServer() {
        // A waiting /together handler occupies its thread until the twentieth request arrives, so
        // the pool needs at least 20 threads. With 20 + 8 = 28 there is room left for other
        // requests; with fewer than 20 the last ones could not start and the early ones would
        // answer "alone".
        _server.new_task_queue = [] { return new httplib::ThreadPool(kParallelRequests + 8); };
        _server.set_payload_max_length(64 * 1024 * 1024);
        _server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Reply", "yes");
            res.set_content("hello world", "text/plain");
        });
        _server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            // A 204 answer has no body by definition, so none is set for it.
            if (res.status != 204) res.set_content("status " + std::string(req.matches[1]), "text/plain");
        });
        _server.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(largeBody(), "application/octet-stream");
        });
        // A body without end: the provider writes until the client hangs up.
        _server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            // The provider is called again after each chunk until it returns false, which happens
            // when the write fails. A client limit of 16777216 bytes is reached after 256 chunks
            // of 65536 bytes and passed by the next one.
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        _server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(_mutex);
            // The wait gives up the mutex, so other handlers and the test can go on meanwhile.
            // Once the flag is set it stays set, and later requests answer at once. After ten
            // seconds the handler answers anyway, so a test that forgets to release it cannot hang
            // for good.
            _released.wait_for(lock, std::chrono::seconds(10), [this] { return _slowReleased; });
            res.set_content("finally", "text/plain");
        });
        _server.Get("/together", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(_mutex);
            ++_arrived;
            _released.notify_all();
            // The result is the predicate's value when the wait ends: the twentieth arrival finds
            // it true at once and its notification frees the other nineteen. The count is not
            // reset, which is fine because each test builds its own server.
            bool together = _released.wait_for(lock, std::chrono::seconds(10),
                                                [this] { return _arrived >= kParallelRequests; });
            res.set_content(together ? "together" : "alone", "text/plain");
        });
        const auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(_mutex);
            // Recorded before the answer is set, so a test that has seen the response will also
            // find the request in received().
            _received.push_back({req.method, req.body, req.headers});
            res.set_content(req.method + " " + req.body, "application/octet-stream");
        };
        _server.Get("/echo", echo);
        _server.Post("/echo", echo);
        _server.Put("/echo", echo);
        _server.Delete("/echo", echo);

        // Binding comes before the thread starts, so the port is already known when the
        // constructor returns and url() can be used.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Gives the listening thread time to come up before a request is sent, but no more than
        // five seconds.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!_server.is_running() && Clock::now() < deadline) std::this_thread::yield();
    }
    ~LoopbackServer() {
        // Handlers parked in /slow must be let go first; otherwise the join below could wait for
        // them for up to ten seconds.
        releaseSlowAnswers();
        _server.stop();
        _thread.join();
    }

    static std::string largeBody() {
        std::string body(8 * 1024 * 1024, '\0');
        // A fixed pattern, so the test can compute the same bytes again instead of storing them.
        // Only the low byte is kept: for i = 1, 7919 >> 5 is 247, and for i = 2, 15838 >> 5 is
        // 494, which leaves 238.
        for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>((i * 7919) >> 5);
        return body;
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    void releaseSlowAnswers() {
        std::lock_guard<std::mutex> lock(_mutex);
        // Set under the mutex so that a handler between testing the flag and going to sleep cannot
        // miss the notification. A second call, as from the destructor, changes nothing.
        _slowReleased = true;
        _released.notify_all();
    }
    std::vector<ReceivedRequest> received() {
        std::lock_guard<std::mutex> lock(_mutex);
        // Returns a copy, so the caller can walk it without the lock while handlers may still
        // append.
        return _received;
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    // Serves two conditions, the release of /slow and the arrivals of /together, so notifiers wake
    // all waiters and each checks its own predicate.
    std::condition_variable _released;
    bool _slowReleased = false;
    int _arrived = 0;
    std::vector<ReceivedRequest> _received;
};

// Set while the test is inside HttpClient::poll(): a callback outside it is a fault.
bool insidePoll = false;
// Taken during static initialization, which runs on the thread that later runs the tests.
const std::thread::id mainThread = std::this_thread::get_id();

// Owner of requests, as a scene or a manager is; keeps every response it is given.
class Owner : public eng::Ref {
public:
    // The counter is optional and must outlive the owner, since the destructor writes to it.
    explicit Owner(int* deaths = nullptr) : _deaths(deaths) {}
    ~Owner() override {
        if (_deaths) ++*_deaths;
    }
    void onResponse(HttpClient* client, HttpResponse* response) {
        // Counted instead of asserted here; the fixture's TearDown checks the total of its own
        // owner.
        if (!insidePoll || std::this_thread::get_id() != mainThread) ++callbacksOutsidePoll;
        responses.emplace_back(response);
        // The exchange empties the member before the call, so the function may install a new one
        // for the following response and is not run twice.
        if (next) std::exchange(next, nullptr)(client);
    }
    // Gives the first match or null. The pointer is borrowed from the list and lives as long as
    // the owner keeps the response.
    const HttpResponse* responseTagged(const std::string& tag) const {
        for (const auto& response : responses) {
            if (response->getHttpRequest()->getTag() == tag) return response.get();
        }
        return nullptr;
    }

    std::vector<eng::RefPtr<HttpResponse>> responses;
    int callbacksOutsidePoll = 0;
    std::function<void(HttpClient*)> next;  // run once from the next callback

private:
    int* _deaths;
};

// Copies by length, so zero bytes inside a body survive the comparison.
std::string text(const std::vector<char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class HttpClientTest : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(_owner->callbacksOutsidePoll, 0);
        // Gives up the reference that came with new. A request still pending in the client may
        // hold another one until the client is destroyed with the fixture.
        _owner->release();
        eng::AutoreleasePool::shared().drain();
    }

    // An autoreleased request that calls back owner (the fixture's owner by default).
    HttpRequest* makeRequest(const std::string& url, const std::string& tag,
                             HttpRequest::Type type = HttpRequest::Type::Get, const std::string& body = {},
                             Owner* owner = nullptr) {
        HttpRequest* request = HttpRequest::create();
        request->setRequestType(type);
        request->setUrl(url);
        request->setTag(tag);
        // The size is passed along with the pointer, because bodies such as the binary one contain
        // zero bytes.
        request->setRequestData(body.data(), body.size());
        request->setResponseCallback(owner ? owner : _owner, eng::httpResponseHandler(&Owner::onResponse));
        return request;
    }
    // The returned pointer is not owned by the caller: the first frame drains the pool, and after
    // that the request lives only as long as the client or a response holds it.
    HttpRequest* send(const std::string& url, const std::string& tag) {
        HttpRequest* request = makeRequest(url, tag);
        _client.send(request);
        return request;
    }

    // One frame after another until done() or ten seconds have passed; the pool is drained each frame.
    bool runFramesUntil(const std::function<bool()>& done) {
        // The deadline turns a lost answer into a failed assertion instead of a hang. At least one
        // frame runs before done() is asked, and done() sees the state after the drain, so objects
        // freed by the pool already count as gone.
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < deadline) {
            runFrame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    void runFrame() {
        insidePoll = true;
        _client.poll();
        insidePoll = false;
        // Drained only after the flag is lowered, so a callback set off by releasing an object
        // would be counted as outside poll().
        eng::AutoreleasePool::shared().drain();
    }
    bool runFramesUntilResponses(size_t count) {
        // Also true when more responses than asked for have come; a test that needs an exact
        // number checks it itself.
        return runFramesUntil([&] { return _owner->responses.size() >= count; });
    }

    // Members are destroyed in reverse order, so the client goes first and the server is still up
    // while the client drops its unfinished transfers.
    LoopbackServer _server;
    Owner* _owner = new Owner();
    HttpClient _client;
};

TEST_F(HttpClientTest, OkAnswerBringsBodyCodeHeadersAndTag) {
    HttpRequest* request = send(_server.url("/hello"), "getConfig");
    ASSERT_TRUE(runFramesUntilResponses(1));
    const HttpResponse* response = _owner->responses[0].get();
    EXPECT_EQ(response->getHttpRequest(), request);
    EXPECT_EQ(response->getHttpRequest()->getTag(), "getConfig");
    EXPECT_TRUE(response->isSucceed());
    EXPECT_EQ(response->getResponseCode(), 200);
    EXPECT_EQ(response->getErrorBuffer(), "");
    EXPECT_EQ(text(response->getResponseData()), "hello world");
    const auto& headers = response->getResponseHeaders();
    // Response headers are kept as whole "Name: value" lines, so the search is for the full line.
    EXPECT_NE(std::find(headers.begin(), headers.end(), "X-Reply: yes"), headers.end());
    EXPECT_EQ(_client.getPendingCount(), 0u);
}

struct StatusCase {
    int code;
    bool succeeded;
    const char* body;
};

// Found by GoogleTest through the parameter's type; without it a failing case would be printed as
// raw bytes.
void PrintTo(const StatusCase& entry, std::ostream* out) { *out << entry.code; }

class HttpClientStatusTest : public HttpClientTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(HttpClientStatusTest, CodeBodyAndOutcome) {
    const StatusCase& expected = GetParam();
    send(_server.url("/status/" + std::to_string(expected.code)), "1001");
    ASSERT_TRUE(runFramesUntilResponses(1));
    const HttpResponse* response = _owner->responses[0].get();
    EXPECT_EQ(response->getResponseCode(), expected.code);
    // A bad status is still a complete answer: code and body are delivered and the error text
    // stays empty, while a failed connection gives code 0 and an error text.
    EXPECT_EQ(response->isSucceed(), expected.succeeded);
    EXPECT_EQ(text(response->getResponseData()), expected.body);
    EXPECT_EQ(response->getErrorBuffer(), "") << "an answer arrived, only its status is bad";
}

INSTANTIATE_TEST_SUITE_P(Codes, HttpClientStatusTest,
                         ::testing::Values(StatusCase{204, true, ""}, StatusCase{404, false, "status 404"},
                                           StatusCase{500, false, "status 500"}),
                         [](const ::testing::TestParamInfo<StatusCase>& entry) {
                             return std::to_string(entry.param.code);
                         });

std::string binaryBody(size_t size) {
    std::string body(size, '\0');
    // The period of 251 does not divide the usual block sizes, so a lost or swapped block shows
    // up: the byte at 4096 is 80, not 0. Zero bytes occur too, which catches code that treats the
    // body as a C string.
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>(i % 251);
    return body;
}

// The name serves as test name and tag, so it must be unique and alphanumeric. The last field is
// the method word expected on the wire.
struct MethodCase {
    const char* name;
    HttpRequest::Type type;
    std::string body;
    const char* method;
};

void PrintTo(const MethodCase& entry, std::ostream* out) { *out << entry.name; }

class HttpClientMethodTest : public HttpClientTest, public ::testing::WithParamInterface<MethodCase> {};

TEST_P(HttpClientMethodTest, MethodAndBodyArriveAsSent) {
    const MethodCase& sent = GetParam();
    HttpRequest* request = makeRequest(_server.url("/echo"), sent.name, sent.type, sent.body);
    request->setHeaders({"Content-Type: application/octet-stream"});
    _client.send(request);
    // The body must have been taken at send time, so this later change may not reach the server.
    // The request is still alive here because no frame has drained the pool yet.
    request->setRequestData("changed after send", 18);
    ASSERT_TRUE(runFramesUntilResponses(1));
    ASSERT_EQ(_server.received().size(), 1u);
    EXPECT_EQ(_server.received()[0].method, sent.method);
    // Compared inside EXPECT_TRUE so that a mismatch does not print three megabytes.
    EXPECT_TRUE(_server.received()[0].body == sent.body);
    EXPECT_TRUE(text(_owner->responses[0]->getResponseData()) == std::string(sent.method) + " " + sent.body);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, HttpClientMethodTest,
    ::testing::Values(MethodCase{"Get", HttpRequest::Type::Get, "", "GET"},
                      MethodCase{"PostForm", HttpRequest::Type::Post, "lang=en&platform=android", "POST"},
                      MethodCase{"PostEmpty", HttpRequest::Type::Post, "", "POST"},
                      MethodCase{"PutLargeBinary", HttpRequest::Type::Put, binaryBody(3 * 1024 * 1024), "PUT"},
                      MethodCase{"Delete", HttpRequest::Type::Delete, "", "DELETE"},
                      MethodCase{"DeleteWithBody", HttpRequest::Type::Delete, "{\"id\":1}", "DELETE"}),
    [](const ::testing::TestParamInfo<MethodCase>& entry) { return std::string(entry.param.name); });

TEST_F(HttpClientTest, HeaderLinesArriveAsSent) {
    HttpRequest* json = makeRequest(_server.url("/echo"), "1003", HttpRequest::Type::Post, "{}");
    // Lines with and without a space after the colon must both work. That space is not part of the
    // value, but the double space within the value has to survive.
    json->setHeaders({"Content-Type:application/json", "Authorization:apikey 0123-us1", "X-Note: two  words"});
    _client.send(json);
    ASSERT_TRUE(runFramesUntilResponses(1));
    // Sent only after the first answer has come, which fixes the order of the records: index 0 is
    // the JSON request and index 1 the form.
    _client.send(makeRequest(_server.url("/echo"), "getAdv", HttpRequest::Type::Post, "lang=en"));
    ASSERT_TRUE(runFramesUntilResponses(2));

    const auto received = _server.received();
    ASSERT_EQ(received.size(), 2u);
    const auto header = [&](size_t index, const char* name) {
        auto found = received[index].headers.find(name);
        // A missing header becomes a visible mismatch instead of a read through the end iterator.
        return found == received[index].headers.end() ? std::string("(none)") : found->second;
    };
    EXPECT_EQ(header(0, "Content-Type"), "application/json");
    EXPECT_EQ(header(0, "Authorization"), "apikey 0123-us1");
    EXPECT_EQ(header(0, "X-Note"), "two  words");
    EXPECT_EQ(header(1, "Content-Type"), "application/x-www-form-urlencoded") << "a form post by default";
}

TEST_F(HttpClientTest, LargeBodyArrivesWhole) {
    send(_server.url("/large"), "large");
    ASSERT_TRUE(runFramesUntilResponses(1));
    EXPECT_TRUE(_owner->responses[0]->isSucceed());
    EXPECT_TRUE(text(_owner->responses[0]->getResponseData()) == LoopbackServer::largeBody());
}

TEST_F(HttpClientTest, BodyPastTheLimitFailsWithoutBody) {
    send(_server.url("/endless"), "endless");
    // The limit is lowered between the sends: "endless" keeps the 16777216 bytes in force when it
    // was sent, while the two after it get 1000. The 11 bytes of "hello world" fit, the 8388608 of
    // /large do not.
    _client.setMaxResponseBytes(1000);
    send(_server.url("/hello"), "small");
    send(_server.url("/large"), "large");
    ASSERT_TRUE(runFramesUntilResponses(3));
    for (const std::string tag : {"endless", "large"}) {
        const HttpResponse* response = _owner->responseTagged(tag);
        EXPECT_FALSE(response->isSucceed()) << tag;
        // The status line arrived before the body grew too long, so the code stays 200 although
        // the request failed.
        EXPECT_EQ(response->getResponseCode(), 200) << tag;
        EXPECT_TRUE(response->getResponseData().empty()) << tag;
    }
    EXPECT_EQ(_owner->responseTagged("endless")->getErrorBuffer(), "response body larger than 16777216 bytes")
        << "the limit of when it was sent";
    EXPECT_EQ(_owner->responseTagged("large")->getErrorBuffer(), "response body larger than 1000 bytes");
    EXPECT_EQ(text(_owner->responseTagged("small")->getResponseData()), "hello world");
}

// A port that was just free and has nothing listening on it.
int closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 in the zeroed address asks the system to pick a free port, and getsockname then tells
    // which one. The socket never listens and is closed again, so a connection to that port is
    // refused.
    bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

TEST_F(HttpClientTest, RefusedConnectionFailsWithErrorText) {
    send("http://127.0.0.1:" + std::to_string(closedPort()) + "/getConfig_xml.php", "getConfig");
    ASSERT_TRUE(runFramesUntilResponses(1));
    const HttpResponse* response = _owner->responses[0].get();
    EXPECT_FALSE(response->isSucceed());
    EXPECT_EQ(response->getResponseCode(), 0);
    EXPECT_NE(response->getErrorBuffer(), "");
    EXPECT_TRUE(response->getResponseData().empty());
}

TEST_F(HttpClientTest, BadAddressesFailInALaterPoll) {
    // The last two are well-formed URLs, but their schemes are not HTTP and must fail just like
    // malformed text.
    const std::vector<std::string> urls = {"", "no address", "file:///etc/hostname", "ftp://127.0.0.1/x"};
    // Each URL doubles as its tag, so its response can be found whatever order the failures arrive
    // in.
    for (const std::string& url : urls) send(url, url);
    EXPECT_TRUE(_owner->responses.empty()) << "send never calls back";
    ASSERT_TRUE(runFramesUntilResponses(urls.size()));
    for (const std::string& url : urls) {
        const HttpResponse* response = _owner->responseTagged(url);
        ASSERT_NE(response, nullptr) << url;
        EXPECT_FALSE(response->isSucceed()) << url;
        EXPECT_NE(response->getErrorBuffer(), "") << url;
    }
}

TEST_F(HttpClientTest, SlowAnswerDoesNotHoldBackOthers) {
    send(_server.url("/slow"), "slow");
    send(_server.url("/hello"), "fast");
    ASSERT_TRUE(runFramesUntilResponses(1));
    EXPECT_EQ(_owner->responses[0]->getHttpRequest()->getTag(), "fast");
    EXPECT_EQ(_client.getPendingCount(), 1u);
    // One more frame shows that the slow request is still waiting and that the fast answer is not
    // delivered twice.
    runFrame();
    EXPECT_EQ(_owner->responses.size(), 1u);

    _server.releaseSlowAnswers();
    ASSERT_TRUE(runFramesUntilResponses(2));
    EXPECT_EQ(text(_owner->responses[1]->getResponseData()), "finally");
}

TEST_F(HttpClientTest, TransferTimeoutEndsASilentServer) {
    // Far below the ten seconds the handler may wait, so the failure comes from the client's
    // timeout and not from the server's answer.
    _client.setTransferTimeout(std::chrono::milliseconds(200));
    send(_server.url("/slow"), "slow");
    ASSERT_TRUE(runFramesUntilResponses(1));
    EXPECT_FALSE(_owner->responses[0]->isSucceed());
    EXPECT_EQ(_owner->responses[0]->getResponseCode(), 0);
    EXPECT_NE(_owner->responses[0]->getErrorBuffer().find("timed out"), std::string::npos);
}

TEST_F(HttpClientTest, ManyRequestsAreInFlightAtOnce) {
    for (int i = 0; i < kParallelRequests; ++i) send(_server.url("/together"), std::to_string(i));
    EXPECT_EQ(_client.getPendingCount(), static_cast<size_t>(kParallelRequests));
    ASSERT_TRUE(runFramesUntilResponses(kParallelRequests));
    std::set<std::string> tags;
    for (const auto& response : _owner->responses) {
        tags.insert(response->getHttpRequest()->getTag());
        // "together" is sent only if all twenty requests were inside the server at the same
        // moment; a client that queued some of them would get "alone".
        EXPECT_EQ(text(response->getResponseData()), "together");
    }
    // Twenty distinct tags mean that no request was answered twice in place of another.
    EXPECT_EQ(tags.size(), static_cast<size_t>(kParallelRequests));
}

TEST_F(HttpClientTest, CallbackMaySendTheNextRequest) {
    _owner->next = [this](HttpClient* client) {
        EXPECT_EQ(client, &_client);
        // Runs while poll() is still delivering, so the client has to accept a new request in the
        // middle of that. The hook is used up by then, and the second response sends nothing more.
        client->send(makeRequest(_server.url("/status/404"), "1003"));
    };
    send(_server.url("/hello"), "1001");
    ASSERT_TRUE(runFramesUntilResponses(2));
    EXPECT_EQ(_owner->responses[1]->getHttpRequest()->getTag(), "1003");
    EXPECT_EQ(_owner->responses[1]->getResponseCode(), 404);
}

TEST_F(HttpClientTest, OwnerReleasedWhileWaitingIsCalledBackThenFreed) {
    int deaths = 0;
    auto* owner = new Owner(&deaths);
    int answered = 0;
    owner->next = [&answered](HttpClient*) { ++answered; };
    _client.send(makeRequest(_server.url("/slow"), "slow", HttpRequest::Type::Get, {}, owner));
    // From here on the test holds no reference and must not touch the owner again; that is why it
    // watches the two local counters instead of the owner's responses.
    owner->release();
    runFrame();
    EXPECT_EQ(deaths, 0) << "the client keeps the owner of a pending request";

    _server.releaseSlowAnswers();
    ASSERT_TRUE(runFramesUntil([&] { return answered == 1; }));
    // The owner's list holds the response, which leads to the request. The owner can only die if
    // the request has let go of it after the callback; otherwise they would keep each other alive.
    EXPECT_EQ(deaths, 1) << "the owner goes once its callback has run";
}

// A frame loop with nothing else to do sleeps while an answer is on its way, and the answer wakes it.
TEST_F(HttpClientTest, ARequestInFlightLetsTheLoopSleepUntilItsAnswerWakesIt) {
    eng::Director* director = eng::Director::getInstance();
    time_testing::resetDirector();
    director->setDrawMode(eng::Director::DrawMode::kOnChange);
    // Lets the fresh scene's own frame pass, so that a later draw can only come from the answer.
    time_testing::runFrames(2);
    // Atomic because the wake-up may run on another thread than the one that reads the count.
    std::atomic<int> wakeUps{0};
    eng::MainThreadQueue::shared().setWakeUp([&] { ++wakeUps; });
    // Sent through the shared client, which the director's main loop serves; the fixture's own
    // client is not polled here.
    HttpClient::shared().send(makeRequest(_server.url("/slow"), "slow"));
    // Raised by hand, because the callback arrives inside mainLoop() and not through runFrame().
    insidePoll = true;
    time_testing::runFrames(2);
    EXPECT_EQ(director->secondsUntilWork(), std::numeric_limits<double>::infinity())
        << "nothing is due while the answer is awaited";

    _server.releaseSlowAnswers();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (wakeUps == 0 && Clock::now() < deadline) std::this_thread::yield();
    EXPECT_GT(wakeUps, 0) << "the answer wakes the loop";
    EXPECT_EQ(director->secondsUntilWork(), 0);
    director->mainLoop(time_testing::kFrame);
    insidePoll = false;
    EXPECT_TRUE(director->drewLastFrame());
    ASSERT_EQ(_owner->responses.size(), 1u);
    EXPECT_EQ(text(_owner->responses[0]->getResponseData()), "finally");
    // The wake-up function refers to a local counter, so it must be removed before the test
    // returns. Draw mode and director are restored for the same reason: they are shared by all
    // tests in the process.
    eng::MainThreadQueue::shared().setWakeUp(nullptr);
    director->setDrawMode(eng::Director::DrawMode::kEveryFrame);
    time_testing::resetDirector();
}

TEST_F(HttpClientTest, ClientGoneWithPendingRequestsCallsNothing) {
    int deaths = 0;
    auto* owner = new Owner(&deaths);
    {
        HttpClient client;
        client.send(makeRequest(_server.url("/slow"), "slow", HttpRequest::Type::Get, {}, owner));
        client.send(makeRequest(_server.url("/hello"), "fast", HttpRequest::Type::Get, {}, owner));
        owner->retain();
        owner->release();
        // Empties the pool while the client is alive, so the pending requests now depend on the
        // client alone. It is then destroyed without having been polled, even if the fast answer
        // has already arrived.
        eng::AutoreleasePool::shared().drain();
    }
    // Only the test's own reference is left, so the client's destruction has given up those of
    // both requests.
    EXPECT_EQ(owner->getReferenceCount(), 1u);
    EXPECT_TRUE(owner->responses.empty());
    owner->release();
    EXPECT_EQ(deaths, 1);
}

// A TLS server on loopback whose certificate nobody vouches for (self-signed, made on the spot).
class UntrustedTlsServer {
public:
    UntrustedTlsServer() : _key(EVP_EC_gen("P-256")), _certificate(X509_new()) {
        // X.509 versions are counted from zero, so 2 stands for version 3.
        X509_set_version(_certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(_certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(_certificate), 0);
        // Valid from now for 3600 seconds, so the refusal cannot be blamed on an expired
        // certificate.
        X509_gmtime_adj(X509_getm_notAfter(_certificate), 3600);
        X509_set_pubkey(_certificate, _key);
        X509_NAME* name = X509_get_subject_name(_certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                   -1, -1, 0);
        // Issuer and subject are the same name, which together with signing by its own key makes
        // the certificate self-signed.
        X509_set_issuer_name(_certificate, name);
        // Signing comes last because the signature covers all the fields set above.
        X509_sign(_certificate, _key, EVP_sha256());

        _server = std::make_unique<httplib::SSLServer>(_certificate, _key);
        _server->Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!_server->is_running() && Clock::now() < deadline) std::this_thread::yield();
    }
    ~UntrustedTlsServer() {
        _server->stop();
        // The thread runs on the server object, so it has to end before the server, certificate
        // and key go away.
        _thread.join();
        X509_free(_certificate);
        EVP_PKEY_free(_key);
    }
    bool isValid() const { return _server->is_valid(); }
    std::string url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    EVP_PKEY* _key;
    X509* _certificate;
    std::unique_ptr<httplib::SSLServer> _server;
    int _port = 0;
    std::thread _thread;
};

TEST_F(HttpClientTest, UntrustedTlsPeerIsRefused) {
    UntrustedTlsServer tlsServer;
    ASSERT_TRUE(tlsServer.isValid());
    send(tlsServer.url("/hello"), "1001");
    ASSERT_TRUE(runFramesUntilResponses(1));
    const HttpResponse* response = _owner->responses[0].get();
    EXPECT_FALSE(response->isSucceed());
    // The handshake fails before any HTTP is spoken, so there is no status, although the handler
    // would have answered 200.
    EXPECT_EQ(response->getResponseCode(), 0);
    EXPECT_TRUE(response->getResponseData().empty());
    EXPECT_NE(response->getErrorBuffer().find("certificate"), std::string::npos) << response->getErrorBuffer();
}

}  // namespace
