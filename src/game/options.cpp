/*
 * Turns the command line and an optional JSON settings file into the options the game starts with.
 * ParseOptions reads the flags first, then checks the values the flag parser can't judge, and
 * hands a given settings file to LoadSettings. LoadSettings sorts each key into a plain text
 * setting or a field of OSAdConfig, which it looks up in the type registry, and refuses a key that
 * is neither. Failures come back as one line of text, printed to standard error with exit code 2.
 * Callers should go on only when the result's run flag is true, as options may be partly filled
 * otherwise.
 */
#include "game/options.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <regex>

#include "backend/os_ad_config.h"
#include "engine/scene/type_info.h"

namespace game {
namespace {

constexpr const char* kVersion = "0.1.0";

// Expects the host alone, without scheme or port, and an IPv6 host still in its brackets, which is
// how the pattern in ValidServerUrl captures it.
bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

/// https anywhere, or http to a loopback address only.
bool ValidServerUrl(const std::string& url) {
    static const std::regex form(R"(^(https?)://([^/:?#]+|\[::1\])(:[0-9]{1,5})?(/[^\s]*)?$)");
    std::smatch match;
    if (!std::regex_match(url, match, form)) return false;
    return match[1] == "https" || IsLoopback(match[2]);
}

/// Whether the key names a field of the SDK configuration asset; checks the value's kind against it.
bool ReadAdConfigSetting(const std::string& key, const nlohmann::ordered_json& value, bool* known,
                         std::string* why) {
    *known = false;
    // An unmatched key still returns true, with known left false, so the caller has to look at
    // known after a true result. False means that the field exists but its value did not read.
    const engine::TypeInfoBase& type = engine::TypeRegistry::Get<OSAdConfig>();
    for (const engine::FieldInfo& field : type.Fields()) {
        if (field.name != key) continue;
        *known = true;
        // The value is read into a throwaway object only to see whether the context counts an
        // error; the caller keeps the JSON itself.
        OSAdConfig scratch;
        engine::LoadContext context("settings");
        field.read(value, &scratch, context);
        if (context.ErrorCount()) {
            *why = "key \"" + key + "\" has a value of the wrong kind";
            return false;
        }
        return true;
    }
    return true;
}

}  // namespace

// Everything is gathered in a local Settings and moved out at the very end, so a failure leaves
// the caller's settings as they were.
bool LoadSettings(const std::filesystem::path& file, Settings& settings, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = file.string() + ": " + what;
        return false;
    };
    std::ifstream in(file);
    if (!in) return fail("cannot be read");
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        return fail(std::string("not valid JSON (") + e.what() + ")");
    }
    if (!json.is_object()) return fail("must be one JSON object");
    Settings read;
    nlohmann::ordered_json adConfig = nlohmann::ordered_json::object();
    for (auto& [key, value] : json.items()) {
        // Stays null for a key that isn't one of the plain texts; that branch stores the value and
        // continues, so target is set whenever it is dereferenced below.
        std::string* target = nullptr;
        if (key == "backend")
            target = &read.backend;
        else if (key == "baseUrl")
            target = &read.baseUrl;
        else if (key == "pushUrl")
            target = &read.pushUrl;
        else if (key == "aesKey")
            target = &read.aesKey;
        else if (key == "signSalt")
            target = &read.signSalt;
        else if (key == "caFile")
            target = &read.caFile;
        else {
            bool known = false;
            std::string why;
            if (!ReadAdConfigSetting(key, value, &known, &why)) return fail(why);
            if (!known) return fail("key \"" + key + "\" is unknown");
            adConfig[key] = value;
            continue;
        }
        if (!value.is_string()) return fail("key \"" + key + "\" must be a text");
        *target = value.get<std::string>();
    }
    // Runs after all keys are read, so the order of keys in the file doesn't matter. The URLs, key
    // and salt are checked only for "remote".
    if (read.backend != "demo" && read.backend != "remote" && read.backend != "offline")
        return fail("key \"backend\" must be \"demo\", \"remote\" or \"offline\"");
    if (read.backend == "remote") {
        for (auto [key, value] : {std::pair{"baseUrl", &read.baseUrl}, {"pushUrl", &read.pushUrl}}) {
            if (value->empty())
                return fail(std::string("key \"") + key + "\" is required for the remote backend");
            if (!ValidServerUrl(*value))
                return fail(std::string("key \"") + key + "\" must be https, or http to a loopback address");
        }
        if (read.aesKey.size() != 24) return fail("key \"aesKey\" must be 24 characters");
        if (read.signSalt.size() != 16) return fail("key \"signSalt\" must be 16 characters");
    }
    // Without any such key the override keeps its default instead of becoming "{}".
    if (!adConfig.empty()) read.adConfigOverride = adConfig.dump();
    settings = std::move(read);
    return true;
}

