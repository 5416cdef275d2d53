// The message envelope against values made with the openssl command line tool, and the device
// record's wire form.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>

#include "backend/date_time_extend.h"
#include "backend/message_envelope.h"
#include "backend/records/device_info.h"
#include "engine/net/base64.h"
#include "engine/platform/log.h"

namespace {

// A 24-character key text in Base64 form; the envelope uses its characters as the key bytes.
const std::string kKeyText = "VGFzdHlKdW1ibGVLZXkxNg==";
// The salt is the last piece of the signed text, after the time. It plays no part in the
// encryption.
const std::string kSalt = "SALT-16-chars-ok";
// The first member is the encryption key text, the second the signing salt. Both are strings, so
// swapping them would still compile.
const EnvelopeKeys kKeys{kKeyText, kSalt};
// These are 26 bytes, which the fill brings to 32, so the cipher text is two blocks or 44 Base64
// characters.
constexpr const char* kAnswer = R"({"code":"2000","msg":"ok"})";
// K=$(printf VGFzdHlKdW1ibGVLZXkxNg== | xxd -p -c 64)
// printf '{"code":"2000","msg":"ok"}' | openssl enc -aes-192-ecb -K $K -nosalt | base64 -w0
constexpr const char* kAnswerCipher = "zFYh1DgEfLn9w9p6qrNTk4PBOPVktlo6mM57LiSYLxo=";

// Brand and vendor differ on purpose, so that a test can see stamping overwrite the vendor. The
// fields that stamping fills are left at their defaults.
DeviceInfo SampleRecord() {
    DeviceInfo record;
    record.bundle = "com.dravo.tastyjumble";
    record.vn = "1.2.3";
    record.androidId = "a1b2c3d4e5f60718";
    record.brand = "Acme";
    record.vendor = "SomethingElse";
    record.dpi = 2.75f;
    record.h = 2400;
    record.w = 1080;
    return record;
}

// Every value is different, so a stamp that lands in the wrong field shows up. The start time lies
// 100 seconds before the default current time, which keeps `st` and `ts` apart.
RequestStamps SampleStamps(int64_t nowMs = 1767225600000) {
    return {"com.dravo.tastyjumble", "tastyjumble", "smd-42", 1767225500000, nowMs, "ad-id-1"};
}

// The key text has 24 characters, and 24 key bytes select AES-192. Decoding it first would give 16
// bytes and quietly select AES-128 instead.
TEST(EnvelopeTest, EncryptsWithTheKeyTextsOwnBytesAsOpensslDoes) {
    EXPECT_EQ(DeviceInfo::AesEncrypt(kAnswer, kKeyText, false), kAnswerCipher);
    EXPECT_EQ(DeviceInfo::AesDecrypt(kAnswerCipher, kKeyText), kAnswer);
    // The same text under the Base64-decoded key (16 bytes, AES-128) is another cipher text:
    // K=$(printf TastyJumbleKey16 | xxd -p); ... | openssl enc -aes-128-ecb -K $K -nosalt | base64 -w0
    const std::string underDecodedKey = "TidjGMU9uvLKpDJ3krtrIbzGOX3mv852WG23AEryIDs=";
    EXPECT_NE(DeviceInfo::AesEncrypt(kAnswer, kKeyText, false), underDecodedKey);
    // Both a refusal and a garbled text pass here. What matters is that the answer does not come
    // back.
    EXPECT_NE(DeviceInfo::AesDecrypt(underDecodedKey, kKeyText), kAnswer);
}

// Four bytes fill up to one 16-byte block, which is 24 Base64 characters with two fill signs. The
// URL-safe form has 22: the slash becomes an underscore, the plus a hyphen, and the fill signs go.
TEST(EnvelopeTest, UrlSafeFormDropsFillAndSwapsSymbols) {
    // printf id13 | openssl enc -aes-192-ecb -K $K -nosalt | base64 -w0  ->  ANzwJQVmbP/u+Hy6agWnxw==
    EXPECT_EQ(DeviceInfo::AesEncrypt("id13", kKeyText, true), "ANzwJQVmbP_u-Hy6agWnxw");
    EXPECT_EQ(DeviceInfo::AesEncrypt("id13", kKeyText, false), "ANzwJQVmbP/u+Hy6agWnxw==");
}

// An empty input is not a failure: the result holds an empty text, and a nullopt would not compare
// equal to it. An empty key therefore differs from a key of a wrong length, which gives nullopt
// and a reason.
TEST(EnvelopeTest, EmptyTextOrKeyGivesTheEmptyText) {
    for (bool urlSafe : {false, true}) {
        EXPECT_EQ(DeviceInfo::AesEncrypt("", kKeyText, urlSafe), "");
        EXPECT_EQ(DeviceInfo::AesEncrypt(kAnswer, "", urlSafe), "");
    }
    EXPECT_EQ(DeviceInfo::AesDecrypt("", kKeyText), "");
    EXPECT_EQ(DeviceInfo::AesDecrypt(kAnswerCipher, ""), "");
}

TEST(EnvelopeTest, RoundTripsTextOfEveryFillLength) {
    // The texts have 1, 16, 17 and 27 bytes and so take fills of 15, 16, 15 and 5. The 16-byte one
    // matters most: a text that ends on a block boundary still gets a whole block of fill,
    // otherwise decryption could not tell text from fill.
    for (std::string text :
         {"a", "exactly16bytes!!", "seventeen bytes!!", R"({"name":"Jos\u00e9 \u00fc"})"}) {
        auto cipher = DeviceInfo::AesEncrypt(text, kKeyText, false);
        ASSERT_TRUE(cipher) << text;
        EXPECT_EQ(DeviceInfo::AesDecrypt(*cipher, kKeyText), text);
    }
}

// Each case is stopped by a different check on the way from Base64 to text, and the reason has to
// name that check. Callers can tell a refusal from an empty answer because a refusal is nullopt.
TEST(EnvelopeTest, UndecryptableAnswersFailWithAReasonInsteadOfAText) {
    const std::string cipher = kAnswerCipher;
    // In ECB mode each block is decrypted on its own, so changing one cipher byte garbles the
    // whole last block and leaves the first one readable. The fill sits in that last block, which
    // is how the damage is noticed.
    std::string lastBlockFlipped = *engine::Base64::Decode(cipher);
    lastBlockFlipped.back() ^= 0x5A;
    struct Case {
        const char* what;
        std::string answer;
        std::string key;
        // Only a part of the message is compared, so the wording around it may change freely.
        const char* reasonPart;
    };
    // The second case shows that decryption takes the standard alphabet only; URL-safe text must
    // be converted first. The 24 characters of the third decode to 18 bytes, which is not a
    // multiple of 16. The wrong key has a valid length, so it gets as far as the fill check. A
    // garbled block can end in a valid fill by chance, so a different key or flipped value may
    // need another choice of data.
    const Case cases[] = {
        {"broken Base64", "zFYh1DgE!Ln9w9p6", kKeyText, "not an encrypted message"},
        {"URL-safe alphabet", "ANzwJQVmbP_u-Hy6agWnxw==", kKeyText, "not an encrypted message"},
        {"cut short", cipher.substr(0, 24), kKeyText, "whole 16-byte blocks"},
        {"wrong key", cipher, "AAAAAAAAAAAAAAAAAAAAAAAA", "fill"},
        {"damaged last block", engine::Base64::Encode(lastBlockFlipped), kKeyText, "fill"},
        {"key of no AES length", cipher, "VGFzdHlKdW1i", "16, 24 or 32"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a reason left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_EQ(DeviceInfo::AesDecrypt(c.answer, c.key, &error), std::nullopt) << c.what;
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    // Nine characters are no AES key length, and encryption refuses them just as decryption does.
    EXPECT_EQ(DeviceInfo::AesEncrypt(kAnswer, "short key", false, &error), std::nullopt);
    EXPECT_FALSE(error.empty());
}

TEST(EnvelopeTest, SignatureIsMd5OfTheFivePiecesWithNoSeparator) {
    DeviceInfo record = SampleRecord();
    // The signature hashes the time the record already holds, so `ts` has to be set first. The
    // pieces are the bundle, 1.0.0, the record's `vn`, the time and the salt.
    record.ts = 1767225600000;
    // printf 'com.dravo.tastyjumble1.0.01.2.31767225600000SALT-16-chars-ok' | openssl dgst -md5
    EXPECT_EQ(MessageEnvelope::Signature(record, kSalt), "fe43e6a064ff83e2c5edfbee587536ee");
}

TEST(EnvelopeTest, StampingFillsEveryStampedFieldFromItsSource) {
    // Both runs expect the same signature at the end, which also shows that the emulator flag is
    // not signed.
    for (bool emulator : {false, true}) {
        DeviceInfo record = SampleRecord();
        record.emulator = emulator;
        // Seven is neither of the two valid results, so a stamp that skipped this field would be
        // noticed in both runs.
        record.ue = 7;
        MessageEnvelope::Stamp(record, SampleStamps(), kSalt);
        EXPECT_EQ(record.ue, emulator ? 1 : 0);
        // The vendor sent is a copy of the brand; the value the record came with is lost.
        EXPECT_EQ(record.vendor, "Acme");
        // The id joins the second stamp and the record's Android id with an at sign.
        EXPECT_EQ(record.tedid, "tastyjumble@a1b2c3d4e5f60718");
        EXPECT_EQ(record.smdid, "smd-42");
        EXPECT_EQ(record.st, 1767225500000);
        EXPECT_EQ(record.ts, 1767225600000);
        EXPECT_EQ(record.ifa, "ad-id-1");
        EXPECT_EQ(record.vs, "fe43e6a064ff83e2c5edfbee587536ee");
    }
}

TEST(EnvelopeTest, SignatureChangesWithTheMillisecondOnly) {
    DeviceInfo record = SampleRecord();
    MessageEnvelope::Stamp(record, SampleStamps(1767225600000), kSalt);
    const std::string first = record.vs;
    // The record already carries a signature and the other stamps here. The equal result shows
    // that stamping again is repeatable and that the old signature does not feed the new one.
    MessageEnvelope::Stamp(record, SampleStamps(1767225600000), kSalt);
    EXPECT_EQ(record.vs, first);
    MessageEnvelope::Stamp(record, SampleStamps(1767225600001), kSalt);
    EXPECT_NE(record.vs, first);
    // An MD5 digest has 16 bytes, written as 32 lowercase hex digits.
    EXPECT_EQ(record.vs.size(), 32u);
    EXPECT_EQ(record.vs.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(EnvelopeTest, QueryWithoutARecordCarriesAnEmptyInfo) {
    // Without a record the query is still a valid result, not nullopt, and it takes the bundle
    // from the stamps.
    EXPECT_EQ(MessageEnvelope::Query(nullptr, SampleStamps(), kKeys),
              "?svn=1.0.0&bundle=com.dravo.tastyjumble&info=");
}

TEST(EnvelopeTest, QueryCarriesTheSealedRecordInUrlSafeForm) {
    DeviceInfo record = SampleRecord();
    // The query stamps the caller's own record before sealing it. That is why the record can be
    // compared with the decrypted text below, signature included.
    auto query = MessageEnvelope::Query(&record, SampleStamps(), kKeys);
    ASSERT_TRUE(query);
    const std::string prefix = "?svn=1.0.0&bundle=com.dravo.tastyjumble&info=";
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with check.
    ASSERT_EQ(query->rfind(prefix, 0), 0u) << *query;
    const std::string info = query->substr(prefix.size());
    // These characters have a meaning of their own in a query. A percent sign would show that the
    // text had been escaped a second time.
    EXPECT_EQ(info.find_first_of("=+/&%"), std::string::npos) << info;
    // The conversion puts back the standard alphabet and the fill signs, without which decryption
    // refuses the text.
    auto json = DeviceInfo::AesDecrypt(engine::Base64::FromUrlSafe(info), kKeyText);
    ASSERT_TRUE(json);
    EXPECT_EQ(*json, record.ToJsonText());
    auto sent = DeviceInfo::Parse(*json);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->vs, "fe43e6a064ff83e2c5edfbee587536ee");
    EXPECT_EQ(sent->vendor, "Acme");
}

TEST(DeviceInfoTest, AFieldThatIsNotUtf8IsWrittenWithAReplacementNotAThrow) {
    DeviceInfo record = SampleRecord();
    // Neither byte can stand here in valid UTF-8, and each becomes its own replacement character
    // of three bytes. The literal is split because a hex escape would otherwise swallow the
    // following letters c and d as further digits.
    record.androidId =
        "ab\xc0\xb1"
        "cd";
    std::string text;
    // By default nlohmann's writer throws on invalid UTF-8, so one odd device string would
    // otherwise cost the whole record.
    ASSERT_NO_THROW(text = record.ToJsonText());
    auto sent = DeviceInfo::Parse(text);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->androidId,
              "ab\xef\xbf\xbd\xef\xbf\xbd"
              "cd");
    EXPECT_EQ(sent->brand, "Acme");
}

TEST(DeviceInfoTest, WireFormHasEveryKeyInTheServersOrderAndPlainNumbers) {
    const std::vector<std::string> expectedKeys = {
        "h",        "w",        "dpi",     "bundle",    "vc",    "vn",     "language", "os",
        "osv",      "locale",   "contype", "androidId", "brand", "vendor", "model",    "mac",
        "adb",      "root",     "vpn",     "mcc",       "tz",    "ifa",    "st",       "ts",
        "referrer", "emulator", "channel", "userSrc",   "ue",    "tedid",  "smdid",    "vs",
        "imei",     "imeimd5",  "a11y",    "insteller", "op"};
    DeviceInfo record = SampleRecord();
    // Widened to double, this float is 0.3499999940395355. The check below, with its closing
    // comma, makes sure that the short form is written and nothing follows it.
    record.dpi = 0.35f;
    record.ts = 1767225600000;
    const std::string text = record.ToJsonText();
    // The ordered variant keeps the keys as they stand in the text; the plain json type would sort
    // them and hide a wrong order.
    auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_NE(text.find(R"("dpi":0.35,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("ts":1767225600000,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("adb":false,)"), std::string::npos) << text;
    // This works only while no value in the sample record contains a space.
    EXPECT_EQ(text.find(' '), std::string::npos) << "compact: " << text;
}

TEST(DeviceInfoTest, ParseFillsWhatItFindsAndRefusesMalformedRecords) {
    // Keys that are missing leave their fields at the defaults, and an unknown key is ignored.
    auto parsed = DeviceInfo::Parse(R"({"brand":"Acme","emulator":true,"h":2400,"unknownKey":1})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->brand, "Acme");
    EXPECT_TRUE(parsed->emulator);
    EXPECT_EQ(parsed->h, 2400);
    EXPECT_EQ(parsed->model, "");
    EXPECT_FALSE(parsed->adb);
    // A known key with a value of the wrong type refuses the whole record, just as broken JSON or
    // a top-level array does.
    for (const char* bad :
         {"", "not json", "[1,2]", R"({"brand":"Acme")", R"({"h":"tall"})", R"({"adb":"yes"})"}) {
        std::string error;
        EXPECT_FALSE(DeviceInfo::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(EnvelopeTest, LogsNeitherTheRecordNorItsSignatureNorTheCipherText) {
    std::vector<std::string> lines;
    // The sink refers to a local vector, so it must be taken out again before the test returns.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    DeviceInfo record = SampleRecord();
    auto query = MessageEnvelope::Query(&record, SampleStamps(), kKeys);
    auto body = DeviceInfo::AesEncrypt(kAnswer, kKeyText, false);
    // This comes before the assertions, because a failing ASSERT leaves the function at once and
    // the sink would then point to a dead vector.
    engine::Log::SetSink({});
    ASSERT_TRUE(query && body);
    const std::string info = query->substr(query->find("info=") + 5);
    ASSERT_FALSE(lines.empty()) << "the sink saw nothing: the check below would be empty";
    for (const std::string& line : lines) {
        // The first 16 characters are listed as well, to catch a log line that shows a shortened
        // cipher text. None of the entries may be empty, since an empty string is found in every
        // line.
        for (const std::string& secret :
             {record.vs, info, info.substr(0, 16), *body, record.androidId, record.tedid, kKeyText, kSalt,
              std::string("ad-id-1"), std::string("smd-42")})
            EXPECT_EQ(line.find(secret), std::string::npos) << "log line: " << line;
    }
    // The steps still say where they are: the digest, both encryptions and the server's time, in
    // the order they happen. Only the server's time carries its value.
    const std::vector<std::string> expected = {"服务器时间戳deviceInfo.st1767225500000", "md5加密后",
                                               "加密后+", "加密url_safe_base64+", "加密后+"};
    // The whole list is compared, so an added log line fails the test even if it reveals nothing.
    EXPECT_EQ(lines, expected);
}

TEST(EnvelopeTest, AdvertisingIdFallsBackWhenTheServiceGivesNoId) {
    EXPECT_EQ(MessageEnvelope::AdvertisingIdOf(std::nullopt), "DEFAULT");
    EXPECT_EQ(MessageEnvelope::AdvertisingIdOf(std::string()), "none");
    EXPECT_EQ(MessageEnvelope::AdvertisingIdOf(std::string("38400000-8cf0")), "38400000-8cf0");
}

TEST(EnvelopeTest, UnixMillisecondsRoundHalvesToEven) {
    using namespace std::chrono;
    struct Case {
        int64_t micros;
        int64_t millis;
    };
    // 1500 microseconds go up to 2 and 2500 go down to 2, as both halves go to the even neighbour.
    // Rounding halves up would give 3 for 2500, and cutting off would give 1 for 1500.
    for (auto [micros, millis] :
         {Case{1767225600000'000, 1767225600000}, {1500, 2}, {2500, 2}, {2501, 3}, {2499, 2}}) {
        // The clock's tick differs between standard libraries, hence the cast.
        system_clock::time_point moment{duration_cast<system_clock::duration>(microseconds(micros))};
        EXPECT_EQ(DateTimeExtend::ConvertToUtc_13(moment), millis) << micros;
    }
}

TEST(EnvelopeTest, UrlConversionsOfText) {
    // Empty input gives nullopt here, whereas encryption returns an empty text for it.
    EXPECT_EQ(DeviceInfo::UrlEncode(""), std::nullopt);
    EXPECT_EQ(DeviceInfo::UrlDecode(""), std::nullopt);
    // printf '\xfb\xff\xbf?' | base64  ->  +/+/Pw==
    EXPECT_EQ(DeviceInfo::UrlEncode("\xfb\xff\xbf?"), "-_-_Pw");
    // Decoding only restores the alphabet and the fill; the result is still Base64. Encoding does
    // apply Base64, so the two are not inverses.
    EXPECT_EQ(DeviceInfo::UrlDecode("-_-_Pw"), "+/+/Pw==");
    // Fill signs are added up to the next multiple of four: five characters get three, and the
    // eight below get none.
    EXPECT_EQ(DeviceInfo::UrlDecode("ab-_c"), "ab+/c===");
    EXPECT_EQ(DeviceInfo::UrlDecode("ab-_cdef"), "ab+/cdef");
}

}  // namespace
