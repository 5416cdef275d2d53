#pragma once
// Whole-file reads and writes for the asset tools.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace atlas {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::string& error);

/// Writes through a temporary file beside the target and a rename, so that a build that stops
/// half way never leaves a truncated page or list behind a newer timestamp.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string& error);

}  // namespace atlas
