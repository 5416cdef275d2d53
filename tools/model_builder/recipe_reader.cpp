/*
 * Turns recipe text into a single mesh by walking its parts list: each part is built or included,
 * placed, repeated and appended. ReadRecipe loads a file and hands the text to ReadRecipeText,
 * which starts a Reader; an include starts another Reader with a copy of the chain of open files,
 * the palette so far and a depth one greater. A fault found on the way is thrown as BadRecipe,
 * passes up through the nested Readers and becomes the error of the ReadResult, so no partial mesh
 * comes back.
 */
#include "recipe_reader.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "primitives.h"

namespace models {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Palette = std::map<std::string, glm::vec3>;

// The outermost recipe has depth 0 and an include is refused at depth 16, so a chain may hold 17
// files. This also ends a loop that the path comparison in Include misses, such as one through
// file system links.
constexpr int kMaxIncludeDepth = 16;

// Carries a finished message, file name included, from any depth to ReadRecipeText, the one place
// that catches it.
struct BadRecipe {
    std::string message;
};

// Accepts exactly "#RRGGBB" in either letter case. Other text gives nullopt and not an error,
// since Colour then tries it as a palette name. Each pair becomes a channel in 0..1: "#FF8000"
// gives 255, 128 and 0, so 1.0, about 0.502 and 0.
std::optional<glm::vec3> ParseHex(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    glm::vec3 c;
    for (int i = 0; i < 3; ++i) {
        int value = 0;
        for (int k = 0; k < 2; ++k) {
            const char ch = text[1 + i * 2 + k];
            int digit;
            if (ch >= '0' && ch <= '9')
                digit = ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                digit = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                digit = ch - 'A' + 10;
            else
                return std::nullopt;
            value = value * 16 + digit;
        }
        c[i] = float(value) / 255.f;
    }
    return c;
}

class Reader {
public:
    Mesh Read(const fs::path& file, const json& recipe, const Palette& inherited, int depth) {
        file_ = file.filename().string();
        if (!recipe.is_object()) Fail("", "a recipe is an object with a \"parts\" list");
        for (const auto& [key, value] : recipe.items())
            if (key != "parts" && key != "palette" && key != "about") Fail(key, "unknown key");
        // Starting from the inherited colours passes them on to recipes further down too. The
        // recipe's own entries are resolved against an empty palette, so they must be hex and
        // can't name one another; an entry whose name is inherited is skipped unread.
        Palette palette = inherited;
        if (recipe.contains("palette")) {
            const json& p = recipe["palette"];
            if (!p.is_object()) Fail("palette", "expected an object of colour names");
            // The includer's colours win over the defaults a part recipe brings.
            for (const auto& [name, value] : p.items())
                if (!inherited.contains(name)) palette[name] = Colour(value, "palette." + name, {});
        }
        if (!recipe.contains("parts") || !recipe["parts"].is_array())
            Fail("parts", "expected a list of parts");
        Mesh mesh;
        const json& parts = recipe["parts"];
        for (size_t i = 0; i < parts.size(); ++i) {
            const std::string at = fmt::format("parts[{}]", i);
            mesh.Append(Part(file, parts[i], at, palette, depth));
        }
        return mesh;
    }

    // Normalised paths of the recipes being read, outermost first, ending with the one this Reader
    // reads. The caller fills it before Read, and Include searches it for loops.
    std::vector<fs::path> stack;

private:
    std::string file_;

    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw BadRecipe{key.empty() ? fmt::format("{}: {}", file_, what)
                                    : fmt::format("{}: {}: {}", file_, key, what)};
    }

