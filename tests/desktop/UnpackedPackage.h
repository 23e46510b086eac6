#pragma once
// The Debian package of `make deb` unpacked with dpkg-deb into a root of the test's own, as into any root.
#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Each case unpacks into a root and a scratch folder of its own (ctest runs cases side by side).
class UnpackedPackage : public testing::Test {
protected:
    void SetUp() override;

    // A path under the root's /usr, e.g. installed("games/pebbleton").
    std::string installed(const std::string& path) const { return _root + "/usr/" + path; }

    std::string _folder;
    std::string _root;
};

}  // namespace testing_support
