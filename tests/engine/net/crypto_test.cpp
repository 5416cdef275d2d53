// The cipher, Base64 and digest against values made with the openssl command line tool.
#include <gtest/gtest.h>

#include <string>

#include "engine/net/aes_ecb.h"
#include "engine/net/base64.h"
#include "engine/net/md5_digest.h"

namespace {

using engine::AesEcb;
using engine::Base64;

struct CipherCase {
    // The characters themselves are the key bytes, also where they look like Base64. The rows have
    // 16, 24 or 32 of them, which selects AES-128, AES-192 or AES-256.
    const char* key;
    // The fill brings the text up to a whole number of blocks: 5 bytes become 16, 26 become 32 and
    // 16 become 32.
    const char* plain;
    const char* expected;  // standard Base64 of the cipher bytes
};

// K=$(printf KEY | xxd -p -c 64); printf PLAIN | openssl enc -aes-<bits>-ecb -K $K -nosalt | base64 -w0
const CipherCase kCipherCases[] = {
    {"0123456789abcdef", "hello", "Z0x+8454yr2c7JwSWCOmOQ=="},
    {"VGFzdHlKdW1ibGVLZXkxNg==", R"({"code":"2000","msg":"ok"})",
     "zFYh1DgEfLn9w9p6qrNTk4PBOPVktlo6mM57LiSYLxo="},
    // A plain text of whole blocks gains one block of fill.
    {"TastyJumble-backend-key-32-bytes", "exactly16bytes!!", "QJNw0fOcvj0Wp6lgWZwp6M8ZU6W+J1rDE612prEbbZ0="},
    // Even nothing encrypts to one block of fill.
    {"VGFzdHlKdW1ibGVLZXkxNg==", "", "XSrs2IWpZRnFV+oXzh1NQA=="},
};

TEST(AesEcbTest, MatchesOpensslForEachKeyLengthAndRoundTrips) {
    for (const CipherCase& c : kCipherCases) {
        std::string error;
        auto cipher = AesEcb::Encrypt(c.plain, c.key, &error);
        ASSERT_TRUE(cipher) << c.key << ": " << error;
        // The match with openssl is needed besides the round trip, which would also pass for a
        // cipher that is wrong in the same way in both directions.
        EXPECT_EQ(Base64::Encode(*cipher), c.expected) << c.key;
        auto plain = AesEcb::Decrypt(*cipher, c.key, &error);
        ASSERT_TRUE(plain) << c.key << ": " << error;
        EXPECT_EQ(*plain, c.plain) << c.key;
    }
}

TEST(AesEcbTest, RefusesBadKeysAndDamagedTextWithAReason) {
    const std::string key = "0123456789abcdef";
    // The cipher text of "hello" under the key above; each row below changes one thing about this
    // pair.
    const std::string cipher = *Base64::Decode("Z0x+8454yr2c7JwSWCOmOQ==");
    struct Case {
        const char* what;
        std::string cipher;
        std::string key;
        const char* reasonPart;
    };
    // The wrong key has a valid length of 16, so it passes the length check and shows up only in
    // the fill after decrypting.
    const Case cases[] = {
        {"short key", cipher, "0123456789", "16, 24 or 32"},
        {"empty key", cipher, "", "16, 24 or 32"},
        {"part of a block", cipher.substr(0, 15), key, "whole 16-byte blocks"},
        {"no blocks", "", key, "whole 16-byte blocks"},
        {"wrong key", cipher, "fedcba9876543210", "fill"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AesEcb::Decrypt(c.cipher, c.key, &error)) << c.what;
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(AesEcb::Encrypt("hello", "short", &error));
    EXPECT_NE(error.find("not 5"), std::string::npos) << error;
}

TEST(Base64Test, EncodesAndDecodesEveryFillLength) {
    // printf TEXT | base64
    struct Case {
        const char* bytes;
        const char* text;
    };
    // One, two and three bytes need two, one and no fill signs, and four start over with two. The
    // last row's bits split into 62, 63, 62, 63, the two symbols that the URL-safe form replaces.
    for (auto [bytes, text] : {Case{"", ""},
                               {"f", "Zg=="},
                               {"fo", "Zm8="},
                               {"foo", "Zm9v"},
                               {"foob", "Zm9vYg=="},
                               {"\xfb\xff\xbf", "+/+/"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        auto decoded = Base64::Decode(text);
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(*decoded, bytes) << text;
    }
}

TEST(Base64Test, DecodingRefusesAnythingButStrictStandardText) {
    // Among these are missing or surplus fill, data after a fill sign, the URL-safe symbols and
    // white space, which a lenient decoder might accept or skip.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zg=a", "-_-_", "Zm9v\n", "Zm 9"}) {
        std::string error;
        EXPECT_FALSE(Base64::Decode(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(Base64Test, UrlSafeFormDropsFillAndSwapsTheTwoSymbols) {
    struct Case {
        const char* standard;
        const char* urlSafe;
        const char* backToStandard;
    };
    // Fill is put back from the length alone: 3 characters get one sign to reach 4, and 5 get
    // three to reach 8, though no bytes encode to such a text. The conversion works on characters
    // and does not ask whether they decode.
    for (auto [standard, urlSafe, back] :
         {Case{"ANzwJQVmbP/u+Hy6agWnxw==", "ANzwJQVmbP_u-Hy6agWnxw", "ANzwJQVmbP/u+Hy6agWnxw=="},
          {"Zm8=", "Zm8", "Zm8="},
          {"+/+/", "-_-_", "+/+/"},
          {"abcde", "abcde", "abcde==="}}) {
        EXPECT_EQ(Base64::ToUrlSafe(standard), urlSafe);
        EXPECT_EQ(Base64::FromUrlSafe(urlSafe), back);
    }
}

TEST(Md5Test, MatchesOpenssl) {
    // printf TEXT | openssl dgst -md5
    struct Case {
        const char* text;
        const char* digest;
    };
    for (auto [text, digest] :
         {Case{"", "d41d8cd98f00b204e9800998ecf8427e"}, {"abc", "900150983cd24fb0d6963f7d28e17f72"}})
        EXPECT_EQ(engine::Md5Hex(text), digest) << text;
}

}  // namespace
