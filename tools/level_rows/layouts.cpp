/*
 * Builds a fixed table of level layouts in code and turns one layout into a JSON tree of named
 * nodes. Lookups go through LayoutById, which tries the plain layouts first and then the generated
 * table; both are built on first use and kept. LayoutJson reads a layout's wall chain three times:
 * for the collider, for the tray pictures and for the width of each shelf row. Obstacle counts and
 * the shelf pieces written out both come from RowCentres, so they agree. Wall chains must run from
 * the left top down and up to the right top, because tray offsets and the shelf width depend on
 * that direction.
 */
#include "layouts.h"

#include <cmath>
#include <stdexcept>

namespace level_rows {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kTrayThickness = 0.36;
/// Trays are drawn up to just above the view's top edge over the first screen.
constexpr double kTrayTop = 8.2;
// Keeps the outermost ice centres of a row this far from the walls, so the pieces touch them
// without sinking in.
constexpr double kIceRadius = 0.72;
constexpr double kPi = 3.14159265358979323846;

double Round3(double value) { return std::round(value * 1000.0) / 1000.0; }

Json Vec3(double x, double y) { return Json::array({Round3(x), Round3(y), 0}); }

/// A closed loop of corners, for pegs.
std::vector<Point> Loop(std::vector<Point> corners) {
    // The first corner is repeated because Edge and AddTrays join only consecutive points: four
    // corners become five points and four sides. The list must not be empty.
    corners.push_back(corners.front());
    return corners;
}

/// Side walls that rise from the corners of a bottom outline to the top of the bowl.
std::vector<Point> Bowl(double top, std::vector<Point> bottom) {
    // The walls take their x from the first and last bottom points, so the outline must be
    // non-empty and run from left to right.
    std::vector<Point> walls{{bottom.front().x, top}};
    walls.insert(walls.end(), bottom.begin(), bottom.end());
    walls.push_back({bottom.back().x, top});
    return walls;
}

/// A rounded bottom between two side walls, as straight pieces.
std::vector<Point> Arc(double halfWidth, double depth, int pieces) {
    std::vector<Point> points;
    for (int i = 0; i <= pieces; ++i) {
        // The angle runs from 0 to pi, which orders the points left to right. Arc(4.8, 3.2, 8)
        // starts at (-4.8, 3.2), reaches (0, 0) at i = 4 and ends at (4.8, 3.2). pieces must be
        // above zero, as it is the divisor.
        const double a = kPi * i / pieces;
        points.push_back({-halfWidth * std::cos(a), depth * (1.0 - std::sin(a))});
    }
    return points;
}

/// The tray pictures along one chain of edges, trimmed at the top of the first screen.
void AddTrays(const std::vector<Point>& chain, const std::string& prefix, Json& out) {
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        Point a = chain[i], b = chain[i + 1];
        // Trim a piece that reaches above the tray line; skip one wholly above it.
        if (a.y > kTrayTop && b.y > kTrayTop) continue;
        auto trim = [](Point& high, Point low) {
            if (high.y <= kTrayTop) return;
            // Here low.y is at or below the line and high.y above it, since pieces wholly above
            // were skipped, so the divisor is positive. A wall from (-4.8, 12) to (-4.8, 2.6) gets
            // t = 5.6 / 9.4 and its upper end moves to (-4.8, 8.2).
            const double t = (kTrayTop - low.y) / (high.y - low.y);
            high = {low.x + (high.x - low.x) * t, kTrayTop};
        };
        trim(a, b);
        trim(b, a);
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        // Trimming can shrink a piece to a point when its lower end lies exactly on the tray line,
        // and the offset below divides by the length.
        if (length < 1e-6) continue;
        // The tray sits outside the edge so that the fruit rest on its inner face.
        const double nx = dy / length * 0.08, ny = -dx / length * 0.08;
        Json sprite = Json::object();
        sprite["sprite"] = "game/score_bar_track";
        sprite["drawMode"] = "sliced";
        // The extra thickness adds half of it, 0.18, past each end, so that neighbouring trays
        // overlap at the corners. A 5.6 long piece is drawn 5.96 long.
        sprite["size"] = Json::array({Round3(length + kTrayThickness), kTrayThickness});
        sprite["sortingOrder"] = 4;
        Json node = Json::object();
        // The number is the current size of the shared array, which already holds the counter, so
        // walls start at wall1. Layout 11 has five wall trays, and its peg trays then run from
        // peg6 to peg9.
        node["name"] = prefix + std::to_string(out.size());
        node["pos"] = Vec3((a.x + b.x) / 2 + nx, (a.y + b.y) / 2 + ny);
        node["rot"] = Round3(std::atan2(dy, dx) * 180.0 / kPi);
        node["SpriteRenderer"] = sprite;
        out.push_back(node);
    }
}

