// Cameras map world and screen both ways, perspective or not, turned or not, and give the ray
// under a screen point.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr glm::vec2 kScreen{1080.f, 1920.f};

::testing::AssertionResult Close(glm::vec3 got, glm::vec3 want, float tolerance = 1e-3f) {
    // Each axis is compared by itself and must differ by strictly less than the tolerance, so a
    // tolerance of zero would fail even for equal vectors.
    if (glm::all(glm::epsilonEqual(got, want, tolerance))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << ") want ("
                                         << want.x << ", " << want.y << ", " << want.z << ")";
}

// Builds a camera from a position and angles in degrees. The field of view is set for both kinds,
// while the half height of an orthographic view is left to the test that needs it.
Camera Make(bool perspective, glm::vec3 position, glm::vec3 eulerDegrees) {
    Camera camera;
    camera.SetPerspective(perspective);
    camera.SetFieldOfView(40.f);
    camera.SetPosition(position);
    // Turned about z, then x, then y, as nodes are.
    glm::vec3 r = glm::radians(eulerDegrees);
    // A quaternion product applies its rightmost factor first, so swapping factors changes the
    // view as soon as two angles are nonzero. With {90, 0, 0} the forward axis +z turns to -y.
    camera.SetRotation(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                       glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
    camera.SetAspect(kScreen.x / kScreen.y);
    return camera;
}

// Goes from world to screen and back through the ray, so the two mappings must agree with each
// other for straight and turned cameras of both kinds.
TEST(CameraRayTest, TheRayUnderAProjectedPointPassesThroughIt) {
    struct Case {
        bool perspective;
        glm::vec3 position, euler;
    };
    const Case cameras[] = {{false, {0, 0, -10}, {0, 0, 0}},
                            {true, {0, 0, -10}, {0, 0, 0}},
                            {true, {1, 6, -8}, {35, -20, 0}},
                            {false, {-2, 3, -5}, {10, 40, 5}}};
    const glm::vec3 points[] = {{0, 0, 0}, {1.5f, -2.f, 3.f}, {-3.f, 1.f, 6.f}};
    for (const Case& c : cameras) {
        Camera camera = Make(c.perspective, c.position, c.euler);
        for (glm::vec3 point : points) {
            SCOPED_TRACE(::testing::Message() << (c.perspective ? "perspective " : "orthographic ")
                                              << c.euler.x << "," << c.euler.y << " point " << point.x);
            glm::vec2 screen = camera.WorldToScreen(point, kScreen);
            Ray3 ray = camera.ScreenPointToRay(screen, kScreen);
            EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
            // The projection onto the ray is a distance only because the direction has length 1,
            // checked just before. At(along) is then the spot on the line nearest to the point,
            // and comparing the two measures how far the ray misses.
            float along = glm::dot(point - ray.origin, ray.direction);
            // Needed as well as the comparison below, which would also hold for a point behind the
            // camera on the same line.
            EXPECT_GT(along, 0.f) << "the point lies ahead";
            EXPECT_TRUE(Close(ray.At(along), point, 2e-3f));
            // ScreenToWorld on the point's own plane gives the point back.
            EXPECT_TRUE(Close(camera.ScreenToWorld(screen, kScreen, point.z), point, 2e-3f));
        }
    }
}

TEST(CameraRayTest, RaysFanOutOnlyInPerspectiveAndFollowTheTurn) {
    Camera flat = Make(false, {0, 0, -10}, {0, 0, 0});
    Camera deep = Make(true, {0, 0, -10}, {0, 0, 0});
    Ray3 flatCorner = flat.ScreenPointToRay({0.f, 0.f}, kScreen);
    Ray3 deepCorner = deep.ScreenPointToRay({0.f, 0.f}, kScreen);
    EXPECT_TRUE(Close(flatCorner.direction, {0, 0, 1}));
    // Screen (0, 0) is the lower left corner. With 40 degrees of view and an aspect of 0.5625, the
    // direction before normalising is about (-0.205, -0.364, 1), and about (-0.19, -0.34, 0.92)
    // after.
    EXPECT_LT(deepCorner.direction.x, -0.1f);
    EXPECT_LT(deepCorner.direction.y, -0.1f);
    // The top edge of a 40-degree view is 20 degrees above the middle.
    Ray3 top = deep.ScreenPointToRay({540.f, 1920.f}, kScreen);
    // x = 540 is the middle of the width, so the ray leans in y alone; this also pins the field of
    // view as the vertical one.
    EXPECT_NEAR(glm::degrees(std::atan2(top.direction.y, top.direction.z)), 20.f, 0.01f);

    Camera down = Make(true, {0, 5, 0}, {90, 0, 0});
    // The middle of the screen must look along Forward(), here straight down.
    EXPECT_TRUE(Close(down.ScreenPointToRay(kScreen / 2.f, kScreen).direction, {0, -1, 0}));
    EXPECT_TRUE(Close(down.Forward(), {0, -1, 0}));
}

TEST(CameraRayTest, AnUnturnedOrthographicCameraKeepsTheBoardsView) {
    // The board's camera as it has always been: a plain move, nothing turned or foreshortened.
    Camera board = Make(false, {0, 0, -10}, {0, 0, 0});
    // Half the width is 9.6 x 1080 / 1920 = 5.4, so (5.4, 9.6) is the top right corner and one
    // unit covers 100 pixels.
    board.SetHalfHeight(9.6f);
    // Compared exactly, without a tolerance: an unturned camera may not bring even a rounding
    // error into the view matrix. A camera at z = -10 moves the world by +10.
    EXPECT_EQ(board.View(), glm::translate(glm::mat4(1.f), glm::vec3(0, 0, 10)));
    EXPECT_TRUE(
        Close(glm::vec3(board.WorldToScreen({5.4f, 9.6f, 0.f}, kScreen), 0.f), {1080.f, 1920.f, 0.f}, 0.05f));
    EXPECT_TRUE(
        Close(glm::vec3(board.WorldToScreen({5.4f, 9.6f, 40.f}, kScreen), 0.f), {1080.f, 1920.f, 0.f}, 0.05f))
        << "depth does not move a point";
}

}  // namespace
}  // namespace engine
