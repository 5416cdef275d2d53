#pragma once
// A drawing engine (the scene render fixture) that also knows meshes: OBJ files and pictures are
// written to the fixture's folder and named by resource path, as the game's data names them.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <glm/geometric.hpp>
#include <string>

#include "engine/mesh/mesh_registration.h"
#include "engine/render/scene_render_fixture.h"

namespace engine::test {

class MeshSceneTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        RegisterMeshComponents();
        RegisterMeshLoaders(*resources);
        std::filesystem::create_directories(folder_ / "models");
        std::filesystem::create_directories(folder_ / "textures");
        std::ofstream(folder_ / "models" / "cube.obj") << CubeObj();
    }

    /// A cube of side 1 around the origin, white, with no normals (so it is shaded flat). Faces
    /// turn counter-clockwise seen from outside; each face shows the whole picture, upright on
    /// the four sides (u along x or z, v up along y).
    static std::string CubeObj() {
        std::string text = "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n";
        auto corner = [](int i) {
            return glm::vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        };
        for (int i = 0; i < 8; ++i)
            text += fmt::format("v {} {} {} 1 1 1\n", corner(i).x, corner(i).y, corner(i).z);
        const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 4, 6, 2},
                                 {1, 5, 7, 3}, {2, 3, 7, 6}, {0, 1, 5, 4}};
        for (const auto& f : faces) {
            std::array<int, 4> order{f[0], f[1], f[2], f[3]};
            glm::vec3 a = corner(order[0]), b = corner(order[1]), c = corner(order[2]);
            if (glm::dot(glm::cross(b - a, c - a), a + c) < 0.f) std::reverse(order.begin(), order.end());
            text += "f";
            for (int i : order) {
                glm::vec3 p = corner(i) + 0.5f;
                glm::vec2 uv = std::abs(glm::cross(b - a, c - a).y) > 0.5f   ? glm::vec2(p.x, p.z)
                               : std::abs(glm::cross(b - a, c - a).x) > 0.5f ? glm::vec2(p.z, p.y)
                                                                             : glm::vec2(p.x, p.y);
                int vt = uv.y < 0.5f ? (uv.x < 0.5f ? 1 : 2) : (uv.x < 0.5f ? 4 : 3);
                text += fmt::format(" {}/{}", i + 1, vt);
            }
            text += "\n";
        }
        return text;
    }

    /// A picture of `width` x `height` at textures/<name>.png, each pixel given by `paint(x, y)`
    /// with y from the top.
    template <class Paint>
    void WritePicture(const std::string& name, int width, int height, Paint paint) {
        Image image{width, height, std::vector<uint8_t>(size_t(width * height * 4), 255)};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Rgba c = paint(x, y);
                for (int k = 0; k < 4; ++k)
                    image.pixels[size_t((y * width + x) * 4 + k)] = uint8_t(c[size_t(k)]);
            }
        std::string error;
        ASSERT_TRUE(SavePng((folder_ / "textures" / (name + ".png")).string(), image, &error)) << error;
    }

    static int Brightness(Rgba c) { return c[0] + c[1] + c[2]; }
};

}  // namespace engine::test