// The collider gets the whole chain, including the parts above kTrayTop that AddTrays does not
// draw. Nothing closes the chain here, so a closed shape must come in with its first point
// repeated.
Json Edge(const std::string& name, const std::vector<Point>& chain) {
    Json points = Json::array();
    for (const Point& p : chain) points.push_back(Json::array({Round3(p.x), Round3(p.y)}));
    Json edge = Json::object();
    edge["points"] = points;
    edge["edgeRadius"] = 0.1;
    // nlohmann reads a braced list as an object when every element is a pair that starts with a
    // string; otherwise it becomes an array. The other braced nodes below rely on this too.
    edge["material"] = Json{{"friction", 0.5}, {"restitution", 0.1}};
    Json node = Json::object();
    node["name"] = name;
    node["EdgeCollider2D"] = edge;
    return node;
}

// Kinds are plain strings, so a misspelt one in the table is noticed only when LayoutJson writes
// that layout and this throws.
std::string TemplateOf(const std::string& kind) {
    if (kind == "ice") return "level/obstacles/ice";
    if (kind == "shell") return "level/obstacles/ice_shell";
    if (kind == "lunch_box") return "level/obstacles/lunch_box";
    if (kind == "juicer") return "level/obstacles/juicer";
    throw std::runtime_error("no obstacle kind " + kind);
}

// The position is relative to the parent node: barriers for a placed obstacle, the shelf group for
// a row piece. Plain ice ignores pinnedType; the other kinds each store it under a different key.
Json Obstacle(const std::string& kind, Point at, int pinnedType) {
    Json node = Json::object();
    node["use"] = TemplateOf(kind);
    node["pos"] = Vec3(at.x, at.y);
    const std::string fruit = std::to_string(pinnedType);
    if (kind == "shell")
        node["edit"] = Json{{"fruit", Json{{"SpriteRenderer", Json{{"sprite", "fruit/" + fruit}}}}}};
    else if (kind == "lunch_box")
        node["BreakableMagicItem"] = Json{{"typeId", pinnedType}};
    else if (kind == "juicer")
        node["ObstacleJuicer"] = Json{{"juicerTypeId", pinnedType}};
    return node;
}

/// The left-to-right centres of a row of touching ice between walls `halfWidth` from the middle.
std::vector<double> RowCentres(double halfWidth) {
    // The distance between the first and last centre. halfWidth must be larger than kIceRadius,
    // because a span of zero gives a count of one and a zero divisor below.
    const double span = 2 * (halfWidth - kIceRadius);
    // Neighbours overlap a little, so no fruit slips between two whole pieces.
    const int count = static_cast<int>(std::ceil(span / 1.38)) + 1;
    std::vector<double> xs;
    for (int i = 0; i < count; ++i) xs.push_back(-halfWidth + kIceRadius + span * i / (count - 1));
    return xs;
}

