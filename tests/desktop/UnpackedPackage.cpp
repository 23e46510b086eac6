#include "tests/desktop/UnpackedPackage.h"

#include <filesystem>

#include "tests/desktop/ProgramRun.h"
#include "tests/harness/TestPaths.h"

namespace testing_support {

void UnpackedPackage::SetUp() {
    namespace fs = std::filesystem;
    ASSERT_TRUE(fs::is_regular_file(PEBBLETON_PACKAGE_FILE))
        << "no package " << PEBBLETON_PACKAGE_FILE << " (`make deb` builds it)";
    _folder = scratchDir(std::string("installed-package-") +
                         testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::string root = _folder + "/root";
    ProgramResult unpacked = runProgram("/usr/bin/dpkg-deb", {"-x", PEBBLETON_PACKAGE_FILE, root}, {});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output;
    _root = fs::canonical(root).string();
    // The app's font names link into the font packages it depends on, installed here as on a family's
    // machine.
    fs::create_directory_symlink("/usr/share/fonts", _root + "/usr/share/fonts");
}

}  // namespace testing_support
