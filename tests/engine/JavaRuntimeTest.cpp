/*
 * Lays out a small Debian-like file tree in a scratch folder and checks which libjvm.so paths
 * JavaRuntime::candidates lists, and in what order, for a given JAVA_HOME value and root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/JavaRuntime.h"
#include "tests/harness/TestPaths.h"

namespace {

namespace fs = std::filesystem;

TEST(JavaRuntime, LooksInJavaHomeThenTheSystemsDefaultJava) {
    // A root laid out as Debian does: /usr/bin/java -> /etc/alternatives/java -> the JRE's bin/java.
    const std::string root = testing_support::scratchDir("java-runtime-root");
    const std::string jre = root + "/usr/lib/jvm/java-17-openjdk-amd64";
    fs::create_directories(jre + "/bin");
    fs::create_directories(root + "/usr/bin");
    fs::create_directories(root + "/etc/alternatives");
    // An empty file is enough, since the test only follows links to it. No libjvm.so is created
    // either: candidates are listed whether or not they exist.
    std::ofstream(jre + "/bin/java") << "";
    fs::create_symlink(jre + "/bin/java", root + "/etc/alternatives/java");
    // Both links carry the scratch root in their targets, so following them stays inside the tree
    // and does not reach the machine's own Java.
    fs::create_symlink(root + "/etc/alternatives/java", root + "/usr/bin/java");

    const std::string library = "/lib/server/libjvm.so";
    EXPECT_EQ(eng::JavaRuntime::candidates("/opt/jdk", root),
              (std::vector<std::string>{"/opt/jdk" + library, jre + library,
                                        root + "/usr/lib/jvm/default-java" + library}));
    EXPECT_EQ(eng::JavaRuntime::candidates("", root),
              (std::vector<std::string>{jre + library, root + "/usr/lib/jvm/default-java" + library}))
        << "an empty JAVA_HOME counts as unset";
    // Without any Java the default-java folder is still named, so the message says where it looked.
    EXPECT_EQ(eng::JavaRuntime::candidates(nullptr, root + "/empty"),
              (std::vector<std::string>{root + "/empty/usr/lib/jvm/default-java" + library}));
}

}  // namespace