// Finds where the left wall crosses height y and returns that distance from the middle. Only the
// left side is measured, so a shelf needs walls that mirror each other around x = 0.
double HalfWidthAt(const std::vector<Point>& walls, double y) {
    // The left wall is the chain up to its lowest point.
    for (size_t i = 0; i + 1 < walls.size(); ++i) {
        const Point a = walls[i], b = walls[i + 1];
        if (b.x > 0) break;
        // The product is zero or negative when y lies between the two ends, ends included. Level
        // pieces are left out because the interpolation divides by their height difference.
        if ((a.y - y) * (b.y - y) <= 0 && a.y != b.y) return -(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
    throw std::runtime_error("a shelf lies outside its walls");
}

Layout Normal(int id, std::string title, std::vector<Point> bottom, int capacity) {
    Layout layout;
    layout.id = id;
    layout.title = std::move(title);
    layout.walls = Bowl(12, std::move(bottom));
    layout.fruitCapacity = capacity;
    return layout;
}

/// A tall layout with straight side walls; its screens are 14 units apart.
Layout Tall(int id, std::string title, double halfWidth, int screens, std::vector<Point> bottom,
            int capacity) {
    Layout layout;
    layout.id = id;
    layout.title = std::move(title);
    // Two screens give -20 and three give -34. The bottom outline is written as if its lowest
    // point were at zero, and the next line moves it down by this amount.
    layout.posMinY = -6 - 14.0 * (screens - 1);
    for (Point& p : bottom) p.y += layout.posMinY;
    std::vector<Point> walls{{-halfWidth, 16}};
    walls.insert(walls.end(), bottom.begin(), bottom.end());
    walls.push_back({halfWidth, 16});
    layout.walls = walls;
    // There is one shelf fewer than screens, since nothing needs holding back on the last one.
    // Three screens give shelves at -6 and -20 with camera stops at -14 and -28.
    for (int s = 0; s + 1 < screens; ++s) {
        Shelf shelf;
        shelf.y = -6 - 14.0 * s;
        shelf.cameraY = shelf.y - 8;
        layout.shelves.push_back(shelf);
    }
    layout.fruitCapacity = capacity;
    return layout;
}

// Each bottom outline is listed left to right, and each id must be unique, as LayoutById returns
// the first match.
std::vector<Layout> MakeLayouts() {
    std::vector<Layout> all;
    all.push_back(Normal(7, "twin basins", {{-4.8, 2.6}, {-2.5, 0}, {0, 1.8}, {2.5, 0}, {4.8, 2.6}}, 54));
    all.push_back(Normal(8, "leaning shelf", {{-4.8, 2.4}, {4.8, 0}}, 55));
    all.push_back(Normal(9, "stairs",
                         {{-4.8, 3.6},
                          {-3.3, 3.6},
                          {-3.3, 1.8},
                          {-1.6, 1.8},
                          {-1.6, 0},
                          {1.6, 0},
                          {1.6, 1.8},
                          {3.3, 1.8},
                          {3.3, 3.6},
                          {4.8, 3.6}},
                         52));
    {
        Layout round = Normal(10, "round bowl with ice", Arc(4.8, 3.2, 8), 50);
        round.obstacles = {{"ice", {-2.2, 4.2}}, {"ice", {0, 3.2}}, {"ice", {2.2, 4.2}}};
        all.push_back(round);
    }
    {
        Layout peg = Normal(11, "diamond peg", {{-4.8, 2.4}, {-2.8, 0}, {2.8, 0}, {4.8, 2.4}}, 52);
        // The corners run counterclockwise, so the offset in AddTrays, which points to the right
        // of travel, moves the peg's trays away from its centre.
        peg.pegs.push_back(Loop({{0, 2.6}, {0.9, 3.5}, {0, 4.4}, {-0.9, 3.5}}));
        all.push_back(peg);
    }
    {
        Layout jar = Normal(12, "jar with shells", {{-4.0, 1.0}, {-3.0, 0}, {3.0, 0}, {4.0, 1.0}}, 46);
        jar.obstacles = {{"shell", {-2.0, 2.4}}, {"shell", {2.0, 2.4}}};
        // One type serves all the pinned obstacles of a layout, so both shells show fruit/101.
        jar.pinnedType = 101;
        all.push_back(jar);
    }
    {
        Layout lean = Normal(13, "lopsided with ice", {{-4.8, 5.2}, {-2.4, 1.0}, {0.6, 0}, {4.8, 0.8}}, 50);
        lean.obstacles = {{"ice", {-1.6, 3.4}}, {"ice", {1.6, 2.4}}, {"ice", {3.6, 2.6}}};
        all.push_back(lean);
    }
    {
        Layout tray =
            Normal(14, "wide tray with a lunch box", {{-5.0, 1.2}, {-4.2, 0}, {4.2, 0}, {5.0, 1.2}}, 55);
        tray.obstacles = {{"lunch_box", {0, 7.5}}};
        tray.pinnedType = 201;
        all.push_back(tray);
    }
    {
        Layout vee = Normal(15, "valley with a juicer", {{-4.8, 4.4}, {-0.8, 0}, {0.8, 0}, {4.8, 4.4}}, 48);
        vee.obstacles = {{"juicer", {0, 7.5}}};
        vee.pinnedType = 301;
        all.push_back(vee);
    }
    {
        Layout mixed = Normal(16, "round bowl, shells and ice", Arc(4.8, 2.6, 8), 50);
        mixed.obstacles = {{"ice", {-3.0, 3.6}}, {"shell", {0, 2.4}}, {"ice", {3.0, 3.6}}};
        mixed.pinnedType = 401;
        all.push_back(mixed);
    }
    {
        Layout twin = Normal(17, "twin basins, two lunch boxes",
                             {{-4.8, 2.6}, {-2.5, 0}, {0, 1.8}, {2.5, 0}, {4.8, 2.6}}, 54);
        twin.obstacles = {{"lunch_box", {-2.5, 7.5}}, {"lunch_box", {2.5, 7.5}}};
        twin.pinnedType = 101;
        all.push_back(twin);
    }
    {
        Layout stairs = Normal(18, "stairs, ice and a juicer",
                               {{-4.8, 3.0}, {-2.6, 3.0}, {-2.6, 0}, {2.6, 0}, {2.6, 3.0}, {4.8, 3.0}}, 52);
        stairs.obstacles = {{"ice", {-3.7, 3.9}}, {"ice", {3.7, 3.9}}, {"juicer", {0, 7.5}}};
        stairs.pinnedType = 201;
        all.push_back(stairs);
    }
    all.push_back(Tall(19, "two screens", 4.8, 2, {{-4.8, 2.0}, {-3.0, 0}, {3.0, 0}, {4.8, 2.0}}, 55));
    all.push_back(
        Tall(20, "two screens into a funnel", 4.8, 2, {{-4.8, 3.6}, {-1.2, 0}, {1.2, 0}, {4.8, 3.6}}, 50));
    all.push_back(Tall(21, "three screens", 4.8, 3, {{-4.8, 1.6}, {-3.6, 0}, {3.6, 0}, {4.8, 1.6}}, 55));
    {
        Layout shells = Tall(22, "two screens, shells in the shelf", 4.8, 2,
                             {{-4.8, 2.0}, {-3.0, 0}, {3.0, 0}, {4.8, 2.0}}, 55);
        // These are positions in the shelf row, counted from zero at the left. The half width of
        // 4.8 makes seven pieces, so 1 and 5 mirror each other at x = -2.72 and 2.72. Another
        // width can change the count, and an index past the row matches nothing.
        shells.shelves[0].shells = {1, 5};
        shells.pinnedType = 301;
        all.push_back(shells);
    }
    {
        Layout box = Tall(23, "two screens and a lunch box", 4.6, 2,
                          {{-4.6, 2.6}, {-2.4, 0}, {0, 1.6}, {2.4, 0}, {4.6, 2.6}}, 52);
        box.obstacles = {{"lunch_box", {0, 6.0}}};
        box.pinnedType = 101;
        all.push_back(box);
    }
    {
        Layout juicer = Tall(24, "three screens and a juicer", 4.8, 3,
                             {{-4.8, 2.4}, {-2.8, 0}, {2.8, 0}, {4.8, 2.4}}, 55);
        // Obstacle heights are not shifted by Tall, unlike the bottom outline. This one lies
        // between the shelves at -6 and -20.
        juicer.obstacles = {{"juicer", {0, -16.0}}};
        juicer.pinnedType = 201;
        all.push_back(juicer);
    }
    return all;
}

/// Layouts 1 to 6 as the level table sees them: plain bowls without obstacles.
std::vector<Layout> HandDrawn() {
    std::vector<Layout> all;
    for (int id = 1; id <= 6; ++id) {
        Layout layout;
        layout.id = id;
        all.push_back(layout);
    }
    return all;
}

// The group names must match the paths in cupPointList. All three groups start inactive and hold
// one, two and three points.
Json CupPoints() {
    auto points = [](std::vector<double> xs) {
        Json children = Json::array();
        for (size_t i = 0; i < xs.size(); ++i)
            children.push_back(Json{{"name", "point" + std::to_string(i)}, {"pos", Vec3(xs[i], 0)}});
        return children;
    };
    Json cups = Json::array();
    cups.push_back(Json{{"name", "cups1"}, {"active", false}, {"children", points({0})}});
    cups.push_back(Json{{"name", "cups2"}, {"active", false}, {"children", points({-2.2, 2.2})}});
    cups.push_back(Json{{"name", "cups3"}, {"active", false}, {"children", points({-3.0, 0, 3.0})}});
    return Json{{"name", "cupPoints"}, {"children", cups}};
}

}  // namespace

// Counts shelf pieces from the same row LayoutJson writes. A shell replaces an ice piece, so it
// adds nothing extra: layout 24 has one juicer and two rows of seven, 15 in all. Pegs are not
// counted.
int Layout::ObstacleCount() const {
    int count = static_cast<int>(obstacles.size());
    for (const Shelf& shelf : shelves)
        count += static_cast<int>(RowCentres(HalfWidthAt(walls, shelf.y)).size());
    return count;
}

bool Layout::Holds(const std::string& kind) const {
    for (const Placed& placed : obstacles)
        if (placed.kind == kind) return true;
    // A shelf row is ice by default, so one shelf is enough for "ice" even when the obstacle list
    // is empty; shells count only when the shelf lists some.
    for (const Shelf& shelf : shelves)
        if (kind == "ice" || (kind == "shell" && !shelf.shells.empty())) return true;
    return false;
}

// The table is made on the first call, and the returned reference stays valid for later callers.
const std::vector<Layout>& GeneratedLayouts() {
    static const std::vector<Layout> layouts = MakeLayouts();
    return layouts;
}

const Layout& LayoutById(int id) {
    static const std::vector<Layout> hand = HandDrawn();
    for (const Layout& layout : hand)
        if (layout.id == id) return layout;
    for (const Layout& layout : GeneratedLayouts())
        if (layout.id == id) return layout;
    throw std::runtime_error("no layout " + std::to_string(id));
}

Json LayoutJson(const Layout& layout) {
    // The strings below name nodes that are added to children further down, so renaming a node
    // means changing both places.
    Json theme = Json::object();
    theme["fruitContainer"] = "fruits";
    theme["fruitMask"] = "spawnPoint";
    theme["curPointRoot"] = "curPoints";
    theme["barrierContainer"] = "barriers";
    theme["posMin"] = "posMin";
    theme["cupPointList"] = Json::array({"cupPoints/cups1", "cupPoints/cups2", "cupPoints/cups3"});
    // Obstacles come on top of the fruit: layout 10 has 50 fruit and three ice pieces, which gives
    // 53.
    theme["maxItemNum"] = layout.fruitCapacity + layout.ObstacleCount();
    theme["initFruitNum"] = layout.fruitCapacity;

    Json children = Json::array();
    children.push_back(Edge("walls", layout.walls));
    for (size_t i = 0; i < layout.pegs.size(); ++i)
        children.push_back(Edge("peg" + std::to_string(i), layout.pegs[i]));

    Json trays = Json::array();
    Json counter = Json::object();
    counter["name"] = "counter";
    counter["pos"] = Vec3(0, layout.posMinY - 0.12);
    counter["SpriteRenderer"] = Json{{"sprite", "game/counter"}, {"sortingOrder", 3}};
    trays.push_back(counter);
    AddTrays(layout.walls, "wall", trays);
    for (const auto& peg : layout.pegs) AddTrays(peg, "peg", trays);
    children.push_back(Json{{"name", "bowl"}, {"children", trays}});

    children.push_back(Json{{"name", "posMin"}, {"pos", Vec3(0, layout.posMinY)}});
    children.push_back(Json{{"name", "spawnPoint"}, {"pos", Vec3(0, 10)}});

    Json barriers = Json::array();
    for (const Placed& placed : layout.obstacles)
        barriers.push_back(Obstacle(placed.kind, placed.at, layout.pinnedType));
    for (size_t s = 0; s < layout.shelves.size(); ++s) {
        const Shelf& shelf = layout.shelves[s];
        const bool last = s + 1 == layout.shelves.size();
        const std::string stop = "cameraStop" + std::to_string(s);
        Json pieces = Json::array();
        const std::vector<double> xs = RowCentres(HalfWidthAt(layout.walls, shelf.y));
        for (size_t i = 0; i < xs.size(); ++i) {
            bool shell = false;
            for (int k : shelf.shells) shell = shell || k == static_cast<int>(i);
            // The height is zero because the group node already sits at the shelf's y; using
            // shelf.y here as well would shift the row twice.
            pieces.push_back(Obstacle(shell ? "shell" : "ice", {xs[i], 0}, layout.pinnedType));
        }
        Json group = Json::object();
        group["name"] = "shelf" + std::to_string(s);
        group["pos"] = Vec3(0, shelf.y);
        Json component = Json::object();
        // The path climbs from the group to barriers, where the stop is added right after the
        // group as its sibling.
        component["trsNextPoint"] = "../" + stop;
        component["isLastPoint"] = last;
        group["ObstacleGroup"] = component;
        group["children"] = pieces;
        barriers.push_back(group);
        barriers.push_back(Json{{"name", stop}, {"pos", Vec3(0, shelf.cameraY)}});
    }
    Json barrierNode = Json::object();
    barrierNode["name"] = "barriers";
    // The node is written even without obstacles, because the theme refers to it by name; only its
    // children key is left out.
    if (!barriers.empty()) barrierNode["children"] = barriers;
    children.push_back(barrierNode);
    children.push_back(Json{{"name", "curPoints"}});
    children.push_back(CupPoints());
    children.push_back(Json{{"name", "fruits"}});

    Json root = Json::object();
    root["name"] = "theme_" + std::to_string(layout.id);
    root["Theme"] = theme;
    root["children"] = children;
    return root;
}

}  // namespace level_rows
