// OBJ text becomes a mesh: colours, coordinates, normals given or made flat, and clear errors.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/mesh/obj_mesh.h"

namespace engine {
namespace {

// A unit square in the z = 0 plane, counter-clockwise seen from +z, one red and one green corner.
constexpr const char* kSquare =
    "v 0 0 0 1 0 0\nv 1 0 0 0 1 0\nv 1 1 0 1 1 1\nv 0 1 0 1 1 1\n"
    "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n";

TEST(ObjMeshTest, AQuadBecomesTwoFlatTrianglesFacingTheirWinding) {
    std::string error;
    // The corners name a position and a uv but no normal, so the normal comes from the winding:
    // the edges (1,0,0) and (1,1,0) from corner 1 have the cross product (0,0,1).
    auto mesh = ParseObjMesh(std::string(kSquare) + "f 1/1 2/2 3/3 4/4\n", &error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_EQ(mesh->TriangleCount(), 2u);
    for (const MeshVertex& v : mesh->Vertices()) EXPECT_EQ(v.normal, glm::vec3(0.f, 0.f, 1.f));
    // The same face wound the other way faces the other way.
    auto back = ParseObjMesh(std::string(kSquare) + "f 4 3 2 1\n");
    ASSERT_TRUE(back);
    for (const MeshVertex& v : back->Vertices()) EXPECT_EQ(v.normal, glm::vec3(0.f, 0.f, -1.f));
    EXPECT_EQ(mesh->BoundsMin(), glm::vec3(0.f));
    EXPECT_EQ(mesh->BoundsMax(), glm::vec3(1.f, 1.f, 0.f));
}

TEST(ObjMeshTest, VertexColoursAndCoordinatesFollowTheirCorner) {
    auto mesh = ParseObjMesh(std::string(kSquare) + "f 1/1 2/2 3/3\n");
    ASSERT_TRUE(mesh);
    for (const MeshVertex& v : mesh->Vertices()) {
        // Corner 1 at the origin is red, the other corner on y = 0 is green and (1,1) is white;
        // the alpha, which the text does not give, comes out as 1.
        glm::vec4 want = v.position == glm::vec3(0.f) ? glm::vec4(1, 0, 0, 1)
                         : v.position.y == 0.f        ? glm::vec4(0, 1, 0, 1)
                                                      : glm::vec4(1.f);
        EXPECT_EQ(v.colour, want) << v.position.x << "," << v.position.y;
        EXPECT_EQ(v.uv, glm::vec2(v.position)) << "this square's uvs match its corners";
    }
    // Without colours on the "v" lines every vertex is white.
    auto plain = ParseObjMesh("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    ASSERT_TRUE(plain);
    for (const MeshVertex& v : plain->Vertices()) EXPECT_EQ(v.colour, glm::vec4(1.f));
}

TEST(ObjMeshTest, GivenNormalsAreKeptAndSharedCornersShareAVertex) {
    // 1//1 names position and normal and leaves the uv out. The normal (0,2,2) is not of unit
    // length, and the mesh has to hold it normalised, about (0, 0.707, 0.707).
    auto mesh = ParseObjMesh(std::string(kSquare) + "vn 0 2 2\nf 1//1 2//1 3//1\nf 1//1 3//1 4//1\n");
    ASSERT_TRUE(mesh);
    // Six corners, but only four different pairs of position and normal.
    EXPECT_EQ(mesh->Vertices().size(), 4u) << "corners 1 and 3 are used twice";
    EXPECT_EQ(mesh->Indices().size(), 6u);
    for (const MeshVertex& v : mesh->Vertices())
        EXPECT_NEAR(glm::distance(v.normal, glm::normalize(glm::vec3(0, 1, 1))), 0.f, 1e-6f);
}

TEST(ObjMeshTest, TextWithoutFacesOrWithBadCornersIsRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* why;
    };
    // The second text has two vertices and a corner that asks for number 7.
    for (auto [text, why] : {Case{"v 0 0 0\nv 1 0 0\nv 0 1 0\n", "no faces"},
                             Case{"v 0 0 0\nv 1 0 0\nf 1 2 7\n", "vertex"}, Case{"", "no faces"}}) {
        // A fresh string for each case, so a message left by the one before cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(ParseObjMesh(text, &error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(LoadObjMesh("/nonexistent/box.obj", &error));
    EXPECT_NE(error.find("/nonexistent/box.obj"), std::string::npos);
}

TEST(ObjMeshTest, MeshesRefuseIndicesPastTheirVertices) {
    std::string error;
    // Two vertices allow the indices 0 and 1, so 2 is the first one out of range.
    EXPECT_FALSE(Mesh::Create({MeshVertex{}, MeshVertex{}}, {0, 1, 2}, &error));
    EXPECT_NE(error.find("index 2"), std::string::npos) << error;
    // Two indices are in range but make no whole triangle. Three equal ones do, and a triangle
    // without area is accepted.
    EXPECT_FALSE(Mesh::Create({MeshVertex{}}, {0, 0}, &error));
    EXPECT_TRUE(Mesh::Create({MeshVertex{}}, {0, 0, 0}, &error));
}

}  // namespace
}  // namespace engine
