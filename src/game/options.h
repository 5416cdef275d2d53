#pragma once
// The command line of the game and of the playtest driver, and the settings file it names.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct Settings {
    std::string backend = "demo";  // "demo", "remote" or "offline"
    std::string baseUrl, pushUrl;
    std::string aesKey, signSalt;  // never logged
    std::string caFile;
    /// The settings named after fields of the SDK configuration asset, as one JSON object; they
    /// replace the shipped values at start. Empty when there are none.
    std::string adConfigOverride;
};

struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> configFile;
    int width = 0, height = 0;  // 0: the default size
    std::string scene;          // empty: the loading scene
    Settings settings;
    // The playtest driver's own.
    bool playtest = false;
    std::optional<uint64_t> seed;
    std::optional<int64_t> nowMs;
    std::optional<std::filesystem::path> prefsFile;
    /// Where the assets are read from; empty: "assets" beside the executable. Tests point it at a
    /// copy they have changed.
    std::optional<std::filesystem::path> assetDir;
};

/// The outcome of reading the command line: run, or stop at once with an exit code (after
/// --help or --version: 0; after a bad option or settings file: 2, with one line on stderr).
struct ParseResult {
    bool run = false;
    int exitCode = 0;
};

ParseResult ParseOptions(int argc, char** argv, bool playtest, Options& options);

/// Reads a settings file. On failure returns false and one line naming the file and the key.
bool LoadSettings(const std::filesystem::path& file, Settings& settings, std::string* error);

}  // namespace game
