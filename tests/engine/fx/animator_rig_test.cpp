// An animator moves and turns a 3D camera rig: 3D local positions and Euler-angle tracks, as the
// house view's camera walks in through the door.
#include <glm/gtc/epsilon.hpp>

#include "engine/fx/animator.h"
#include "fx_fixture.h"

namespace engine::test {
namespace {

constexpr const char* kRig = R"({
  "default": "enter",
  "states": {
    "enter": {"length": 2, "tracks": [
      {"property": "localPosition", "keys": [[0, [0, 1.6, -14]], [2, [0, 3, -7]]]},
      {"path": "pivot", "property": "eulerAngles", "keys": [[0, [5, 180, 0]], [2, [25, 210, 0]]]}]},
    "idle": {"loop": true, "length": 1}
  }
})";

TEST_F(FxTest, ARigTrackMovesIn3DAndTurnsAboutEveryAxis) {
    WriteFile("animators/rig.json", kRig);
    Node* rig = Node::Create("rig");
    rig->SetActive(false);
    Node* pivot = Node::Create("pivot", rig);
    rig->AddComponent<Animator>()->controller = "animators/rig";
    rig->SetActive(true);
    struct Check {
        int frames;  // of 0.1 s from the start
        float k;     // share of the way
    };
    int done = 0;
    for (auto [frames, k] : {Check{0, 0.f}, Check{5, 0.25f}, Check{10, 0.5f}, Check{25, 1.f}}) {
        Run(0.1, frames - done);
        done = frames;
        glm::vec3 position = rig->LocalPosition();
        EXPECT_TRUE(glm::all(glm::epsilonEqual(position, glm::vec3(0, 1.6f + 1.4f * k, -14 + 7 * k), 1e-3f)))
            << k << ": " << position.y << " " << position.z;
        // The turn is the one the interpolated angles give, so a point ahead lands where they say.
        glm::vec3 want(5 + 20 * k, 180 + 30 * k, 0);
        Node probe("probe");
        probe.SetLocalEulerAngles(want);
        glm::vec3 ahead = pivot->LocalRotation() * glm::vec3(0, 0, 1);
        glm::vec3 wanted = probe.LocalRotation() * glm::vec3(0, 0, 1);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(ahead, wanted, 1e-3f))) << k;
    }
}

}  // namespace
}  // namespace engine::test
