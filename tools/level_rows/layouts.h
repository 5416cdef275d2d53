#pragma once
// The layouts the generator writes: bowl outlines, pegs, obstacles and, for tall layouts, the
// shelves of ice that close each screen until the camera walks down past them.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace level_rows {

struct Point {
    double x = 0, y = 0;
};

/// An obstacle standing in a layout from the start: "ice", "shell", "lunch_box" or "juicer".
struct Placed {
    std::string kind;
    Point at;
};

/// A row of ice (and shells) across the pile that holds up one screen of a tall layout.
struct Shelf {
    double y = 0;
    /// Where the camera goes once the shelf breaks; the last shelf aims at the bottom instead.
    double cameraY = 0;
    /// Pieces of the row, counted from the left, that are shells rather than plain ice.
    std::vector<int> shells;
};

struct Layout {
    int id = 0;
    std::string title;
    std::vector<Point> walls;
    std::vector<std::vector<Point>> pegs;
    std::vector<Placed> obstacles;
    std::vector<Shelf> shelves;
    double posMinY = 0;
    /// Fruit the bowl holds comfortably; obstacles come on top of it in the item limit.
    int fruitCapacity = 55;
    /// The fruit type every obstacle of the layout is made for (shell contents, lunch boxes,
    /// juicers); 0 when the layout holds none. Levels on the layout order this type first.
    int pinnedType = 0;

    bool Tall() const { return !shelves.empty(); }
    int ObstacleCount() const;
    bool Holds(const std::string& kind) const;
};

/// Layouts 7 and up; 1 to 6 are drawn by hand.
const std::vector<Layout>& GeneratedLayouts();
/// Every layout's traits the level table needs, hand-drawn ones included.
const Layout& LayoutById(int id);
nlohmann::ordered_json LayoutJson(const Layout& layout);

}  // namespace level_rows
