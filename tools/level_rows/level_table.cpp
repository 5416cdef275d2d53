#include "level_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>

#include "layouts.h"

namespace level_rows {
namespace {

constexpr int kLevelCount = 200;

/// A small generator of our own, so that every platform and library draws the same table.
class Draws {
public:
    explicit Draws(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// From `low` to `high`, both included.
    int Between(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low + 1));
    }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Between(0, static_cast<int>(items.size()) - 1))];
    }

private:
    uint64_t state_;
};

/// When each fruit first appears, with its new-fruit tag; the three of level 1 come untagged.
const std::map<int, int>& Introductions() {
    static const std::map<int, int> levels{
        {101, 1},  {201, 1},  {301, 1},  {401, 12}, {102, 15}, {501, 18},  {202, 20},  {302, 22},
        {402, 24}, {502, 26}, {103, 27}, {203, 29}, {303, 30}, {403, 36},  {104, 44},  {503, 52},
        {204, 60}, {304, 68}, {404, 76}, {105, 84}, {504, 92}, {305, 100}, {505, 108},
    };
    return levels;
}

std::vector<int> KnownVariants(int family, int level) {
    std::vector<int> known;
    for (const auto& [type, first] : Introductions())
        if (type / 100 == family && first <= level) known.push_back(type);
    return known;
}

int IntroducedAt(int level) {
    for (const auto& [type, first] : Introductions())
        if (first == level && level > 1) return type;
    return 0;
}

/// What a level asks of the player: everything else follows from these and the layout.
struct Plan {
    int themeId = 1;
    int difficult = 0;
    int kinds = 3;
    int orders = 1;
    /// Seconds the level should take at a calm tap a second.
    double seconds = 45;
    bool juicerDrops = false;
};

/// Fruit of the wanted kinds that a calm player collects each tap, measured with the bot: more
/// orders leave more groups worth a tap, more kinds make the groups smaller.
double CollectRate(int kinds, int orders) {
    static const double byKindsAndOrders[3][3] = {{2.4, 4.9, 5.5}, {1.85, 3.2, 3.9}, {1.5, 2.4, 3.0}};
    return byKindsAndOrders[kinds - 3][orders - 1];
}

/// How much easier or harder a layout's shape makes the groups, measured the same way.
double LayoutEase(int themeId) {
    static const std::map<int, double> ease{{1, 0.9},  {2, 0.85},  {3, 1.1},  {5, 1.1},   {6, 1.05},
                                            {7, 1.1},  {8, 1.1},   {9, 0.85}, {11, 0.8},  {12, 0.85},
                                            {18, 1.2}, {20, 0.85}, {22, 1.1}, {23, 0.85}, {24, 1.2}};
    const auto it = ease.find(themeId);
    return it == ease.end() ? 1.0 : it->second;
}

/// Seconds of a level besides the taps: the opening fruit falling in, the last juice and the end.
constexpr double kOpeningAndEnd = 9.5;

/// Levels 1 to 30: one new thing at a time, kept off the levels that teach a big prop.
Plan TeachingPlan(int level) {
    // theme, difficult, kinds, orders, seconds
    struct Entry {
        int theme, difficult, kinds, orders;
        double seconds;
    };
    static const Entry entries[30] = {
        {1, 0, 3, 1, 55},  {2, 0, 3, 1, 55},  {7, 0, 3, 1, 56},  {1, 0, 3, 1, 56},  {8, 0, 3, 1, 57},
        {3, 0, 3, 1, 57},  {2, 0, 3, 1, 58},  {9, 1, 3, 1, 62},  {4, 0, 3, 2, 56},  {1, 0, 3, 2, 57},
        {11, 0, 3, 2, 58}, {5, 1, 4, 2, 62},  {10, 0, 3, 2, 57}, {6, 1, 3, 2, 68},  {7, 0, 4, 2, 58},
        {2, 1, 4, 3, 66},  {12, 0, 3, 2, 58}, {8, 1, 4, 2, 66},  {19, 0, 3, 2, 60}, {9, 1, 4, 2, 68},
        {14, 0, 3, 2, 58}, {3, 1, 4, 3, 70},  {15, 0, 3, 2, 60}, {11, 1, 4, 3, 72}, {1, 2, 5, 2, 85},
        {13, 0, 4, 2, 58}, {20, 1, 4, 2, 72}, {21, 1, 3, 2, 75}, {16, 0, 4, 2, 60}, {4, 2, 4, 3, 88},
    };
    const Entry& e = entries[level - 1];
    Plan plan;
    plan.themeId = e.theme;
    plan.difficult = e.difficult;
    plan.kinds = e.kinds;
    plan.orders = e.orders;
    plan.seconds = e.seconds;
    plan.juicerDrops = e.theme == 15;
    return plan;
}

