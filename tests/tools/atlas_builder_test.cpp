// Drives the atlas_builder program the way the build does and reads back what it wrote.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "process.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;

// 20x15 user units shown at 40x30 px, so slice borders double before any --scale.
constexpr const char* kPanel = R"svg(<?xml version="1.0"?>
<!-- a corner-coloured card, so that a misplaced or flipped copy shows -->
<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 20 15"
     data-slice="4 3 5 2" data-pivot="0.25 0.1">
  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#ff2000"/><stop offset="1" stop-color="#0040ff"/></linearGradient></defs>
  <rect x="1" y="1" width="18" height="13" rx="3" fill="url(#g)" stroke="#5A2E1B" stroke-width="1"/>
  <rect x="0" y="0" width="3" height="2" fill="#00ff00"/>
</svg>)svg";

// Carries no data-slice, data-pivot or viewBox, so it shows the defaults: size from width and
// height, a centred pivot and no border. Its fade to transparent also puts partly transparent
// pixels into the comparisons.
constexpr const char* kDot = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24">
  <defs><radialGradient id="r"><stop offset="0" stop-color="#fff"/>
    <stop offset="1" stop-color="#fc0" stop-opacity="0"/></radialGradient></defs>
  <circle cx="12" cy="12" r="12" fill="url(#r)"/></svg>)svg";

// Rows lie one after another with four bytes a pixel. In a picture 80 wide, At(3, 2) starts at
// byte (2 * 80 + 3) * 4 = 652. At does not check its arguments, so callers have to stay inside the
// picture.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

// The last argument asks stb_image for four channels whatever the PNG holds, so the byte count is
// width * height * 4. Data that does not decode leaves rgba empty, which is how callers notice it.
Picture Decode(const std::vector<uint8_t>& png) {
    Picture p;
    int channels = 0;
    uint8_t* data = stbi_load_from_memory(png.data(), int(png.size()), &p.width, &p.height, &channels, 4);
    if (!data) return p;
    p.rgba.assign(data, data + size_t(p.width) * size_t(p.height) * 4);
    stbi_image_free(data);
    return p;
}

