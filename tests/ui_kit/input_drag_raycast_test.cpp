// Dragging an icon over 3D colliders: receivers hear hits when their tag is emitted, leave the
// hover a while after the last hit, and the icon always snaps home.
#include <gtest/gtest.h>

#include "engine/physics3d/colliders3d.h"
#include "engine/physics3d/physics3d_registration.h"
#include "engine/render/render_registration.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/pointer_event.h"
#include "ui_kit/input/drag_raycast.h"
#include "ui_kit/input/input_registration.h"
#include "ui_kit/input/input_utility.h"

namespace {

using namespace Kluv::DragRaycast;

class DragRaycastTest : public engine::SceneTest {
protected:
    // The component types are registered before the scene is loaded, because the scene text names
    // them as keys. The three pointers taken afterwards belong to the loaded scene and are only
    // borrowed here.
    void SetUp() override {
        engine::RegisterRenderComponents();
        engine::RegisterPhysics3DComponents();
        RegisterUiKitInputComponents();
        // A perspective camera looking along +z at two boxes left and right of the middle.
        assets["scenes/Test"] = R"({"nodes": [
            {"name": "cam", "tag": "MainCamera", "pos": [0, 0, -10], "SceneCamera": {"perspective": true}},
            {"name": "any", "pos": [-2, 0, 0], "BoxCollider3D": {"size": [2, 2, 2]}, "DragRaycastReceiver": {}},
            {"name": "fruit", "pos": [2, 0, 0], "BoxCollider3D": {"size": [2, 2, 2]},
             "DragRaycastReceiver": {"receiveTag": "fruit"}},
            {"name": "slot", "pos": [100, 100, 0], "UIDragRaycast": {"offset": [0, 0]}}]})";
        ASSERT_TRUE(engine->Scenes().LoadScene("Test"));
        Frames();
        drag = engine->Scenes().FindNode("slot")->GetComponent<UIDragRaycast>();
        any = engine->Scenes().FindNode("any")->GetComponent<DragRaycastReceiver>();
        fruit = engine->Scenes().FindNode("fruit")->GetComponent<DragRaycastReceiver>();
    }
    /// A drag event at the screen point over a world point on the z = 0 plane.
    engine::PointerEvent Over(glm::vec3 world) {
        // The main camera turns the world point into screen coordinates, so a scene with that
        // camera must be loaded first. Both boxes are centred on z = 0 and 2 units deep, so a ray
        // through the centre point meets the box's near face before it reaches the plane.
        engine::PointerEvent event;
        event.position = engine::SceneCamera::Main()->WorldToScreen(world);
        return event;
    }

    UIDragRaycast* drag = nullptr;
    DragRaycastReceiver* any = nullptr;
    DragRaycastReceiver* fruit = nullptr;
};

TEST_F(DragRaycastTest, OnlyReceiversWhoseTagIsEmittedHearTheDrag) {
    struct Case {
        std::vector<std::string> tags;
        glm::vec3 over;
        bool anyHit, fruitHit;
    };
    // A receiver without a receiveTag hears the drag whatever is emitted. The one with a tag needs
    // it somewhere in emitTags, not necessarily first. In the last case its tag is emitted but the
    // ray goes through the other box, so it stays silent.
    const Case cases[] = {{{}, {-2, 0, 0}, true, false},
                          {{}, {2, 0, 0}, false, false},
                          {{"fruit"}, {2, 0, 0}, false, true},
                          {{"cup", "fruit"}, {-2, 0, 0}, true, false}};
    for (const Case& c : cases) {
        // The cases share one pair of receivers, and ending a drag hits once more. Twenty frames
        // are 0.33 s, longer than a hover is kept, so each case starts with both flags false.
        Frames(20);  // every earlier hover has run out
        drag->emitTags = c.tags;
        auto event = Over(c.over);
        drag->OnBeginDrag(event);
        drag->OnDrag(event);
        // The hit is delivered by the frame update, so the flags are read only after one frame has
        // run.
        Frames();
        EXPECT_EQ(any->isRaycastHit, c.anyHit) << c.over.x << " tags " << c.tags.size();
        EXPECT_EQ(fruit->isRaycastHit, c.fruitHit) << c.over.x << " tags " << c.tags.size();
        drag->OnEndDrag(event);
    }
}

TEST_F(DragRaycastTest, EndingADragHitsOnceMoreThenExitsAfterTheKeepTimeAndTheIconGoesHome) {
    int hits = 0, exits = 0;
    any->onRaycastHit.AddListener([&] { ++hits; });
    any->onRaycastExit.AddListener([&] { ++exits; });
    auto event = Over({-2, 0, 0});
    drag->OnBeginDrag(event);
    drag->OnDrag(event);
    // Only one OnDrag was sent, yet three hits are counted: the component repeats the cast in each
    // frame from the last position it was given.
    Frames(3);
    EXPECT_EQ(hits, 3) << "one hit a frame while dragging";
    // No frame runs before the count is read, so the fourth hit comes from OnEndDrag itself. It
    // also starts the keep time afresh.
    drag->OnEndDrag(event);
    EXPECT_EQ(hits, 4);
    EXPECT_EQ(drag->mIcon->LocalPosition(), glm::vec3(0.f));
    Frames(4);  // 0.067 s: still hovered
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(any->isRaycastHit);
    // Eight frames after the release are 0.133 s, so the exit has to fall between 0.067 s and that
    // moment.
    Frames(4);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(any->isRaycastHit);
    Frames(10);
    EXPECT_EQ(exits, 1) << "the exit is raised once";
}

TEST_F(DragRaycastTest, AlwaysOnUIAnswersWithoutLooking) {
    // This flag is static and outlives the test, so it must be false again at the end, or later
    // tests in the same process would see UI under every pointer.
    KluvUtils::InputUtility::IsAlwaysOnUI = true;
    EXPECT_TRUE(KluvUtils::InputUtility::CheckMouseOnUI());
    KluvUtils::InputUtility::IsAlwaysOnUI = false;
    EXPECT_FALSE(KluvUtils::InputUtility::CheckMouseOnUI()) << "no UI in this scene";
}

}  // namespace
