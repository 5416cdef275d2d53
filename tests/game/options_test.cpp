/*
 * Feeds argument lists to the option parser and small JSON files to the settings loader, then
 * checks what they accept and how they refuse. The option test goes through one helper that builds
 * an argv, while the settings tests write a temporary file, load it and remove it. A refused
 * command line is told by its exit code, a refused settings file by a message.
 */
#include "game/options.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game {
namespace {

// Takes the arguments by value because argv needs writable char pointers, and these point into the
// strings of this copy for the length of the call. The program name goes in first, since argv[0]
// is not an option.
ParseResult Parse(std::vector<std::string> args, Options& options, bool playtest = false) {
    args.insert(args.begin(), "tasty-jumble");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), playtest, options);
}

TEST(OptionsTest, ReadsGoodOptionsAndRefusesBadOnesWithExitCodeTwo) {
    Options options;
    ParseResult ok = Parse({"--size", "540x960", "--scene", "Gallery", "--data-dir", "/tmp/x"}, options);
    EXPECT_TRUE(ok.run);
    EXPECT_EQ(options.width, 540);
    EXPECT_EQ(options.height, 960);
    EXPECT_EQ(options.scene, "Gallery");
    // One mistake per list: a size without a height, a size of the right form that is refused, an
    // unknown scene, an unknown option, and a seed outside playtest mode. The same seed option
    // passes below with playtest set.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--size", "540"},
                                         {"--size", "10x10"},
                                         {"--scene", "Nowhere"},
                                         {"--bogus"},
                                         {"--seed", "3"}}) {
        Options fresh;
        ParseResult result = Parse(bad, fresh);
        EXPECT_FALSE(result.run) << bad[0];
        EXPECT_EQ(result.exitCode, 2) << bad[0];
    }
    Options playtest;
    EXPECT_TRUE(Parse({"--seed", "3", "--now", "1700000000000"}, playtest, true).run);
    EXPECT_EQ(playtest.seed, 3u);
    EXPECT_EQ(playtest.nowMs, 1'700'000'000'000);
}

TEST(OptionsTest, SettingsFileErrorsNameTheFileAndTheKey) {
    // The process id keeps test runs going on at the same time from writing over each other's
    // file.
    auto file =
        std::filesystem::temp_directory_path() / ("tj-settings-" + std::to_string(::getpid()) + ".json");
    struct Case {
        const char* text;
        const char* error;  // empty: accepted
    };
    const std::string key24(24, 'k'), salt16(16, 's');
    // Must outlive the table below, whose Case holds a bare pointer into this text.
    const std::string remote =
        R"({"backend": "remote", "baseUrl": "https://api.example.test", "pushUrl": "http://127.0.0.1:9000/push", "aesKey": ")" +
        key24 + R"(", "signSalt": ")" + salt16 + "\"}";
    for (auto [text, error] :
         {Case{"{}", ""}, Case{R"({"backend": "offline"})", ""}, Case{remote.c_str(), ""},
          Case{"[1]", "must be one JSON object"}, Case{"{oops", "not valid JSON"},
          Case{R"({"colour": "red"})", "key \"colour\" is unknown"},
          Case{R"({"Debug": true, "maxRewardAd": ["unit-1"]})", ""},
          Case{R"({"Debug": "yes"})", "key \"Debug\" has a value of the wrong kind"},
          Case{R"({"backend": 3})", "key \"backend\" must be a text"},
          Case{R"({"backend": "cloud"})", "key \"backend\" must be"},
          Case{R"({"backend": "remote"})", "key \"baseUrl\" is required"},
          Case{R"({"backend": "remote", "baseUrl": "http://example.test", "pushUrl": "https://a.test"})",
               "key \"baseUrl\" must be https, or http to a loopback address"}}) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the load. Opening it also cuts off the text of the case before.
        std::ofstream(file) << text;
        Settings settings;
        std::string message;
        bool loaded = LoadSettings(file, settings, &message);
        if (std::string(error).empty()) {
            EXPECT_TRUE(loaded) << text << ": " << message;
        } else {
            EXPECT_FALSE(loaded) << text;
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            // The expected error is a fragment of the message, so the wording around it is free to
            // change.
            EXPECT_NE(message.find(error), std::string::npos) << message;
        }
    }
    std::filesystem::remove(file);
}

TEST(OptionsTest, SettingsNamedAfterTheSdkConfigurationAreKeptForItAlone) {
    auto file =
        std::filesystem::temp_directory_path() / ("tj-settings-ad-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"({"backend": "offline", "Debug": true, "UserPrivacy": "https://p.test/"})";
    Settings settings;
    std::string message;
    ASSERT_TRUE(LoadSettings(file, settings, &message)) << message;
    EXPECT_EQ(settings.backend, "offline");
    // Compared as text, so key order and the lack of spaces count too. The backend key is absent
    // from it, and true stays a JSON boolean.
    EXPECT_EQ(settings.adConfigOverride, R"({"Debug":true,"UserPrivacy":"https://p.test/"})");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace game