// A file that cannot be opened gives no bytes, so it ends as a picture with empty rgba instead of
// an exception.
Picture LoadPng(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Decode(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

// Each test works in a temporary folder of its own: sources go directly into dir_, the program's
// output into dir_/out. The usual path is Write, then Build, then ReadList and LoadPng on the
// result, with Reference supplying the expected pixels.
class AtlasBuilderTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "atlas_builder_test.XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and dir_ can only be
        // taken from pattern afterwards.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // builder starts. A name may contain a folder, as in "fruit/dot.svg", but that folder must
    // exist already.
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        return dir_ / name;
    }

    // Returns the result without checking it, so that tests of refused input can use it as well.
    ProcessResult Build(const std::string& name, const std::vector<fs::path>& svgs,
                        const std::vector<std::string>& extra = {}) {
        std::vector<std::string> argv{ATLAS_BUILDER_PATH, "--name", name, "--out-dir",
                                      (dir_ / "out").string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        for (const fs::path& p : svgs) argv.push_back(p.string());
        return RunProcess(argv);
    }

    // The ordered type keeps keys as they stand in the file, which lets a test check which one
    // comes first. With exceptions turned off, a missing or malformed list comes back as a
    // discarded value; callers test is_discarded().
    nlohmann::ordered_json ReadList(const std::string& name) {
        std::ifstream in(dir_ / "out" / (name + ".json"));
        return nlohmann::ordered_json::parse(in, nullptr, false);
    }

    // What the rasteriser itself draws for the file at this size, to compare the atlas with.
    static Picture Reference(const fs::path& svg, int w, int h) {
        // Needs rsvg-convert on the search path. Without an output file it writes the PNG to
        // standard output, which is decoded straight from memory.
        ProcessResult run =
            RunProcess({"rsvg-convert", "-w", std::to_string(w), "-h", std::to_string(h), svg.string()});
        EXPECT_TRUE(run.Succeeded()) << run.err;
        return Decode(run.out);
    }

    fs::path dir_;
};

// Covers one build from end to end: the frame list, the pixels on the page, the repeated edges and
// the gap between frames. At scale 2 the 40x30 panel becomes 80x60 and the 24x24 dot becomes
// 48x48.
TEST_F(AtlasBuilderTest, PacksFramesWithTheirPivotSliceAndPixels) {
    fs::path panel = Write("panel.svg", kPanel);
    fs::path dot = Write("dot.svg", kDot);
    ProcessResult run = Build("ui", {dot, panel}, {"--scale", "2"});
    ASSERT_TRUE(run.Succeeded()) << run.err;

    nlohmann::ordered_json list = ReadList("ui");
    ASSERT_FALSE(list.is_discarded());
    EXPECT_EQ(list.begin().key(), "image");
    EXPECT_EQ(list["image"], "ui.png");
    EXPECT_FALSE(list.contains("images"));
    Picture page = LoadPng(dir_ / "out" / "ui.png");
    ASSERT_FALSE(page.rgba.empty());
    EXPECT_EQ(list["width"], page.width);
    EXPECT_EQ(list["height"], page.height);
    ASSERT_EQ(list["frames"].size(), 2u);

    struct Expected {
        std::string name;
        fs::path svg;
        int w, h;
        std::vector<double> pivot;
        std::vector<int> border;
    };
    // Slice 4 3 5 2 user units, two pixels a unit, times scale 2.
    for (const Expected& e : {Expected{"panel", panel, 80, 60, {0.25, 0.1}, {16, 12, 20, 8}},
                              Expected{"dot", dot, 48, 48, {0.5, 0.5}, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(e.name);
        const nlohmann::ordered_json& f = list["frames"][e.name];
        EXPECT_EQ(f["w"], e.w);
        EXPECT_EQ(f["h"], e.h);
        EXPECT_EQ(f["pivot"].get<std::vector<double>>(), e.pivot);
        EXPECT_EQ(f["border"].get<std::vector<int>>(), e.border);
        // 80 px at 200 px a unit is 0.4 units wide, the same as 40 px at 100.
        EXPECT_EQ(f["ppu"], 200) << "twice the pixels for the same size on screen";
        EXPECT_FALSE(f.contains("page"));
        int x = f["x"], y = f["y"];
        // These four checks stop the test on failure because the reads below go one pixel beyond
        // the frame on every side. A frame at x 0 would make At(x - 1, ...) read outside its row.
        ASSERT_GE(x, 1);
        ASSERT_GE(y, 1);
        ASSERT_LE(x + e.w + 1, page.width);
        ASSERT_LE(y + e.h + 1, page.height);

        Picture reference = Reference(e.svg, e.w, e.h);
        ASSERT_EQ(reference.width, e.w);
        // Differing pixels are counted and reported once; the panel alone has 80 * 60 = 4800 that
        // could each fail.
        int wrong = 0;
        for (int py = 0; py < e.h; ++py)
            for (int px = 0; px < e.w; ++px)
                wrong += std::memcmp(page.At(x + px, y + py), reference.At(px, py), 4) != 0;
        EXPECT_EQ(wrong, 0) << "pixels differ from the rasterised SVG";
        // The edge is repeated one pixel outward, corners included.
        EXPECT_EQ(std::memcmp(page.At(x - 1, y - 1), reference.At(0, 0), 4), 0);
        // The right edge is sampled at row 5 and the bottom edge at column 7, in addition to the
        // top left corner above.
        EXPECT_EQ(std::memcmp(page.At(x + e.w, y + 5), reference.At(e.w - 1, 5), 4), 0);
        EXPECT_EQ(std::memcmp(page.At(x + 7, y + e.h), reference.At(7, e.h - 1), 4), 0);
    }

    // Extruded borders plus two pixels of padding never touch.
    auto claimed = [&](const char* name) {
        // Gives left, top, right and bottom, the last two exclusive. An 80 px wide panel at x 1
        // claims 0 up to 84: one extruded pixel, 80 of picture, one more extruded pixel and two of
        // padding.
        const nlohmann::ordered_json& f = list["frames"][name];
        return std::array<int, 4>{int(f["x"]) - 1, int(f["y"]) - 1, int(f["x"]) + int(f["w"]) + 3,
                                  int(f["y"]) + int(f["h"]) + 3};
    };
    auto a = claimed("panel"), b = claimed("dot");
    // The comparisons are strict, so areas that merely share an edge count as apart.
    EXPECT_FALSE(a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]);

    // Pivots print in their shortest form for the renderer's float parser.
    std::ifstream in(dir_ / "out" / "ui.json");
    // The raw text is searched because parsing would hide the difference: 0.1 and
    // 0.10000000000000001 read back as the same double.
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"pivot\":[0.25,0.1]"), std::string::npos) << text;
}

