/*
 * Fetches pictures and spreadsheets through TARVO_Network from an HTTP server inside the test
 * process, and checks what arrives and which limits empty or end a download. The helpers first
 * build the bodies to serve: plain PNGs, a JPEG whose size is easy to misread and a spreadsheet
 * that swells when unpacked. DownloadServer offers them on a loopback port from its own thread.
 * Each test owns one server, one bridge that records reports and one network object with short
 * time-outs. A test that needs another limit passes a fresh Limits value before it asks for its
 * URL.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <zip.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TARVO/localisation/TARVO_Network.h"
#include "TARVO/localisation/TARVO_OdsReader.h"
#include "engine/base/RefPtr.h"
#include "engine/resources/Image.h"
#include "engine/resources/ZipReader.h"
#include "engine/time/MainThreadQueue.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/LoopbackPort.h"
#include "tests/tarvo/RecordingBridge.h"
#include "tests/tarvo/TestScratch.h"

namespace {

using testing_support::RecordingBridge;

std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string pngPicture(int width = 4, int height = 3) {
    // Four bytes per pixel, so the default 4 x 3 picture takes 48. The values step by 13 and wrap
    // at 256, which makes single bytes predictable for the tests.
    std::vector<uint8_t> pixels(4 * static_cast<size_t>(width * height));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 13);
    eng::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), width, height, true);
    // With the width in the name, the 4-pixel and the 64-pixel picture do not share a file name.
    const std::string path =
        testing_support::testScratchDir("picture") + "/picture" + std::to_string(width) + ".png";
    image.saveToFile(path);
    return bytesOf(path);
}

std::string jpegPicture(int width, int height) {
    // Three bytes per pixel go with the false passed below, against four and true in pngPicture.
    std::vector<uint8_t> pixels(3 * static_cast<size_t>(width * height), 90);
    eng::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), width, height, false);
    const std::string path = testing_support::testScratchDir("jpeg") + "/picture.jpg";
    image.saveToFile(path);
    return bytesOf(path);
}

// A comment segment of that many bytes in all, marker included.
std::string jpegComment(size_t total, const std::string& payload = "") {
    // The length field counts its own two bytes but not the marker's, and is stored high byte
    // first: a total of 1000 gives 998, written 0x03 0xe6. The total must be at least 4 plus the
    // payload, because the padding count is unsigned, and at most 65537 for the length to fit 16
    // bits.
    const size_t length = total - 2;
    std::string segment = {'\xff', '\xfe', static_cast<char>(length >> 8), static_cast<char>(length & 0xff)};
    segment += payload;
    return segment + std::string(total - segment.size(), ' ');
}

// A JPEG that a scanner of marker lengths reads as 16 x 16: after the start an RST0 marker, which has no
// length, so a scanner takes the next marker's bytes for one and lands inside a comment on a fake frame
// header; the decoder skips both and finds the real frame.
std::string jpegHidingItsSize(int width, int height) {
    const std::string real = jpegPicture(width, height);
    // A baseline frame header: length 17, 8 bits per sample, height 16, width 16, three
    // components. The braces keep the zero bytes, at which a plain string literal would be cut.
    const std::string fakeFrame = {'\xff', '\xc0', 0, 17, 8, 0, 16, 0, 16, 3};
    std::string bytes = real.substr(0, 2) + "\xff\xd0";
    // The start and RST0 markers take 4 bytes, so a misled scanner lands at 4 + 65534 = 65538.
    const size_t scannerLands = bytes.size() + 0xfffe;  // the next marker's two bytes read as a length
    bytes += jpegComment(65000);
    // This comment starts at 65004 and its payload at 65008, so 530 spaces put the fake header
    // exactly at 65538. Changing either comment's size is fine only while that spot stays inside
    // this one.
    bytes += jpegComment(1000, std::string(scannerLands - bytes.size() - 4, ' ') + fakeFrame);
    return bytes + real.substr(2);
}

// The content document of the sample spreadsheet.
std::string sheetContent() {
    const std::string sheet =
        bytesOf(testing_support::sourcePath("tests/data/ods/Localized_String_Online.ods"));
    const auto content = eng::ZipReader::readEntryFromMemory(reinterpret_cast<const uint8_t*>(sheet.data()),
                                                             sheet.size(), "content.xml");
    return std::string(content.begin(), content.end());
}

// A spreadsheet archive whose content entry is the text, deflated.
std::string zippedContent(const std::string& content) {
    const std::string path = testing_support::testScratchDir("zip") + "/sheet.ods";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // The last 0 leaves the buffer with the caller. libzip reads it in zip_close, which also
    // writes the file, so the content must live until then and bytesOf must come after.
    zip_file_add(archive, "content.xml", zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    zip_close(archive);
    return bytesOf(path);
}

// The maker's server on a loopback port: a picture, a spreadsheet, a missing file and one that stalls.
class DownloadServer {
public:
    DownloadServer() {
        _server.Get("/picture.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(_picture, "image/png");
        });
        _server.Get("/Localized_String_Online.ods", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(_sheet, "application/vnd.oasis.opendocument.spreadsheet");
        });
        _server.Get("/moved.ods", [this](const httplib::Request&, httplib::Response& res) {
            // The body is a complete sheet and the Location leads to the same one, so a client
            // that took the body or followed the redirect would show tables.
            res.status = 302;
            res.set_header("Location", "/Localized_String_Online.ods");
            res.set_content(_sheet, "application/vnd.oasis.opendocument.spreadsheet");
        });
        _server.Get("/large.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(_largePicture, "image/png");
        });
        _server.Get("/hiding.jpg", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(_hidingJpeg, "image/jpeg");
        });
        _server.Get("/bomb.ods", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(_bomb, "application/vnd.oasis.opendocument.spreadsheet");
        });
        // Two bytes every half second: never stalled, never done.
        _server.Get("/trickles.ods", [this](const httplib::Request&, httplib::Response& res) {
            // A chunked answer announces no length, so the client cannot know how much is to come.
            // The provider ends it once the server is stopping or a write fails.
            res.set_chunked_content_provider("application/octet-stream",
                                             [this](size_t, httplib::DataSink& sink) {
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(500));
                                                 return !_stopping && sink.write("PK", 2);
                                             });
        });
        _server.Get("/stalls.ods", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                sink.write(_sheet.data(), 100);
                // Returning would have httplib call the provider again or end the answer, so the
                // handler blocks here and keeps the connection open but silent after 100 bytes.
                while (!_stopping)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return false;
            });
        });
        // Binding to a free port before the thread starts means that url() already has the right
        // port when the constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // The listening loop starts on the other thread; waiting for it keeps a request or a
        // stop() from coming too early.
        while (!_server.is_running())
            std::this_thread::yield();
    }
    ~DownloadServer() {
        // The flag must be set before the join, or a stalled handler would never return and the
        // listening thread could not finish.
        _stopping = true;
        _server.stop();
        _thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    const std::string _picture = pngPicture();
    const std::string _sheet =
        bytesOf(testing_support::sourcePath("tests/data/ods/Localized_String_Online.ods"));
    const std::string _largePicture = pngPicture(64, 64);
    const std::string _hidingJpeg = jpegHidingItsSize(600, 400);
    // 8 MiB of spaces deflate to very little, so the download is small while its content entry
    // unpacks to more than 8 MiB.
    const std::string _bomb = zippedContent(std::string(8 << 20, ' ') + sheetContent());

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
};

class NetworkTest : public ::testing::Test {
protected:
    // Short time-outs keep the unreachable and stalling cases quick. A test that builds its own
    // Limits starts again from the defaults and does not keep these two values.
    NetworkTest() {
        TARVO_Network::Limits limits;
        limits.connectTimeout = std::chrono::seconds(2);
        limits.stallTimeout = std::chrono::seconds(1);
        _network->setLimits(limits);
    }
    ~NetworkTest() override { _network->release(); }

    // A failed download must still give an object, since the result is used here without a null
    // check; failure shows as an empty image.
    eng::RefPtr<eng::Image> image(const std::string& url) {
        eng::RefPtr<eng::Image> picture(_network->loadImageFromURL(url.c_str()));
        picture->release();  // the caller's reference, now held by the handle
        return picture;
    }
    // The reader is owned by the caller and deleted by the unique_ptr, unlike the counted image.
    // On failure it exists but has no tables.
    std::unique_ptr<TARVO_OdsReader> sheet(const std::string& url) {
        return std::unique_ptr<TARVO_OdsReader>(_network->loadFileODSFromURL(url.c_str()));
    }

    DownloadServer _server;
    RecordingBridge _bridge;
    TARVO_Network* _network = new TARVO_Network();
};

TEST_F(NetworkTest, PictureArrivesWhole) {
    const auto picture = image(_server.url("/picture.png"));
    EXPECT_EQ(picture->getWidth(), 4);
    EXPECT_EQ(picture->getHeight(), 3);
    // Byte 13 was written as 13 * 13 = 169, and PNG is lossless, so the exact value can be
    // expected.
    EXPECT_EQ(picture->getData()[13], 13 * 13 % 256);
}

TEST_F(NetworkTest, SpreadsheetArrivesWhole) {
    const auto reader = sheet(_server.url("/Localized_String_Online.ods"));
    EXPECT_EQ(reader->GetTablesList(), (std::vector<std::string>{"App Descriptions", "FAQ Descriptions"}));
    EXPECT_EQ(reader->GetCellValue("App Descriptions", 2, 2), "Savannah");
}

TEST_F(NetworkTest, FailedDownloadsGiveEmptyResults) {
    // A path without a route, a port where nothing listens, an answer that falls silent and ends
    // at the one-second stall limit, and a file URL, which must not give a local file's contents.
    const std::string urls[] = {
        _server.url("/missing.ods"),
        "http://127.0.0.1:" + std::to_string(testing_support::closedLoopbackPort()) + "/x.ods",
        _server.url("/stalls.ods"),
        "file://" + testing_support::sourcePath("tests/data/ods/sample.ods"),
    };
    for (const std::string& url : urls) {
        EXPECT_TRUE(sheet(url)->GetTablesList().empty()) << url;
        EXPECT_TRUE(image(url)->isEmpty()) << url;
    }
    EXPECT_TRUE(_bridge.events().empty()) << "failed downloads are not reported";
}

TEST_F(NetworkTest, ServerThatNeverAcceptsIsGivenUpAtTheConnectTimeOut) {
    TARVO_Network::Limits limits;
    limits.connectTimeout = std::chrono::seconds(1);
    _network->setLimits(limits);
    // Kept alive until the end of the test, so that the port stays unanswered while the client
    // tries to connect.
    const testing_support::UnansweredLoopbackPort unanswered;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(
        sheet("http://127.0.0.1:" + std::to_string(unanswered.port()) + "/x.ods")->GetTablesList().empty());
    // Far above the limit, far below what the connection would otherwise wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(NetworkTest, BufferThatCannotGrowIsReportedAndEndsTheDownload) {
    TARVO_Network::Limits limits;
    limits.maxBytes = 1000;
    _network->setLimits(limits);
    EXPECT_TRUE(sheet(_server.url("/Localized_String_Online.ods"))->GetTablesList().empty());
    EXPECT_TRUE(_bridge.events().empty()) << "the report waits for the main thread";
    // The report is queued during the download and reaches the bridge when the queue is drained
    // here. The text is compared exactly.
    eng::MainThreadQueue::shared().drain();
    EXPECT_EQ(
        _bridge.events(),
        (std::vector<RecordingBridge::Event>{{"Error", "TARVO_Network", "WriteMemoryCallback NULL", 0}}));
}

TEST_F(NetworkTest, AnswerThatIsNotASuccessIsNotTaken) {
    EXPECT_TRUE(sheet(_server.url("/moved.ods"))->GetTablesList().empty()) << "the body of a 302";
}

TEST_F(NetworkTest, PictureLargerThanThePixelLimitIsNotDecoded) {
    TARVO_Network::Limits limits;
    // The limit is inclusive and counts pixels: 4096 lets the 64 x 64 picture through, 4095 does
    // not.
    limits.maxPixels = 64 * 64;
    _network->setLimits(limits);
    EXPECT_EQ(image(_server.url("/large.png"))->getWidth(), 64);
    limits.maxPixels = 64 * 64 - 1;
    _network->setLimits(limits);
    EXPECT_TRUE(image(_server.url("/large.png"))->isEmpty());
}

TEST_F(NetworkTest, PictureIsMeasuredAsTheDecoderReadsIt) {
    TARVO_Network::Limits limits;
    limits.maxPixels = 600 * 400;
    _network->setLimits(limits);
    EXPECT_EQ(image(_server.url("/hiding.jpg"))->getWidth(), 600);
    // The fake 16 x 16 header would give 256 pixels and pass this limit of 4096, while the real
    // 240000 do not, so an empty result shows that the real frame was measured.
    limits.maxPixels = 64 * 64;
    _network->setLimits(limits);
    EXPECT_TRUE(image(_server.url("/hiding.jpg"))->isEmpty()) << "an RST0 marker hid the frame header";
}

TEST_F(NetworkTest, ContentThatUnpacksPastTheLimitGivesNoTables) {
    EXPECT_EQ(sheet(_server.url("/bomb.ods"))->GetTablesList().size(), 2u) << "within the default limit";
    TARVO_Network::Limits limits;
    // 1 MiB, well below the 8 MiB and more that the entry unpacks to.
    limits.maxUnpackedBytes = 1 << 20;
    _network->setLimits(limits);
    EXPECT_TRUE(sheet(_server.url("/bomb.ods"))->GetTablesList().empty());
}

TEST_F(NetworkTest, TricklingDownloadEndsAtTheDeadline) {
    TARVO_Network::Limits limits;
    // Data keeps coming every half second, so a stall limit need not end this download; the
    // overall deadline has to.
    limits.deadline = std::chrono::seconds(2);
    _network->setLimits(limits);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(sheet(_server.url("/trickles.ods"))->GetTablesList().empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(NetworkTest, ConnectionFollowsThePlatform) {
    // The answer follows the bridge's current status at each call: 0 counts as offline, 2 as
    // connected.
    _bridge.connectionStatus = 0;
    EXPECT_FALSE(TARVO_Network::sharedInstance()->checkConnection());
    _bridge.connectionStatus = 2;
    EXPECT_TRUE(TARVO_Network::sharedInstance()->checkConnection());
}

}  // namespace
