/*
 * Holds an unpacked copy of the package to outside checkers and to its own file contents, then
 * runs the program installed in it. The fixture supplies the tree, the scratch folder and the
 * paths under the installation. The checkers' printed output is searched as well as their exit
 * codes. The last test plays one script twice against a local counting server, offline first and
 * online second, because the request count only grows.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/desktop/ProgramRun.h"
#include "tests/desktop/UnpackedPackage.h"
#include "tests/harness/TestPaths.h"

// What distributions and software centres hold the package to, and the installed program's --offline.

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramResult;
using testing_support::runProgram;
using PackagePolicy = testing_support::UnpackedPackage;

std::string fileText(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// A stand-in for every server the app may reach: the data server's documents from tools/devserver/samples,
// 404 for anything else; it counts what it was asked.
class CountingServer {
public:
    CountingServer() {
        // The handler runs before any routing and returns Handled, so each request is counted and
        // answered here and no routes need registering.
        _server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            ++_requests;
            // The request path brings its own leading slash: "/adv" becomes
            // tools/devserver/samples/adv.xml.
            const std::string sample =
                testing_support::sourcePath("tools/devserver/samples" + request.path + ".xml");
            if (fs::is_regular_file(sample)) {
                response.set_content(fileText(sample), "text/xml");
            } else {
                response.status = 404;
            }
            return httplib::Server::HandlerResponse::Handled;
        });
        // Binding comes before the thread starts, so the port is already known when address() is
        // first asked.
        _port = _server.bind_to_any_port("127.0.0.1");
        // listen_after_bind() blocks until stop() is called, hence a thread of its own.
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // The destructor relies on this wait: stop() acts on a running server, and the join needs
        // the listening call to return. The deadline keeps a failed start from spinning here
        // forever.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!_server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    }
    // The order matters: stop() makes listen_after_bind() return, and only then can join() finish.
    // Destroying a thread that is still joinable would terminate the test program.
    ~CountingServer() {
        _server.stop();
        _thread.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    int requests() const { return _requests; }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    // Atomic because the handler counts on the server's threads while the test reads from its own.
    std::atomic<int> _requests{0};
};

TEST_F(PackagePolicy, LintianFindsNeitherErrorsNorWarnings) {
    // A display limit of 0 makes lintian print every occurrence of a tag instead of cutting off
    // repeated ones.
    ProgramResult checked =
        runProgram("/usr/bin/lintian", {"--tag-display-limit", "0", PEBBLETON_PACKAGE_FILE}, {});
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    // Warnings do not change lintian's exit code by default, so the lines are searched too.
    // rfind(prefix, 0) can match only at position 0: a line starting with "W: " yields 0 and
    // fails, any other yields npos.
    std::istringstream lines(checked.output);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_NE(line.rfind("E: ", 0), 0u) << line;
        EXPECT_NE(line.rfind("W: ", 0), 0u) << line;
    }
}

TEST_F(PackagePolicy, SoftwareCentresFindValidMetadataALauncherAndAnIcon) {
    const std::string metainfo = installed("share/metainfo/com.corvelapp.pebbleton.metainfo.xml");
    // The first pass validates the metainfo file alone, the second the whole tree under _root.
    // --no-net keeps the result independent of the network.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"validate", "--no-net", "--pedantic", metainfo},
          std::vector<std::string>{"validate-tree", "--no-net", "--pedantic", _root}}) {
        ProgramResult validated = runProgram("/usr/bin/appstreamcli", arguments, {});
        EXPECT_EQ(validated.exitCode, 0) << arguments.front() << ": " << validated.output;
        EXPECT_NE(validated.output.find("Validation was successful"), std::string::npos) << validated.output;
    }
    const std::string text = fileText(metainfo);
    for (const char* said : {"<content_rating type=\"oars-1.1\">", "money-advertising", "social-info",
                             "social-contacts", "<screenshot type=\"default\">", "--offline"})
        EXPECT_NE(text.find(said), std::string::npos) << said;
    EXPECT_TRUE(fs::is_regular_file(installed("share/icons/hicolor/scalable/apps/pebbleton.svg")));
    const std::string entry = fileText(installed("share/applications/pebbleton.desktop"));
    // The leading newline ties the key to the start of a line, so "GenericName[de]=" cannot pass
    // for "Name[de]=".
    for (const char* language : {"de", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh"}) {
        for (const char* key : {"Name", "Comment"})
            EXPECT_NE(entry.find(std::string("\n") + key + "[" + language + "]="), std::string::npos)
                << key << language;
    }
}

TEST_F(PackagePolicy, DocumentsNameTheMakerAndEveryFontLinksToItsPackagesFile) {
    const std::string copyright = fileText(installed("share/doc/pebbleton/copyright"));
    EXPECT_EQ(
        copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
        0u);
    EXPECT_NE(copyright.find("Copyright: "), std::string::npos);
    EXPECT_NE(copyright.find("Corvel App"), std::string::npos) << "the maker of assets/settings.xml";
    ProgramResult changelog =
        runProgram("/bin/gzip", {"-dc", installed("share/doc/pebbleton/changelog.gz")}, {});
    // The newest entry stands first in a Debian changelog, so a version change has to be made here
    // as well.
    EXPECT_EQ(changelog.output.rfind("pebbleton (1.0.0) unstable;", 0), 0u) << changelog.output;

    std::ifstream fonts(testing_support::sourcePath("art/fonts.list"));
    int linked = 0;
    for (std::string line; std::getline(fonts, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        // Fields are separated by '|'. For "A.ttf|/f/A.ttf|x" the name is the first 5 characters,
        // and the file starts at 6 and runs 8 characters to the next '|'.
        const std::string name = line.substr(0, line.find('|'));
        const std::string file =
            line.substr(name.size() + 1, line.find('|', name.size() + 1) - name.size() - 1);
        SCOPED_TRACE(name);
        const fs::path link = installed("share/games/pebbleton/assets/" + name);
        // Fatal, because read_symlink() below throws on anything that is not a link. canonical()
        // in turn throws when the target does not exist, so a dangling link fails too.
        ASSERT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(fs::read_symlink(link).is_relative()) << "Debian links inside /usr relatively";
        EXPECT_EQ(fs::canonical(link), fs::canonical(file));
        // The name's extension is dropped first: for "A.ttf" the file that must be absent is
        // "A-LICENSE.txt".
        EXPECT_FALSE(fs::exists(
            installed("share/games/pebbleton/assets/" + fs::path(name).stem().string() + "-LICENSE.txt")));
        ++linked;
    }
    // Without this minimum, a list that could not be opened would pass with the loop never
    // entered.
    EXPECT_GE(linked, 6);
}

TEST_F(PackagePolicy, OfflineTheInstalledProgramSendsNothingAndKeepsNoAnalytics) {
    CountingServer server;
    // A launch, a return from the background and a whole minute: each asks the servers when online.
    std::ofstream(_folder + "/script.txt")
        << "wait-real 1.5\nwait 11\nbackground\nforeground\nwait-real 1.5\nwait 60\n";
    // Each address the program takes from its environment points at the counting server, so an
    // attempt on any of them shows up in the count.
    const std::vector<std::string> environment = {"PEBBLETON_ANALYTICS_SCRIPT_URL=" + server.address(),
                                                  "PEBBLETON_MAILCHIMP_SERVER=" + server.address(),
                                                  "PEBBLETON_MAILCHIMP_API_KEY=test-key-us1",
                                                  "PEBBLETON_STORE_PAGE_URL=" + server.address()};
    // Both runs share the script and the server but get separate data folders, so an analytics.log
    // can only come from the run being checked.
    const auto play = [&](const std::string& dataDir, bool offline) {
        std::vector<std::string> arguments = {"--headless", "--script",       _folder + "/script.txt",
                                              "--server",   server.address(), "--data-dir",
                                              dataDir};
        if (offline)
            arguments.push_back("--offline");
        return runProgram(installed("games/pebbleton"), arguments, environment);
    };

    ProgramResult offline = play(_folder + "/offline", true);
    // Checked first, since a run that failed at launch would also have sent nothing.
    ASSERT_EQ(offline.exitCode, 0) << offline.output;
    EXPECT_EQ(server.requests(), 0) << offline.output;
    EXPECT_FALSE(fs::exists(_folder + "/offline/analytics.log"));

    // The same run online reaches the server and keeps analytics, so the quiet above is --offline's doing.
    ProgramResult online = play(_folder + "/online", false);
    ASSERT_EQ(online.exitCode, 0) << online.output;
    EXPECT_GT(server.requests(), 0);
    EXPECT_TRUE(fs::exists(_folder + "/online/analytics.log"));
}

}  // namespace