TEST_F(AtlasBuilderTest, SpillsOntoMorePagesAndRemovesStaleOnes) {
    std::vector<fs::path> svgs;
    for (int i = 0; i < 4; ++i)
        svgs.push_back(Write("f" + std::to_string(i) + ".svg",
                             R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)svg"
                             R"svg(<rect width="40" height="40" fill="#c84"/></svg>)svg"));
    // Two 42 px cells and padding need 86 px: a 64 px page holds one frame.
    ProcessResult run = Build("big", svgs, {"--max-size", "64"});
    ASSERT_TRUE(run.Succeeded()) << run.err;
    nlohmann::ordered_json list = ReadList("big");
    EXPECT_EQ(list.begin().key(), "image");
    // The first page keeps the plain name and the later ones are numbered from 1, while the
    // frames' page values count from 0. So page 2 is big_2.png.
    EXPECT_EQ(list["images"], (nlohmann::json{"big.png", "big_1.png", "big_2.png", "big_3.png"}));
    std::set<int> pages;
    for (auto& [name, f] : list["frames"].items()) pages.insert(int(f["page"]));
    // Four frames giving four different page numbers means that no two share a page.
    EXPECT_EQ(pages, (std::set<int>{0, 1, 2, 3}));
    // The list holds a single width and height for all its pages, so every image must have exactly
    // that size.
    for (const std::string image : list["images"]) {
        Picture page = LoadPng(dir_ / "out" / image);
        EXPECT_EQ(page.width, list["width"]) << image;
        EXPECT_EQ(page.height, list["height"]) << image;
    }

    // Building again under the same name with two frames needs two pages. The third and fourth
    // images of the first run must then be gone, not left beside a list that no longer mentions
    // them.
    svgs.resize(2);
    ASSERT_TRUE(Build("big", svgs, {"--max-size", "64"}).Succeeded());
    EXPECT_TRUE(fs::exists(dir_ / "out" / "big_1.png"));
    EXPECT_FALSE(fs::exists(dir_ / "out" / "big_2.png"));
    EXPECT_FALSE(fs::exists(dir_ / "out" / "big_3.png"));
}

// With --page, the frames of several folders go onto one picture, and each folder gets a list of
// its own named after it. Here fruit.json and ui.json both point at level.png.
TEST_F(AtlasBuilderTest, AtlasesSharingAPageKeepTheirOwnFramesAndNames) {
    fs::create_directories(dir_ / "fruit");
    fs::create_directories(dir_ / "ui");
    // Both folders have a frame "dot": each atlas keeps its own.
    fs::path fruitDot = Write("fruit/dot.svg", kDot);
    fs::path panel = Write("fruit/panel.svg", kPanel);
    fs::path uiDot = Write("ui/dot.svg", kDot);
    fs::create_directories(dir_ / "out");
    std::ofstream(dir_ / "out" / "ui.png") << "left from when ui had a picture of its own";
    // Stands in for Build, which passes --name where this mode needs --page.
    auto build = [&](const std::vector<std::string>& extra) {
        std::vector<std::string> argv{ATLAS_BUILDER_PATH, "--page", "level", "--out-dir",
                                      (dir_ / "out").string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        for (const fs::path& p : {fruitDot, panel, uiDot}) argv.push_back(p.string());
        return RunProcess(argv);
    };
    ProcessResult run = build({});
    ASSERT_TRUE(run.Succeeded()) << run.err;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "ui.png"));
    // The page name belongs to the picture alone; the lists take their names from the folders.
    EXPECT_FALSE(fs::exists(dir_ / "out" / "level.json"));
    Picture page = LoadPng(dir_ / "out" / "level.png");
    ASSERT_FALSE(page.rgba.empty());

    nlohmann::ordered_json fruit = ReadList("fruit"), ui = ReadList("ui");
    // Collects positions across both lists. The two dots have identical content, so this also
    // shows that equal pictures still get separate places.
    std::vector<std::array<int, 2>> corners;
    for (const auto& [list, frames] : {std::pair(fruit, std::set<std::string>{"dot", "panel"}),
                                       std::pair(ui, std::set<std::string>{"dot"})}) {
        ASSERT_FALSE(list.is_discarded());
        EXPECT_EQ(list["image"], "level.png");
        EXPECT_EQ(list["width"], page.width);
        EXPECT_EQ(list["height"], page.height);
        std::set<std::string> names;
        for (const auto& [name, f] : list["frames"].items()) {
            names.insert(name);
            corners.push_back({int(f["x"]), int(f["y"])});
        }
        EXPECT_EQ(names, frames);
    }
    std::sort(corners.begin(), corners.end());
    // std::unique only finds neighbours that are equal, hence the sort first. It returns the end
    // exactly when there was no duplicate.
    EXPECT_EQ(std::unique(corners.begin(), corners.end()), corners.end())
        << "every frame has a place of its own";
    const nlohmann::ordered_json& dot = ui["frames"]["dot"];
    // No --scale was given, so the dot is expected at its own 24x24 size.
    Picture reference = Reference(uiDot, 24, 24);
    int wrong = 0;
    for (int py = 0; py < 24; ++py)
        for (int px = 0; px < 24; ++px)
            wrong +=
                std::memcmp(page.At(int(dot["x"]) + px, int(dot["y"]) + py), reference.At(px, py), 4) != 0;
    EXPECT_EQ(wrong, 0);

    // A page that would spill over would draw apart again: refused, naming it.
    run = build({"--max-size", "48"});
    // The panel needs 42x32 with its extruded edge and a dot 26x26. Side by side with padding that
    // is 42 + 2 + 26 = 70 px, stacked it is 32 + 2 + 26 = 60 px, and both exceed 48.
    EXPECT_FALSE(run.Succeeded());
    EXPECT_NE(run.err.find("page level"), std::string::npos) << run.err;
}

