/*
 * Checks a cipher that XORs the text with a repeating key, so a second call with the same key
 * restores the text and an empty key changes nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "TARVO/engagement/TARVO_Crypto.h"

namespace {

TEST(TARVO_CryptoTest, TwiceWithTheSameKeyGivesTheTextBack) {
    // The explicit length of 8 keeps the zero byte and the three letters after it in the string.
    const std::string texts[] = {"", "k", "0123456789abcdef-us21", std::string("with\0nul", 8)};
    for (const std::string& text : texts) {
        const std::string scrambled = TARVO_Crypto::encryptDecrypt(text, "q7!");
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_EQ(TARVO_Crypto::encryptDecrypt(scrambled, "q7!"), text);
    }
}

TEST(TARVO_CryptoTest, ShortKeyRepeatsFromItsStart) {
    // The key bytes run 1, 2, 1, 2, 1: 0x61^1 and 0x62^2 both give 0x60, then come 0x62, 0x66 and
    // 0x64.
    EXPECT_EQ(TARVO_Crypto::encryptDecrypt("abcde", "\x01\x02"), "``bfd");
}

TEST(TARVO_CryptoTest, ByteEqualToItsKeyByteSurvivesTheRoundTrip) {
    const std::string scrambled = TARVO_Crypto::encryptDecrypt("xyz", "ayb");
    EXPECT_EQ(scrambled[1], '\0');
    EXPECT_EQ(TARVO_Crypto::encryptDecrypt(scrambled, "ayb"), "xyz");
}

TEST(TARVO_CryptoTest, EmptyKeyLeavesTheText) { EXPECT_EQ(TARVO_Crypto::encryptDecrypt("text", ""), "text"); }

TEST(TARVO_CryptoTest, InitializeKeepsTheProcessKey) {
    TARVO_Crypto::initialize("abc");
    EXPECT_EQ(TARVO_Crypto::key(), "abc");
}

}  // namespace
