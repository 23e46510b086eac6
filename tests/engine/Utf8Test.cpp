/*
 * Checks that the UTF-8 helpers count, cut, decode and encode by whole characters and not by
 * bytes.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

namespace utf8 = eng::utf8;

TEST(Utf8Test, CountsAndCutsByCharacter) {
    const std::string text = "aé日🙂";  // 1, 2, 3 and 4 bytes
    EXPECT_EQ(utf8::length(text), 4u);
    EXPECT_EQ(utf8::truncate(text, 0), "");
    EXPECT_EQ(utf8::truncate(text, 2), "aé");
    EXPECT_EQ(utf8::truncate(text, 3), "aé日");
    EXPECT_EQ(utf8::truncate(text, 9), text);
}

TEST(Utf8Test, PopBackRemovesAWholeCharacter) {
    std::string text = "a日🙂";
    utf8::popBack(text);
    EXPECT_EQ(text, "a日");
    utf8::popBack(text);
    EXPECT_EQ(text, "a");
    utf8::popBack(text);
    // The fourth call finds the text already empty and must leave it so.
    utf8::popBack(text);
    EXPECT_EQ(text, "");
}

TEST(Utf8Test, DecodesAndEncodesBackTheSameText) {
    const std::string text = "Привет, 世界 🙂";
    EXPECT_EQ(utf8::encode(utf8::decode(text)), text);
    EXPECT_EQ(utf8::decode("日")[0], U'日');
}

TEST(Utf8Test, SkipsMalformedBytes) {
    // A stray continuation, a cut sequence, an overlong slash and an encoded surrogate.
    const std::string text = std::string("a\x80") + "b\xE6\x97" + "c\xE0\x80\xAF" + "d\xED\xA0\x80";
    // The pieces above are joined with + because b, c and d are hex digits and would be read as
    // part of the escape before them. Just the four letters may survive.
    EXPECT_EQ(utf8::decode(text), (std::vector<char32_t>{U'a', U'b', U'c', U'd'}));
}

}  // namespace