/// Levels 31 to 200: every layout in turn, a hard level now and then, always followed by an easy one.
Plan LaterPlan(int level, Draws& draws) {
    static const std::vector<int> walk{19, 7, 10, 2,  14, 22, 8, 12, 1,  15, 20, 9,
                                       16, 3, 17, 23, 11, 13, 4, 18, 21, 5,  6,  24};
    static const int rhythm[6] = {0, 1, 1, 2, 0, 1};
    Plan plan;
    plan.themeId = walk[static_cast<size_t>(level - 31) % walk.size()];
    plan.difficult = rhythm[(level - 31) % 6];
    const double growth = std::min(1.0, (level - 30) / 120.0);
    switch (plan.difficult) {
        case 0:
            plan.kinds = draws.Between(3, 4);
            plan.orders = draws.Between(1, 2);
            plan.seconds = 56 + 6 * growth;
            break;
        case 1:
            plan.kinds = 4;
            plan.orders = draws.Between(2, 3);
            plan.seconds = 66 + 18 * growth;
            break;
        default:
            plan.kinds = draws.Between(4, 5);
            plan.orders = 3;
            plan.seconds = 86 + 18 * growth;
            break;
    }
    plan.juicerDrops = LayoutById(plan.themeId).Holds("juicer") || (level % 4 == 0 && plan.difficult > 0);
    return plan;
}

LevelRow MakeRow(int level, const Plan& plan, Draws& draws) {
    const Layout& layout = LayoutById(plan.themeId);
    const int fresh = IntroducedAt(level);
    // Families: the pinned and the new fruit's first, then drawn.
    std::vector<int> types;
    auto hasFamily = [&](int family) {
        return std::any_of(types.begin(), types.end(), [&](int t) { return t / 100 == family; });
    };
    if (layout.pinnedType) types.push_back(layout.pinnedType);
    if (fresh && !hasFamily(fresh / 100)) types.push_back(fresh);
    if (fresh && layout.pinnedType && fresh / 100 == layout.pinnedType / 100)
        throw std::runtime_error(
            fmt::format("level {} brings a new fruit of its layout's pinned family", level));
    std::vector<int> families;
    for (int f = 1; f <= 5; ++f)
        if (!KnownVariants(f, level).empty()) families.push_back(f);
    while (static_cast<int>(types.size()) < plan.kinds) {
        const int family = draws.Pick(families);
        if (hasFamily(family)) continue;
        // Older variants stay in play beside the newer ones.
        types.push_back(draws.Pick(KnownVariants(family, level)));
    }
    // Orders: the pinned type first (the layout's obstacles are made for it), the new fruit next.
    std::vector<int> wanted;
    if (layout.pinnedType) wanted.push_back(layout.pinnedType);
    if (fresh) wanted.push_back(fresh);
    while (static_cast<int>(wanted.size()) < plan.orders) {
        const int type = draws.Pick(types);
        if (std::find(wanted.begin(), wanted.end(), type) == wanted.end()) wanted.push_back(type);
    }
    if (static_cast<int>(wanted.size()) > plan.orders)
        throw std::runtime_error(fmt::format("level {} wants more orders than its plan allows", level));

    const double taps = plan.seconds - kOpeningAndEnd;
    const int units =
        static_cast<int>(std::lround(taps * CollectRate(plan.kinds, plan.orders) * LayoutEase(plan.themeId)));
    std::vector<int> counts;
    int left = units;
    for (size_t i = 0; i < wanted.size(); ++i) {
        const int share = static_cast<int>(wanted.size() - i);
        int count = left / share;
        if (share > 1) count += draws.Between(-2, 2);
        count = std::max(6, count);
        counts.push_back(count);
        left -= count;
    }

    LevelRow row;
    row.id = level;
    row.themeId = plan.themeId;
    row.difficult = plan.difficult;
    for (size_t i = 0; i < wanted.size(); ++i)
        row.juiceInfo += fmt::format("{}{}_{}", i ? "," : "", wanted[i], counts[i]);
    const int weight = 100 / plan.kinds;
    std::sort(types.begin(), types.end());
    for (size_t i = 0; i < types.size(); ++i) {
        const int w = i + 1 == types.size() ? 100 - weight * (plan.kinds - 1) : weight;
        row.fruits += fmt::format("{}{}_{}", i ? "," : "", types[i], w);
    }
    if (plan.juicerDrops) row.barrierJuicer = fmt::format("{}_1", wanted.front());
    if (fresh) row.newFruit = std::to_string(fresh);
    return row;
}

std::string Quoted(const std::string& text) { return text.empty() ? std::string() : "\"" + text + "\""; }

}  // namespace

std::vector<LevelRow> LevelRows() {
    Draws draws(20261229);
    std::vector<LevelRow> rows;
    for (int level = 1; level <= kLevelCount; ++level) {
        const Plan plan = level <= 30 ? TeachingPlan(level) : LaterPlan(level, draws);
        rows.push_back(MakeRow(level, plan, draws));
    }
    return rows;
}

std::string LevelCsv(const std::vector<LevelRow>& rows) {
    std::string out =
        "id,themeId,difficult,juiceInfo,fruits,magicBottle,barrierJuicer,newFruit,isAutoSynchronizingToTask\n"
        "int,int,int,string,string,string,string,string,int\n";
    for (const LevelRow& row : rows)
        out +=
            fmt::format("{},{},{},{},{},,{},{},1\n", row.id, row.themeId, row.difficult,
                        Quoted(row.juiceInfo), Quoted(row.fruits), Quoted(row.barrierJuicer), row.newFruit);
    return out;
}

}  // namespace level_rows
