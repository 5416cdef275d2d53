// Lit, textured meshes drawn by a perspective camera: depth, light, occlusion and pictures, read
// back from the pixels.
#include <fmt/format.h>

#include "engine/mesh/mesh_renderer.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scene.h"
#include "mesh_fixture.h"

namespace engine::test {
namespace {

class MeshRenderTest : public MeshSceneTest {
protected:
    /// A scene with a perspective camera at z -10 looking along +z, and the nodes given.
    Image Draw(const std::string& nodes, const std::string& camera = R"("pos": [0, 0, -10])") {
        // The doubled braces are how fmt::format writes single ones; the text passed in as camera
        // and nodes is not scanned again, so it uses plain braces. camera lands among the camera
        // node's own fields, and nodes follows a comma in the list, so it has to hold at least one
        // node object.
        LoadScene(fmt::format(R"({{"nodes": [
            {{"name": "cam", "tag": "MainCamera", {},
              "SceneCamera": {{"perspective": true, "fieldOfView": 30, "clearColour": "#000000"}}}},
            {}]}})",
                              camera, nodes));
        return DrawFrame();
    }
    static std::string Cube(const std::string& name, float z, float size, const std::string& extra) {
        // extra is spliced in straight after the mesh name, so it is either empty or starts with
        // its own comma, as in , "colour": "#FF0000".
        return fmt::format(R"({{"name": "{}", "pos": [0, 0, {}], "scale": [{}, {}, {}],
                               "MeshRenderer": {{"mesh": "models/cube"{}}}}})",
                           name, z, size, size, size, extra);
    }
    static std::string Sun(glm::vec3 rot, const char* ambient = "#404040") {
        return fmt::format(R"({{"name": "sun", "rot": [{}, {}, {}],
            "DirectionalLight": {{"colour": "#FFFFFF", "intensity": 1, "ambientColour": "{}"}}}})",
                           rot.x, rot.y, rot.z, ambient);
    }
    // The default camera looks straight at the origin, so a box placed on the z axis covers this
    // pixel.
    static constexpr int kCx = kWidth / 2, kCy = kHeight / 2;
};

TEST_F(MeshRenderTest, ANearBoxHidesAFarOneWhicheverIsDrawnFirst) {
    const std::string nearBox = Cube("near", 0.f, 2.f, R"(, "colour": "#FF0000")");
    // Four times the size at twice the distance from the camera (20 against 10), the far box looks
    // about twice as large, so blue shows around the red one.
    const std::string farBox = Cube("far", 10.f, 8.f, R"(, "colour": "#0000FF")");
    // Both node orders have to give the same picture, which holds only if depth, not drawing
    // order, decides what is in front.
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near box first" : "far box first");
        Image image = Draw(nearFirst ? nearBox + "," + farBox : farBox + "," + nearBox);
        Rgba centre = Pixel(image, kCx, kCy), beside = Pixel(image, kCx, kCy - 60);
        EXPECT_GT(centre[0], 200);
        EXPECT_LT(centre[2], 30);
        EXPECT_GT(beside[2], 200);
        EXPECT_LT(beside[0], 30);
        EXPECT_EQ(Pixel(image, 2, 2), kBlack) << "the clear colour around both";
        EXPECT_EQ(render->DrawCalls(), 2) << "one draw a renderer";
    }
}

TEST_F(MeshRenderTest, AFaceTurnedToTheLightIsBrighterThanOneTurnedAway) {
    // The light travels along the sun's forward; the camera sees the cube's face toward -z.
    struct Case {
        float yaw;
        const char* what;
    };
    // Starting at -1 makes the first bound 59, so even the face lit from behind has to be brighter
    // than that.
    int previous = -1;
    // Listed from darkest to brightest, because each step has to beat the last by more than 60. At
    // yaw 180 the light travels toward -z and misses the visible face; at 60 it strikes at an
    // angle whose cosine is 0.5; at 0 it runs straight into the face.
    for (auto [yaw, what] : {Case{180.f, "from behind"}, Case{60.f, "from the side"}, Case{0.f, "head on"}}) {
        Image image = Draw(Sun({0.f, yaw, 0.f}) + "," + Cube("box", 0.f, 2.f, ""));
        int brightness = Brightness(Pixel(image, kCx, kCy));
        EXPECT_GT(brightness, previous + 60) << what;
        previous = brightness;
    }
    // Only the ambient light reaches a face turned away, and it is not black.
    Image away = Draw(Sun({0.f, 180.f, 0.f}) + "," + Cube("box", 0.f, 2.f, ""));
    EXPECT_GT(Brightness(Pixel(away, kCx, kCy)), 3 * 40);

    // A turned cube under a sun from the top left: three faces, three clearly different shades,
    // also on the screenshot path.
    LoadScene(R"({"nodes": [
        {"name": "cam", "tag": "MainCamera", "pos": [0, 0, -10],
         "SceneCamera": {"perspective": true, "fieldOfView": 30, "clearColour": "#000000"}},
        {"name": "sun", "rot": [40, 30, 0],
         "DirectionalLight": {"colour": "#FFF0D8", "intensity": 1, "ambientColour": "#6A5A58"}},
        {"name": "box", "rot": [25, 40, 0], "scale": [2.5, 2.5, 2.5],
         "MeshRenderer": {"mesh": "models/cube", "colour": "#F2A65A"}}]})");
    std::string path = (folder_ / "turned.png").string(), error;
    ASSERT_TRUE(SaveScreenshot(*render, path, &error)) << error;
    // The path is fixed, so a copy from an earlier run may be there, and without
    // overwrite_existing copy_file would throw.
    std::filesystem::copy_file(path, "/tmp/h1_mesh_turned.png",
                               std::filesystem::copy_options::overwrite_existing);
    Image shot = renderer_->ReadPixels();
    int top = Brightness(Pixel(shot, kCx, kCy - 30)), left = Brightness(Pixel(shot, kCx - 18, kCy + 10)),
        right = Brightness(Pixel(shot, kCx + 18, kCy + 10));
    // The three differences add up to twice the gap between brightest and darkest: 300, 270 and
    // 250 give 30 + 20 + 50 = 100. A sum above 90 thus means a gap of more than 45.
    EXPECT_GT(std::abs(top - left) + std::abs(left - right) + std::abs(top - right), 90)
        << top << " " << left << " " << right;
}

