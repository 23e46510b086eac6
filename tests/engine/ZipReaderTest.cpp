/*
 * Builds a real zip archive on disk for each test and checks what comes back when its entries are
 * read by path and from a buffer. The fixture writes the archive first and then loads the same
 * file into memory, so both ways of reading see identical bytes. Failures are expected to show as
 * an empty result: an absent entry, input that is no zip, and content over the size limit are all
 * checked that way.
 */
#include "engine/resources/ZipReader.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

#include "engine/resources/FileUtils.h"
#include "tests/engine/ImageFixtures.h"

namespace {

// Writes a deflated zip archive with the entries and returns its path.
std::string writeArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    // ZIP_TRUNCATE starts from an empty archive even if the path already holds one.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only when the
        // archive is closed, so the entries must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    }
    // Closing is the step that compresses the entries and writes the file; before it there is
    // nothing to read at the path.
    zip_close(archive);
    return path;
}

std::string asText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class ZipReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = testing_support::scratchDirForThisTest();
        // Lines of 6 to 10 bytes, 488890 bytes in all, give an entry that is far larger than the
        // others and compresses well.
        for (int i = 0; i < 50000; ++i) _large += "row " + std::to_string(i) + "\n";
        _archive = writeArchive(_folder + "/document.ods",
                                {{"content.xml", "<office:document-content/>"},
                                 {"Pictures/large.txt", _large},
                                 {"empty.txt", ""}});
        _bytes = eng::FileUtils::getInstance()->getDataFromFile(_archive);
    }

    std::string _folder;
    std::string _archive;
    std::string _large;
    std::vector<uint8_t> _bytes;
};

TEST_F(ZipReaderTest, ReadsEntriesFromFileAndFromMemoryAlike) {
    for (const auto& [entry, expected] : std::vector<std::pair<std::string, std::string>>{
             {"content.xml", "<office:document-content/>"}, {"Pictures/large.txt", _large}}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(asText(eng::ZipReader::readEntryFromFile(_archive, entry)), expected);
        EXPECT_EQ(asText(eng::ZipReader::readEntryFromMemory(_bytes.data(), _bytes.size(), entry)), expected);
    }
    // An entry without content gives the same empty result as a missing one, so the result alone
    // does not tell them apart.
    EXPECT_TRUE(eng::ZipReader::readEntryFromFile(_archive, "empty.txt").empty());
}

TEST_F(ZipReaderTest, MissingEntryGivesNothing) {
    EXPECT_TRUE(eng::ZipReader::readEntryFromFile(_archive, "styles.xml").empty());
    EXPECT_TRUE(eng::ZipReader::readEntryFromMemory(_bytes.data(), _bytes.size(), "styles.xml").empty());
    EXPECT_TRUE(eng::ZipReader::readEntryFromMemory(_bytes.data(), _bytes.size(), "").empty());
}

TEST_F(ZipReaderTest, InputThatIsNoZipGivesNothing) {
    std::string xml = "<office:document-content/>";
    std::vector<uint8_t> notZip(xml.begin(), xml.end());
    // A zip keeps its directory of entries at the end, so the first half has lost it, although it
    // begins like a real archive.
    std::vector<uint8_t> truncated(_bytes.begin(), _bytes.begin() + static_cast<long>(_bytes.size() / 2));
    EXPECT_TRUE(eng::ZipReader::readEntryFromMemory(notZip.data(), notZip.size(), "content.xml").empty());
    EXPECT_TRUE(eng::ZipReader::readEntryFromMemory(truncated.data(), truncated.size(), "content.xml").empty());
    EXPECT_TRUE(eng::ZipReader::readEntryFromMemory(nullptr, 0, "content.xml").empty());
    EXPECT_TRUE(eng::ZipReader::readEntryFromFile(_folder + "/missing.zip", "content.xml").empty());
    // The path of a folder exists but is no file to read from.
    EXPECT_TRUE(eng::ZipReader::readEntryFromFile(_folder, "content.xml").empty());
    eng::FileUtils::getInstance()->writeDataToFile(notZip, _folder + "/plain.xml");
    EXPECT_TRUE(eng::ZipReader::readEntryFromFile(_folder + "/plain.xml", "content.xml").empty());
}

TEST_F(ZipReaderTest, EntryThatUnpacksPastTheLimitGivesNothing) {
    // The limit is inclusive: 488890 bytes pass with a limit of 488890, while 488889 gives nothing
    // at all instead of a shortened entry.
    const size_t unpacked = _large.size();
    EXPECT_EQ(eng::ZipReader::readEntryFromMemory(_bytes.data(), _bytes.size(), "Pictures/large.txt", unpacked).size(),
              unpacked);
    EXPECT_TRUE(
        eng::ZipReader::readEntryFromMemory(_bytes.data(), _bytes.size(), "Pictures/large.txt", unpacked - 1).empty());
    // Zero is a real limit here and does not mean unlimited.
    EXPECT_TRUE(eng::ZipReader::readEntryFromMemory(_bytes.data(), _bytes.size(), "Pictures/large.txt", 0).empty());
}

}  // namespace