ParseResult ParseOptions(int argc, char** argv, bool playtest, Options& options) {
    CLI::App app{playtest ? "Tasty Jumble, driven from standard input" : "Tasty Jumble"};
    app.set_version_flag("--version", kVersion);
    std::string dataDir, config, size, prefs;
    app.add_option("--data-dir", dataDir, "where the preference store and the demo ledger live");
    app.add_option("--config", config, "settings file (JSON)");
    app.add_option("--size", size, "window size in pixels, WxH");
    app.add_option("--scene", options.scene,
                   "first scene, for development (Game, Home, Gallery); start-up runs before it");
    uint64_t seed = 0;
    int64_t now = 0;
    CLI::Option* seedOption = nullptr;
    CLI::Option* nowOption = nullptr;
    // Outside playtest these flags are not registered, so passing one is a parse error.
    if (playtest) {
        seedOption = app.add_option("--seed", seed, "seeds both random sources");
        nowOption = app.add_option("--now", now, "the wall clock at start, in Unix milliseconds");
        app.add_option("--prefs", prefs, "a JSON object of preference values written before start");
    }
    try {
        // Help and version requests arrive as exceptions derived from ParseError, so their
        // handlers must come before the general one; otherwise they would end with code 2 instead
        // of 0.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return {false, 0};
    } catch (const CLI::CallForVersion&) {
        std::printf("%s\n", kVersion);
        return {false, 0};
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return {false, 2};
    }
    auto bad = [](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        return ParseResult{false, 2};
    };
    options.playtest = playtest;
    if (!dataDir.empty()) options.dataDir = dataDir;
    if (!size.empty()) {
        // At most five digits a side keeps std::stoi within range. "50x960" fits this form and is
        // then refused by the limits below.
        static const std::regex form(R"(^([0-9]{2,5})x([0-9]{2,5})$)");
        std::smatch match;
        if (!std::regex_match(size, match, form)) return bad("--size: expected WxH, for example 540x960");
        options.width = std::stoi(match[1]);
        options.height = std::stoi(match[2]);
        if (options.width < 100 || options.height < 100 || options.width > 8192 || options.height > 8192)
            return bad("--size: each side must be between 100 and 8192 pixels");
    }
    if (!options.scene.empty() && options.scene != "Game" && options.scene != "Home" &&
        options.scene != "Gallery" && options.scene != "Loading")
        return bad("--scene: expected Game, Home, Gallery or Loading");
    // The count tells a flag that was given from one left out, so "--seed 0" still sets a seed.
    // Both pointers are null outside playtest.
    if (seedOption && seedOption->count()) options.seed = seed;
    if (nowOption && nowOption->count()) {
        if (now < 0) return bad("--now: expected Unix milliseconds");
        options.nowMs = now;
    }
    if (!prefs.empty()) options.prefsFile = prefs;
    if (!config.empty()) {
        options.configFile = config;
        std::string error;
        if (!LoadSettings(config, options.settings, &error)) return bad(error);
    }
    return {true, 0};
}

}  // namespace game
