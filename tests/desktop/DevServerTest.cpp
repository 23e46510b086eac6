// The stand-in data server answers the store document in the language the request names.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "tests/desktop/LocalDataServer.h"

namespace {

TEST(DevServer, SendsTheStoreInTheRequestsLanguageAndEnglishOtherwise) {
    testing_support::LocalDataServer server;
    ASSERT_FALSE(server.address().empty());
    // The last character of the address is cut off, as the posted path brings its own leading
    // slash. On an empty address size() - 1 would wrap round, hence the assert first.
    httplib::Client client(server.address().substr(0, server.address().size() - 1));
    // ..%2Fde decodes to ../de, which must get English and not the German text.
    const struct {
        const char* body;
        const char* heading;
    } cases[] = {{"lang=de&check=0", "Spielen und lernen"},
                 {"lang=ja&check=0", "あそんでまなぼう"},
                 {"lang=nl&check=0", "Play and learn"},
                 {"lang=..%2Fde&check=0", "Play and learn"},
                 {"check=0", "Play and learn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        httplib::Result answer = client.Post("/getDataStore_xml.php", c.body, "application/x-www-form-urlencoded");
        // The result is empty when no reply came, so it is tested before answer-> is used.
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_NE(answer->body.find(c.heading), std::string::npos);
    }
}

}  // namespace
