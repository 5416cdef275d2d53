/*
 * Writes a small atlas to a temporary folder, loads scenes that refer to its frames by name and
 * checks the nodes, the layout and the drawn pixels. The fixture puts the picture and its JSON on
 * disk before it makes the Resources, so scene text in assets can name a sprite as atlas/frame,
 * such as test/red. A valid scene must load without any reported problem, while a scene with bad
 * names must still load and draw, with each mistake listed in Problems.
 */
#include <filesystem>
#include <fstream>

#include "draw_fixture.h"
#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_linear_group.h"
#include "engine/ui/text_label.h"

namespace engine::test {
namespace {

/// An atlas "test" on disk: a red frame and a blue one side by side in one picture.
class LoaderDrawTest : public DrawTest {
protected:
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    LoaderDrawTest()
        : folder(std::filesystem::temp_directory_path() / ("ui_loader_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder / "atlases");
        Image picture;
        picture.width = 16;
        picture.height = 8;
        // Pixels go in row by row, four channels each: every row is eight red pixels and then
        // eight blue ones, matching the two frame rectangles in the JSON.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                for (int c : x < 8 ? kRed : kBlue) picture.pixels.push_back(uint8_t(c));
        std::string error;
        EXPECT_TRUE(SavePng((folder / "atlases/test.png").string(), picture, &error)) << error;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loaders can read it.
        std::ofstream(folder / "atlases/test.json") << R"({"image": "test.png", "width": 16, "height": 8,
            "frames": {"red": {"x": 0, "y": 0, "w": 8, "h": 8}, "blue": {"x": 8, "y": 0, "w": 8, "h": 8}}})";
        resources = std::make_unique<Resources>(std::vector<std::filesystem::path>{folder});
        RegisterUiAssetLoaders(*resources);
    }
    // The engine belongs to the base class and would otherwise outlive resources, because derived
    // members are destroyed first. Resetting it here ends it while the resources still exist; the
    // folder goes last.
    ~LoaderDrawTest() override {
        engine.reset();
        resources.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<Resources> resources;
};

TEST_F(LoaderDrawTest, CanvasFromDataDrawsItsSpritesAndLaysOutItsList) {
    assets["scenes/Menu"] = R"({"nodes": [{"name": "ui", "Canvas": {},
        "CanvasScaler": {"referenceResolution": [512, 512]},
        "children": [
          {"name": "panel", "rect": {"anchor": "bottom-left", "pivot": [0, 0], "size": [256, 256]},
           "Image": {"sprite": "test/red", "type": "sliced"}},
          {"name": "list", "rect": {"anchor": "top-right", "pivot": [1, 1], "size": [100, 10]},
           "VerticalLayoutGroup": {"spacing": 4, "padding": {"top": 6}, "childAlignment": "upper-right"},
           "ContentSizeFitter": {"verticalFit": "preferred"},
           "children": [
             {"name": "a", "rect": {"size": [60, 50]}, "Image": {"sprite": "test/blue"}},
             {"name": "b", "rect": {"size": [80, 50]}, "Image": {"sprite": "test/blue"}}]},
          {"name": "title", "rect": {"anchor": "center", "size": [300, 80]},
           "TextLabel": {"text": "Menu", "alignment": "middle-center", "color": "#FFFF00", "bestFit": true}}]}]})";
    ASSERT_TRUE(engine->Scenes().LoadScene("Menu"));
    Frames(2);  // the scene becomes active at the end of the first frame, is laid out in the second
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Problems::All().empty()) << Problems::All().front();
    Node* ui = engine->Scenes().FindNode("ui");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Find("title")->GetComponent<TextLabel>()->Alignment(), Alignment::MiddleCenter);
    EXPECT_EQ(ui->Find("panel")->GetComponent<UiImage>()->Type(), ImageType::Sliced);

    // The list grew to its two items (6 + 50 + 4 + 50), right-aligned under the top-right corner.
    EXPECT_FLOAT_EQ(ui->Find("list")->Rect()->Size().y, 110);
    // The 512-unit reference on a 256-pixel screen halves every size: the list's 110 units take 55
    // pixels, so the lower item b starts at 256 - 55 = 201.
    glm::vec4 b = ScreenRect(ui->Find("list/b"));
    EXPECT_FLOAT_EQ(b.x + b.z, 256);
    EXPECT_FLOAT_EQ(b.y, 256 - (6 + 50 + 4 + 50) / 2.f);

    Image pixels = DrawFrame();
    EXPECT_TRUE(Near(At(pixels, 20, 20), kRed));     // the panel covers the screen's lower-left quarter
    EXPECT_TRUE(Near(At(pixels, 250, 250), kBlue));  // the first list item, top right
    EXPECT_TRUE(Near(At(pixels, 200, 20), {0, 0, 0, 255}));
}

// A wrong type name, a missing frame and a missing atlas each give their own message, and none of
// them makes LoadScene return false.
TEST_F(LoaderDrawTest, MissingSpritesAndBadNamesAreReported) {
    assets["scenes/Bad"] = R"({"nodes": [{"name": "ui", "Canvas": {}, "children": [
        {"name": "a", "Image": {"sprite": "test/nothing", "type": "stretchy"}},
        {"name": "b", "Image": {"sprite": "nowhere/red"}}]}]})";
    ASSERT_TRUE(engine->Scenes().LoadScene("Bad"));
    Frames();
    DrawFrame();
    // Matches part of a message, so the checks don't depend on the order of the problems or on any
    // text around them.
    auto has = [](const std::string& text) {
        for (auto& p : Problems::All())
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(
        has("scenes/Bad/nodes/0/children/0/Image/type: expected one of: simple, sliced, tiled, filled"));
    EXPECT_TRUE(has("Missing asset test/nothing: the atlas atlases/test has no frame 'nothing'"));
    EXPECT_TRUE(has("Missing asset nowhere/red"));
    // Without its sprite the image still draws, as a plain rectangle.
    EXPECT_EQ(engine->Scenes().FindNode("ui/a")->GetComponent<UiImage>()->GetSprite(), nullptr);
}

}  // namespace
}  // namespace engine::test