// Every case pairs one faulty file with a good one, so it also shows that the good frame is not
// written out as a partial atlas.
TEST_F(AtlasBuilderTest, BadFileFailsTheAtlasWithOneLineNamingIt) {
    struct Case {
        std::string file;
        std::optional<std::string> text;  // nothing: the file does not exist
        std::string says;
    };
    // In wide_slice the first and third borders add up to 12 on a picture 10 px wide and high.
    // odd_pivot gives one number where two are needed, and sizeless has neither a width and height
    // nor a viewBox.
    const std::vector<Case> cases = {
        {"cut_short.svg",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width=)svg",
         "XML parse error"},
        {"bare_attr.svg", R"svg(<svg width=10 height=10 xmlns="http://www.w3.org/2000/svg"></svg>)svg",
         "XML parse error"},
        {"absent.svg", std::nullopt, "cannot open"},
        {"wide_slice.svg",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" data-slice="6 0 6 0"/>)svg",
         "data-slice"},
        {"odd_pivot.svg",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" data-pivot="0.5"/>)svg",
         "data-pivot"},
        {"sizeless.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg"><circle r="4"/></svg>)svg", "viewBox"},
    };
    fs::path good = Write("good.svg", kDot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A case without text only gets a path, so the builder is pointed at a file that was never
        // created.
        fs::path bad = c.text ? Write(c.file, *c.text) : dir_ / c.file;
        ProcessResult run = Build("broken", {good, bad});
        // A program that could not be launched would prove nothing about its error handling, so
        // this is checked apart from the exit code.
        ASSERT_TRUE(run.started);
        EXPECT_NE(run.exit_code, 0);
        EXPECT_NE(run.err.find(c.file), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // Exactly one newline means a single, terminated line, with no second message following
        // from the first.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(fs::exists(dir_ / "out" / "broken.json"));
        EXPECT_FALSE(fs::exists(dir_ / "out" / "broken.png"));
    }
}

}  // namespace
}  // namespace atlas
