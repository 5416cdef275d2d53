#pragma once
// The level table: two hundred rows, the first thirty laid out by hand as a teaching path, the
// rest drawn from a seeded generator that walks the layouts and alternates hard and easy levels.
#include <string>
#include <vector>

namespace level_rows {

struct LevelRow {
    int id = 0;
    int themeId = 0;
    int difficult = 0;
    std::string juiceInfo;
    std::string fruits;
    std::string barrierJuicer;
    std::string newFruit;
};

std::vector<LevelRow> LevelRows();
std::string LevelCsv(const std::vector<LevelRow>& rows);

}  // namespace level_rows