TEST_F(MeshRenderTest, AnOcclusionMapDarkensAndAWhiteOneChangesNothing) {
    WritePicture("ao_grey", 4, 4, [](int, int) { return Rgba{100, 100, 100, 255}; });
    WritePicture("ao_white", 4, 4, [](int, int) { return kWhite; });
    // An empty name leaves the occlusionMap field out altogether, which gives the reference
    // picture.
    auto brightness = [&](const std::string& map) {
        std::string extra = map.empty() ? "" : fmt::format(R"(, "occlusionMap": "textures/{}")", map);
        Image image = Draw(Sun({20.f, 30.f, 0.f}, "#808080") + "," + Cube("box", 0.f, 2.f, extra));
        return Brightness(Pixel(image, kCx, kCy));
    };
    int plain = brightness("");
    EXPECT_NEAR(brightness("ao_white"), plain, 3);
    EXPECT_LT(brightness("ao_grey"), plain - 60);
}

TEST_F(MeshRenderTest, TheMainTextureShowsUprightOnTheFace) {
    // Row 0 is the picture's top. Yellow and magenta both contain red, so the checks below use
    // green and blue to tell them apart; a flipped texture would swap them.
    WritePicture("updown", 8, 8, [](int, int y) { return y < 4 ? kYellow : kMagenta; });
    Image image = Draw(Cube("box", 0.f, 2.f, R"(, "mainTexture": "textures/updown")"));
    Rgba top = Pixel(image, kCx, kCy - 20), bottom = Pixel(image, kCx, kCy + 20);
    EXPECT_GT(top[1], 200) << "yellow above";
    EXPECT_LT(top[2], 40);
    EXPECT_GT(bottom[2], 200) << "magenta below";
    EXPECT_LT(bottom[1], 40);

    // Code may give the renderer's own material another picture.
    auto* box = engine->Scenes().FindNode("box")->GetComponent<MeshRenderer>();
    // Taken up by the next DrawFrame without loading the scene again. Blue is the channel that
    // proves it, since this spot was yellow before.
    box->GetMaterial()->SetMainTexture(renderer_->WhiteTexture());
    Rgba white = Pixel(DrawFrame(), kCx, kCy - 20);
    EXPECT_GT(white[2], 200);
    EXPECT_GT(white[1], 200);
}

TEST_F(MeshRenderTest, SpritesOfTheSameCameraLieOverItsMeshes) {
    // The sprite is farther than the cube, yet drawn after it without depth.
    Image image = Draw(Cube("box", 0.f, 2.f, R"(, "colour": "#FF0000")") +
                       R"(, {"name": "s", "pos": [0, 0, 5], "SpriteRenderer": {"sprite": "t/blue"}})");
    EXPECT_EQ(Pixel(image, kCx, kCy), kBlue);
}

TEST_F(MeshRenderTest, ATurnedCameraSeesWhatItLooksAt) {
    // Above and behind, pitched down 45 degrees toward the origin.
    Image image = Draw(Cube("box", 0.f, 2.f, R"(, "colour": "#00FF00")"),
                       R"("pos": [0, 7.0710678, -7.0710678], "rot": [45, 0, 0])");
    // The camera is again 10 from the origin, since 7.07 squared twice adds up to 100, and its
    // pitch points it at the box, which therefore covers the centre.
    Rgba centre = Pixel(image, kCx, kCy);
    EXPECT_GT(centre[1], 150);
    EXPECT_LT(centre[0], 30);
    EXPECT_EQ(Pixel(image, kCx, 4), kBlack);
}

TEST_F(MeshRenderTest, AnUnknownMeshIsReportedAndDrawsNothing) {
    // Drops what earlier tests reported, so that only this scene can supply the message.
    Problems::Clear();
    Image image = Draw(Cube("box", 0.f, 2.f, "") + "," +
                       R"({"name": "ghost", "MeshRenderer": {"mesh": "models/none"}})");
    EXPECT_NE(Pixel(image, kCx, kCy), kBlack);
    bool reported = false;
    for (const std::string& problem : Problems::All())
        reported |= problem.find("models/none") != std::string::npos;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace engine::test