    glm::vec3 Vec3(const json& part, const char* key, const std::string& at, glm::vec3 fallback) const {
        if (!part.contains(key)) return fallback;
        const json& v = part[key];
        if (v.is_number()) return glm::vec3(v.get<float>());  // one number for all three
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            Fail(at + "." + key, "expected a number or a list of 3 numbers");
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    // The bounds are inclusive and apply to a written value, not to `fallback`.
    float Number(const json& part, const char* key, const std::string& at, float fallback, float low,
                 float high) const {
        if (!part.contains(key)) return fallback;
        const json& v = part[key];
        if (!v.is_number()) Fail(at + "." + key, "expected a number");
        const float x = v.get<float>();
        if (x < low || x > high) Fail(at + "." + key, fmt::format("{} is outside {}..{}", x, low, high));
        return x;
    }

    glm::vec3 Colour(const json& v, const std::string& at, const Palette& palette) const {
        if (!v.is_string()) Fail(at, "expected \"#RRGGBB\" or a palette name");
        const std::string text = v.get<std::string>();
        if (auto c = ParseHex(text)) return *c;
        if (auto it = palette.find(text); it != palette.end()) return it->second;
        Fail(at, fmt::format("'{}' is neither \"#RRGGBB\" nor a palette name", text));
    }

    Placement Place(const json& part, const std::string& at) const {
        Placement p;
        p.pos = Vec3(part, "pos", at, glm::vec3(0.f));
        p.rotDegrees = Vec3(part, "rot", at, glm::vec3(0.f));
        p.scale = Vec3(part, "scale", at, glm::vec3(1.f));
        return p;
    }

    // Builds the part about its own origin, then places it, then repeats it, so copies step and
    // turn in the recipe's space and not in the part's.
    Mesh Part(const fs::path& file, const json& part, const std::string& at, const Palette& palette,
              int depth) {
        if (!part.is_object()) Fail(at, "expected an object");
        // One set serves all shapes, so a key meant for another shape, such as rings on a box, is
        // accepted and has no effect. "name" is allowed but not read.
        static const std::set<std::string> kShapeKeys{"shape",  "pos",      "rot",    "scale",
                                                      "colour", "uvScale",  "bevel",  "segments",
                                                      "rings",  "topRatio", "copies", "name"};
        static const std::set<std::string> kIncludeKeys{"include", "pos",    "rot", "scale",
                                                        "palette", "copies", "name"};
        const bool include = part.contains("include");
        for (const auto& [key, value] : part.items())
            if (!(include ? kIncludeKeys : kShapeKeys).contains(key)) Fail(at + "." + key, "unknown key");
        Mesh mesh = include ? Include(file, part, at, palette, depth) : Solid(part, at, palette);
        Placement place = Place(part, at);
        // Without this a box with scale 2 would be built 2 wide and then stretched to 4.
        if (!include) place.scale = glm::vec3(1.f);  // a shape is already built at its size
        mesh.Transform(place.Matrix());
        return Copies(mesh, part, at);
    }

    Mesh Solid(const json& part, const std::string& at, const Palette& palette) const {
        if (!part.contains("shape") || !part["shape"].is_string())
            Fail(at + ".shape", "expected a shape name");
        ShapeDesc desc;
        if (!ShapeFromName(part["shape"].get<std::string>(), desc.shape))
            Fail(at + ".shape",
                 fmt::format("unknown shape '{}' (box, cylinder, cone, sphere, dome, wedge, prism)",
                             part["shape"].get<std::string>()));
        // The shape is built at its scaled size so bevels and textures keep their size in metres.
        desc.size = Vec3(part, "scale", at, glm::vec3(1.f));
        if (desc.size.x <= 0.f || desc.size.y <= 0.f || desc.size.z <= 0.f)
            Fail(at + ".scale", "a shape's size must be positive");
        desc.colour =
            part.contains("colour") ? Colour(part["colour"], at + ".colour", palette) : glm::vec3(1.f);
        desc.uvScale = Number(part, "uvScale", at, 1.f, 0.f, 100.f);
        // Box trims this further, to 95% of its shortest half side: a 1 metre cube takes a bevel
        // of at most 0.475.
        desc.bevel = Number(part, "bevel", at, 0.f, 0.f, 10.f);
        // The cast drops a fraction, so 12.7 segments become 12.
        desc.segments = int(Number(part, "segments", at, 12.f, 3.f, 64.f));
        desc.rings = int(Number(part, "rings", at, 6.f, 2.f, 32.f));
        desc.topRatio = Number(part, "topRatio", at, 1.f, 0.f, 10.f);
        Mesh mesh = BuildShape(desc);
        return mesh;
    }

    Mesh Include(const fs::path& file, const json& part, const std::string& at, const Palette& palette,
                 int depth) {
        if (!part["include"].is_string()) Fail(at + ".include", "expected a recipe path");
        // Include paths are relative to the folder of the file that names them. Normalising works
        // on the text alone, without asking the disk, so "a/../b.json" and "b.json" compare equal
        // below.
        const fs::path target = (file.parent_path() / part["include"].get<std::string>()).lexically_normal();
        if (depth >= kMaxIncludeDepth) Fail(at + ".include", "recipes include each other too deeply");
        // Only the open chain is searched: two parts may include the same recipe side by side, but
        // A including B including A is refused.
        for (const fs::path& open : stack)
            if (open == target)
                Fail(at + ".include", fmt::format("'{}' includes itself", target.filename().string()));
        std::ifstream in(target);
        if (!in) Fail(at + ".include", fmt::format("cannot read '{}'", target.string()));
        std::stringstream text;
        text << in.rdbuf();
        // The last argument turns parse exceptions off. Bad text gives a discarded value, tested
        // next; a json exception would slip past the handler for BadRecipe.
        json recipe = json::parse(text.str(), nullptr, false);
        // Thrown directly, since Fail would blame the including file.
        if (recipe.is_discarded())
            throw BadRecipe{fmt::format("{}: not valid JSON", target.filename().string())};
        // Colours the include site names override the included recipe's own.
        Palette passed = palette;
        if (part.contains("palette")) {
            if (!part["palette"].is_object()) Fail(at + ".palette", "expected an object of colour names");
            // Values are looked up in `palette`, not in the `passed` being filled, so order
            // doesn't matter: {"a": "b", "b": "a"} swaps the two colours.
            for (const auto& [name, value] : part["palette"].items())
                passed[name] = Colour(value, at + ".palette." + name, palette);
        }
        // A fresh Reader leaves this one's file_ right for later errors, and its own copy of the
        // stack needs no popping afterwards.
        Reader inner;
        inner.stack = stack;
        inner.stack.push_back(target);
        return inner.Read(target, recipe, passed, depth + 1);
    }

    // "copies": {"count": n, "step": [x, y, z], "turn": [degrees]} repeats a part, each copy moved by
    // one more step and turned about the recipe's origin by one more turn.
    Mesh Copies(const Mesh& one, const json& part, const std::string& at) const {
        if (!part.contains("copies")) return one;
        const json& c = part["copies"];
        const std::string key = at + ".copies";
        if (!c.is_object()) Fail(key, "expected {\"count\", \"step\", \"turn\"}");
        for (const auto& [k, v] : c.items())
            if (k != "count" && k != "step" && k != "turn") Fail(key + "." + k, "unknown key");
        const int count = int(Number(c, "count", key, 1.f, 1.f, 256.f));
        const glm::vec3 step = Vec3(c, "step", key, glm::vec3(0.f));
        const glm::vec3 turn = Vec3(c, "turn", key, glm::vec3(0.f));
        Mesh all;
        // Each offset is a multiple of k and not a running sum: count 3 with step [0, 0, 2] shifts
        // the copies by 0, 2 and 4 along z.
        for (int k = 0; k < count; ++k) {
            Mesh copy = one;
            Placement p;
            p.pos = step * float(k);
            p.rotDegrees = turn * float(k);
            copy.Transform(p.Matrix());
            all.Append(copy);
        }
        return all;
    }
};

}  // namespace

ReadResult ReadRecipeText(const std::string& text, const fs::path& name) {
    json recipe = json::parse(text, nullptr, false);
    if (recipe.is_discarded())
        return {std::nullopt, fmt::format("{}: not valid JSON", name.filename().string())};
    try {
        Reader reader;
        // The outermost file joins the stack too, so an include that leads back to it is caught.
        reader.stack.push_back(name.lexically_normal());
        return {reader.Read(name, recipe, {}, 0), ""};
    } catch (const BadRecipe& bad) {
        return {std::nullopt, bad.message};
    }
}

ReadResult ReadRecipe(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return {std::nullopt, fmt::format("{}: cannot read the file", file.string())};
    std::stringstream text;
    text << in.rdbuf();
    return ReadRecipeText(text.str(), file);
}

}  // namespace models
