#pragma once
// The folder that holds the player's own files (preference store, demo ledger).
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Resolves and prepares the data folder: `requested` when given, else $XDG_DATA_HOME/tasty-jumble
/// (when that is an absolute path), else $HOME/.local/share/tasty-jumble. Missing folders are made
/// 0700; the default folder is tightened to 0700 when it exists looser (a folder the user named is
/// left as it is). Checks that a file can be created inside. On failure returns nothing and sets
/// `error` to one line that names the folder and the reason.
std::optional<std::filesystem::path> PrepareDataDir(const std::optional<std::filesystem::path>& requested,
                                                    std::string* error);

/// Makes `dir` and any missing parents with mode 0700 (existing ones keep their mode).
bool CreatePrivateDirectories(const std::filesystem::path& dir, std::string* error);

}  // namespace engine
