// Writes the level table and the generated layouts into an asset folder, or, with --check, tells
// whether the files there are what it would write.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "json_text.h"
#include "layouts.h"
#include "level_table.h"

namespace {

// A file that cannot be opened reads as an empty string, so --check counts a missing file as
// stale. Binary mode keeps line endings as they are on disk, which the byte-for-byte comparison in
// main depends on.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "--write" && std::string(argv[1]) != "--check")) {
        fmt::print(stderr, "usage: level_rows --write|--check ASSET_DIR\n");
        return 2;
    }
    const bool check = std::string(argv[1]) == "--check";
    const std::filesystem::path assets = argv[2];
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    // Every text is built in memory before a file is touched, so an exception from the level
    // rules, such as a level wanting more orders than its plan allows, leaves the asset folder as
    // it was.
    try {
        files.emplace_back(assets / "CsvLoader/CSVRoot/CSVLevel.csv",
                           level_rows::LevelCsv(level_rows::LevelRows()));
        for (const level_rows::Layout& layout : level_rows::GeneratedLayouts())
            files.emplace_back(assets / fmt::format("templates/Theme/theme_{}.json", layout.id),
                               level_rows::ToText(level_rows::LayoutJson(layout)));
    } catch (const std::exception& e) {
        fmt::print(stderr, "level_rows: {}\n", e.what());
        return 1;
    }
    // Checking goes through all the files and reports each one that differs, while writing stops
    // at the first failure and leaves the files before it already replaced.
    int stale = 0;
    for (const auto& [path, text] : files) {
        if (check) {
            if (ReadAll(path) != text) {
                fmt::print(stderr, "{} differs from what level_rows writes; run level_rows --write\n",
                           path.string());
                ++stale;
            }
            continue;
        }
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out) {
            fmt::print(stderr, "level_rows: cannot write {}\n", path.string());
            return 1;
        }
    }
    // Stale files share exit code 1 with failures; 2 is kept for a wrong command line.
    return stale ? 1 : 0;
}
