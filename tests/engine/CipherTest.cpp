/*
 * Checks hashing, Base64 and encryption against known results and by round trips, and that damaged
 * input, another key and a wrong password are refused.
 */
#include "engine/data/Cipher.h"

#include <gtest/gtest.h>

TEST(Cipher, MatchesPublishedDigestsAndEncodings) {
    EXPECT_EQ(cipher::Hex(cipher::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(cipher::Base64Encode(bytes), text);
        // A line break after the text must not stop the decoding.
        EXPECT_EQ(cipher::Base64Decode(std::string(text) + "\n"), bytes);
    }
    // In turn: padding cut short, a lone character that can't fill a byte, text after the padding,
    // and a character outside the alphabet.
    for (const char* broken : {"Zg=", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(cipher::Base64Decode(broken)) << broken;
}

TEST(Cipher, KeyTextIsCutOrPaddedToSixteenCharacters) {
    EXPECT_EQ(cipher::Encrypt("마법사", "0123456789abcdef"), cipher::Encrypt("마법사", "0123456789abcdefXYZ"));
    EXPECT_EQ(cipher::Encrypt("마법사", ""), cipher::Encrypt("마법사", std::string(16, 's')));
    EXPECT_EQ(cipher::Decrypt(cipher::Encrypt("마법사", "key"), "key"), "마법사");
    // Padding gives even an empty text a whole block of 16 bytes, which is 24 characters in
    // Base64.
    EXPECT_EQ(cipher::Encrypt("", "key").size(), 24u);
}

TEST(Cipher, RefusesAnotherKeyAndDamagedText) {
    const std::string text = cipher::Encrypt("a text of more than one block", "key");
    EXPECT_FALSE(cipher::Decrypt(text, "other key"));
    // The 28 characters are valid Base64 but decode to 21 bytes, which isn't a whole number of
    // blocks.
    EXPECT_FALSE(cipher::Decrypt(text.substr(0, 28), "key"));
    EXPECT_FALSE(cipher::Decrypt("", "key"));
}

TEST(Cipher, PasswordHashesAreSalted) {
    const std::string hash = cipher::HashPassword("secret");
    EXPECT_NE(hash, cipher::HashPassword("secret"));
    EXPECT_TRUE(cipher::VerifyPassword("secret", hash));
    EXPECT_FALSE(cipher::VerifyPassword("Secret", hash));
    EXPECT_FALSE(cipher::VerifyPassword("", ""));
}
