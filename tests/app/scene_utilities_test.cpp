// The scene utilities driven through the real input system: the orbit rig, drag-to-turn, the
// frame-rate overlay, the shake detector and the list assets.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/camera_surround.h"
#include "app/drag_rotate_node.h"
#include "app/fps_watcher.h"
#include "app/input_phone_vibrate.h"
#include "app/list_assets.h"
#include "app/scene_utility_registration.h"
#include "engine/platform/system.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/input_test_fixture.h"
#include "ui_kit/input/input_utility.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::InputType;
using engine::Node;

// Length of one frame at 60 a second. Expectations that depend on time multiply a rate by it, so
// one wheel step is checked as 14 * kDt, about 0.233.
constexpr float kDt = 1.f / 60;

/// The angle in (-180, 180], so that 350 and -10 compare equal.
float Signed(float degrees) {
    // fmod keeps the sign of its input and leaves a value strictly between -360 and 360, so a
    // single turn added or taken off is enough: 350 becomes -10 and -190 becomes 170.
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped > 180.f) wrapped -= 360.f;
    // The lower bound is open, so -180 itself becomes 180 and a half turn has one spelling only.
    if (wrapped <= -180.f) wrapped += 360.f;
    return wrapped;
}

class SceneUtilitiesTest : public engine::InputTest {
protected:
    SceneUtilitiesTest() { RegisterAppSceneUtilityComponents(); }

    // The steps travel in the y half of the wheel vector. The frame run afterwards lets the rig
    // read the event, so each call stands for one frame of scrolling.
    void Wheel(float steps) {
        InputEvent wheel;
        wheel.type = InputType::Wheel;
        wheel.wheel = {0, steps};
        Input().Inject(wheel);
        Frames();
    }
    // Sends the press without a release. The reset test relies on the rig acting in the frame of
    // the press alone: a state set afterwards must survive the next frame.
    void MiddleButton() {
        InputEvent press;
        press.type = InputType::ButtonDown;
        press.button = engine::MouseButton::Middle;
        Input().Inject(press);
        Frames();
    }
    /// A pointer move without a press, as a mouse hovering.
    void Hover(glm::vec2 p) { Send(InputType::PointerMove, p, false), Frames(); }

    /// A rig whose angles are left alone (input is what is under test), with a camera below it.
    CameraSurround* Rig(float fieldOfView = 40.f) {
        // The camera already hangs below the node, with its field of view set, when the rig
        // component is added. The zoom expectations start from that field of view.
        Node* rig = Node::Create("Rig");
        auto* camera = Node::Create("cam", rig)->AddComponent<engine::SceneCamera>();
        camera->SetPerspective(true);
        camera->SetFieldOfView(fieldOfView);
        return rig->AddComponent<CameraSurround>();
    }
};

// Sideways pixels change the yaw in y and vertical pixels the pitch in x with the sign reversed,
// both at 0.2 degrees a pixel. The step is capped first and the limits come after it: 100 pixels
// ask for 20 degrees and give 15, and 175 + 10 = 185 is written as -175.
TEST_F(SceneUtilitiesTest, RigDragTurnsTheTargetAtMostFifteenDegreesAFrameWithinItsLimits) {
    struct Case {
        glm::vec2 move;     // pixels in one frame
        glm::vec2 startXY;  // target x (pitch) and y (yaw) before
        glm::vec2 wantXY;
    };
    const Case cases[] = {
        {{100, 0}, {0, 0}, {0, 15}},  // 20 degrees asked, 15 given
        {{50, 0}, {0, 0}, {0, 10}},   // 0.2 a pixel
        {{-100, 0}, {0, 0}, {0, -15}},
        {{50, 0}, {0, 175}, {0, -175}},  // past a half turn: brought back by one turn
        {{-50, 0}, {0, -175}, {0, 175}},
        {{0, -20}, {0, 0}, {4, 0}},      // down tilts up, within the top limit
        {{0, -100}, {0, 0}, {7.3f, 0}},  // 15 asked, the top limit 7.3 holds
        {{0, 20}, {3, 0}, {0, 0}},       // up: the bottom limit 0 holds
    };
    for (const Case& c : cases) {
        CameraSurround* rig = Rig();
        rig->targetEulerAngles = {c.startXY, 0};
        glm::vec2 from{500, 800};
        Down(from);
        // The whole distance goes in one move, so the cap on a single frame applies to all of it.
        // Split over several frames, 100 pixels could turn the full 20 degrees.
        Move(from + c.move);
        EXPECT_NEAR(rig->targetEulerAngles.x, c.wantXY.x, 1e-4f) << c.move.x << "," << c.move.y;
        EXPECT_NEAR(rig->targetEulerAngles.y, c.wantXY.y, 1e-4f) << c.move.x << "," << c.move.y;
        Up(from + c.move);
        // Each case builds its own rig. One left alive would go on reading the pointer during the
        // next case.
        engine::DestroyImmediate(rig->GetNode());
    }
}

TEST_F(SceneUtilitiesTest, RigDragStartsAfreshAfterEachReleaseAndObeysItsSwitches) {
    CameraSurround* rig = Rig();
    Down({100, 800});
    Move({110, 800});
    Up({110, 800});
    // 10 pixels at 0.2 make 2 degrees. This is an assertion that stops the test because the later
    // sums start from this value.
    ASSERT_NEAR(rig->targetEulerAngles.y, 2.f, 1e-4f);
    // The release puts the marker for "no position" back, which leaves the next press nothing to
    // subtract from.
    EXPECT_EQ(rig->lastMousePos, rig->noneMousePos);
    // A new press far away is no jump: only the moves after it count.
    Down({900, 800});
    // Measured from the old position at 110, this press would be a move of 790 pixels and would
    // turn the rig by the full 15 degrees.
    EXPECT_NEAR(rig->targetEulerAngles.y, 2.f, 1e-4f);
    Move({905, 800});
    EXPECT_NEAR(rig->targetEulerAngles.y, 3.f, 1e-4f);
    Up({905, 800});

    // Each switch is tried alone, with the other one on, so a drag that is ignored can be put down
    // to that switch. The yaw stays at 3 throughout.
    rig->enableDragH = false;
    DragPointer({100, 800}, {200, 800});
    EXPECT_NEAR(rig->targetEulerAngles.y, 3.f, 1e-4f);
    rig->enableDragH = true;
    rig->enableInput = false;
    DragPointer({100, 800}, {200, 800});
    EXPECT_NEAR(rig->targetEulerAngles.y, 3.f, 1e-4f);
    // Over the UI, a rig that yields to it stays put; one that does not still turns.
    rig->enableInput = true;
    rig->isUIBlock = true;
    Box("panel", nullptr, {150, 800}, {400, 200}, 1);
    DragPointer({100, 800}, {200, 800});
    EXPECT_NEAR(rig->targetEulerAngles.y, 3.f, 1e-4f);
    // The panel is still there, so only the flag has changed. 10 pixels add 2 degrees to the 3
    // from before.
    rig->isUIBlock = false;
    DragPointer({100, 800}, {110, 800}, 1);
    EXPECT_NEAR(rig->targetEulerAngles.y, 5.f, 1e-4f);
}

TEST_F(SceneUtilitiesTest, WheelKeepsTheScalerWithinZeroToTwoAndTheMiddleButtonRestoresIt) {
    CameraSurround* rig = Rig();
    Wheel(1);
    EXPECT_NEAR(rig->cameraScaler, 1.f + 14.f * kDt, 1e-5f);
    // Far more scrolling than the range can hold, in both directions, so the results 2 and 0 come
    // from the limits and not from the sum of the steps.
    for (int i = 0; i < 20; ++i) Wheel(3);
    EXPECT_FLOAT_EQ(rig->cameraScaler, 2.f);
    for (int i = 0; i < 40; ++i) Wheel(-3);
    EXPECT_FLOAT_EQ(rig->cameraScaler, 0.f);
    // The scaler rests at its lower limit here, so the wheel is turned upward. A downward turn
    // would leave 0 whether or not the switch worked.
    rig->enableScroll = false;
    Wheel(3);
    EXPECT_FLOAT_EQ(rig->cameraScaler, 0.f);

    rig->targetEulerAngles = {5, 90, 0};
    // Scrolling is still switched off at this point, so the reset does not depend on enableScroll.
    // It brings back both the scaler and the target angles.
    MiddleButton();
    EXPECT_FLOAT_EQ(rig->cameraScaler, 1.f);
    EXPECT_EQ(rig->targetEulerAngles, glm::vec3(0));
    rig->SetCameraState({3, -40, 0}, 1.5f);
    Frames();  // no button this frame: the state stands
    EXPECT_EQ(rig->targetEulerAngles, glm::vec3(3, -40, 0));
    EXPECT_FLOAT_EQ(rig->cameraScaler, 1.5f);
}

TEST_F(SceneUtilitiesTest, RigEasesTowardItsTargetByTheShorterWayAndZoomsItsCamera) {
    struct Case {
        float from, to, fraction, want;
    };
    // The turn goes along the shorter arc, whatever multiple of 360 the inputs carry. From -90 to
    // 540, which is the same heading as 180, the short way is -90 degrees; a quarter of it is
    // -22.5 and gives -112.5. Both sides pass through Signed because the result may be a full turn
    // away from the expected number.
    for (auto [from, to, fraction, want] : {Case{350, 10, 0.5f, 0},
                                            {10, 350, 0.5f, 0},
                                            {170, -170, 0.5f, 180},
                                            {0, 90, 1, 90},
                                            {-90, 540, 0.25f, -112.5f}})
        EXPECT_NEAR(Signed(CameraSurround::LerpAngle(from, to, fraction)), Signed(want), 1e-3f)
            << from << " to " << to;

    CameraSurround* rig = Rig(40.f);
    Node* node = rig->GetNode();
    node->SetLocalEulerAngles({0, 350, 0});
    rig->targetEulerAngles = {6, 10, 0};
    rig->cameraScaler = 2.f;
    Frames();
    // Share of the remaining way covered in one frame: 8 / 60, about 0.133. It serves the angles
    // and the zoom alike.
    float step = 8.f * kDt;
    glm::vec3 angles = node->LocalEulerAngles();
    // The yaw has 20 degrees to go from -10 and covers about 2.67 of them in the first frame,
    // which leaves it near -7.33.
    EXPECT_NEAR(Signed(angles.y), -10.f + 20.f * step, 1e-3f);  // through 0, not back round
    EXPECT_NEAR(angles.x, 6.f * step, 1e-3f);
    // The scaler multiplies the starting field of view, so 2 makes 80 the goal. The first frame
    // moves 40 * 0.133 of the way, to about 45.3.
    EXPECT_NEAR(rig->mCamera->FieldOfView(), 40.f + 40.f * step, 1e-3f);
    // Each frame leaves about 0.867 of the gap. After 120 of them next to nothing is left, so the
    // goals themselves can be compared.
    Frames(120);
    EXPECT_NEAR(Signed(node->LocalEulerAngles().y), 10.f, 1e-2f);
    EXPECT_NEAR(rig->mCamera->FieldOfView(), 80.f, 1e-2f);
    // The orthographic size follows the scaler too, even though this camera is in perspective.
    EXPECT_NEAR(rig->mCamera->OrthographicSize(), 9.6f * 2.f, 1e-2f);
}

TEST_F(SceneUtilitiesTest, ClampAngleTakesOneTurnOffThenClamps) {
    struct Case {
        float angle, min, max, want;
    };
    // The first three rows have limits too wide to matter and show the turn alone; the last three
    // need no turn and show the clamp alone. The order counts: 370 becomes 10 before it meets the
    // limits.
    for (auto [angle, min, max, want] : {Case{370, -400, 400, 10},
                                         {-370, -400, 400, -10},
                                         {720, -1000, 1000, 360},  // one turn only
                                         {100, -20, 80, 80},
                                         {-30, -20, 80, -20},
                                         {45, -20, 80, 45}})
        EXPECT_FLOAT_EQ(DragRotateNode::ClampAngle(angle, min, max), want) << angle;
}

TEST_F(SceneUtilitiesTest, DragTurnsTheNodeFromItsOwnAnglesWithinThePitchLimits) {
    Node* house = Node::Create("House");
    house->SetEulerAngles({10, 30, 0});
    auto* drag = house->AddComponent<DragRotateNode>();
    // The angles at the start differ from each other and from zero, so a drag that worked too
    // early, or yaw and pitch mixed up, would show.
    DragPointer({300, 800}, {500, 800});
    EXPECT_NEAR(house->EulerAngles().y, 30.f, 1e-3f);  // off until switched on

    drag->SetDraggable(true);
    // The names follow the pointer axes and not the axes of rotation: x holds the yaw, which is
    // the node's y angle, and y holds the pitch, the node's x angle. Switching the drag on reads
    // both from the node.
    EXPECT_NEAR(drag->x, 30.f, 1e-3f);
    EXPECT_NEAR(drag->y, 10.f, 1e-3f);
    glm::vec2 move{20, 10};  // two and one mouse-axis units
    Down({300, 800});
    Move(glm::vec2(300, 800) + move);
    float axisX = move.x / DragRotateNode::kPixelsPerAxisUnit,
          axisY = move.y / DragRotateNode::kPixelsPerAxisUnit;
    // Distance scales the yaw but not the pitch. The minus in the pitch line means that a move
    // toward larger pointer y lowers the tilt.
    float wantX = 30.f + axisX * drag->xSpeed * drag->distance * 0.02f;
    float wantY = 10.f - axisY * drag->ySpeed * 0.02f;
    EXPECT_NEAR(drag->x, wantX, 1e-3f);
    EXPECT_NEAR(drag->y, wantY, 1e-3f);
    EXPECT_NEAR(Signed(house->EulerAngles().y), wantX, 1e-2f);
    EXPECT_NEAR(house->EulerAngles().x, wantY, 1e-2f);
    Up(glm::vec2(300, 800) + move);
    // Once started, a hovering pointer turns nothing.
    Hover({700, 300});
    EXPECT_NEAR(drag->x, wantX, 1e-3f);

    // However far the drag, the tilt stays between the limits.
    struct Case {
        float dy, wantY;
    };
    // The signs cross over: a drag of -2000 pixels raises the pitch to yMaxLimit, and +2000 brings
    // it down to yMinLimit.
    for (auto [dy, wantPitch] : {Case{-2000, drag->yMaxLimit}, {2000, drag->yMinLimit}}) {
        DragPointer({500, 960}, {500, 960 + dy});
        EXPECT_FLOAT_EQ(drag->y, wantPitch) << dy;
        // Signed is needed because a tilt below zero may be read back from the node as an angle
        // just under 360.
        EXPECT_NEAR(Signed(house->EulerAngles().x), wantPitch, 1e-2f) << dy;
    }

    // Touches on the UI belong to the UI.
    float before = drag->x;
    // A static flag that outlives this test. It is put back right after the drag, or later tests
    // would find their touches taken by the UI as well.
    KluvUtils::InputUtility::IsAlwaysOnUI = true;
    DragPointer({300, 800}, {500, 800});
    KluvUtils::InputUtility::IsAlwaysOnUI = false;
    EXPECT_FLOAT_EQ(drag->x, before);
}

TEST_F(SceneUtilitiesTest, SwitchingTheDragOffForgetsTheAnglesSoTheNextDragStartsFromTheNode) {
    Node* house = Node::Create("House");
    auto* drag = house->AddComponent<DragRotateNode>();
    drag->SetDraggable(true);
    DragPointer({300, 800}, {400, 800});
    // Without a yaw other than zero here, the check for zero after switching off would prove
    // nothing.
    ASSERT_NE(drag->x, 0.f);
    drag->SetDraggable(false);
    EXPECT_EQ(drag->x, 0.f);
    EXPECT_EQ(drag->y, 0.f);
    EXPECT_FALSE(drag->enableDrag);
    drag->SetDraggable(false);  // already off: nothing
    // Someone else turns the house meanwhile, tilting it below the horizon.
    house->SetEulerAngles({-15, 200, 0});
    drag->SetDraggable(true);
    EXPECT_NEAR(drag->y, -15.f, 1e-3f);  // read as a tilt of -15, not 345 (which the limit would cap)
    EXPECT_NEAR(Signed(drag->x), Signed(200), 1e-3f);
    // 7 is a value the node does not have. If the second SetDraggable(true) read the node again, x
    // would go back to the heading of 200.
    drag->x = 7.f;
    drag->SetDraggable(true);  // already on: the angles stay
    EXPECT_EQ(drag->x, 7.f);
}

TEST_F(SceneUtilitiesTest, ShakeIsARiseOfTheAccelerometerXBeyondTheDistance) {
    struct Case {
        std::vector<float> readings;  // x, one frame each
        int shakes;
    };
    // Each reading is compared with the one before it, and the rise must be greater than the
    // distance of 1. The rows that rise by exactly 1 use numbers a float holds exactly, so
    // rounding cannot push them over.
    const Case cases[] = {
        {{0, 1}, 0},  // exactly the distance
        {{0.25f, 1.25f}, 0},  {{0, 1.01f}, 1},
        {{1.5f, 0, 1.5f}, 1},  // the fall is no shake, the rise after it is
        {{2, 2, 2}, 0},        // held tilt from the start
    };
    for (const Case& c : cases) {
        // The first reading is in place before the component exists. Starting from a reading of 0,
        // the phone held at 2 would look like a rise of 2 and count as a shake.
        Input().SetAcceleration({c.readings.front(), 0, 0});
        Node* node = Node::Create("Phone");
        auto* shake = node->AddComponent<InputPhoneVibrate>();
        int raised = 0;
        shake->OnPhoneVibrate.AddListener([&] { ++raised; });
        for (float x : c.readings) {
            Input().SetAcceleration({x, 0, 0});
            Frames();
        }
        EXPECT_EQ(raised, c.shakes) << c.readings.size() << " readings ending " << c.readings.back();
        // The listener holds a reference to raised, which ends with this pass of the loop, so the
        // node has to go first. It also keeps an old detector from seeing the next case's
        // readings.
        engine::DestroyImmediate(node);
    }
}

TEST_F(SceneUtilitiesTest, FpsOverlayMeasuresOverItsIntervalAndColoursTheRate) {
    struct Band {
        float fps;
        glm::vec4 colour;
    };
    const glm::vec4 green{0, 1, 0, 1}, yellow{1, 1, 0, 1}, red{1, 0, 0, 1};
    // Each bound belongs to the slower band: exactly 50 is already yellow and exactly 40 already
    // red.
    for (auto [fps, colour] :
         {Band{60, green}, {50.01f, green}, {50, yellow}, {40.01f, yellow}, {40, red}, {0, red}})
        EXPECT_EQ(FPSWatcher::RateColour(fps), colour) << fps;
    // The text is rounded to two decimals and not cut off, so 59.996 shows as 60.00.
    EXPECT_EQ(FPSWatcher::RateText(59.996f), "FPS:60.00");
    EXPECT_EQ(FPSWatcher::RateText(7.5f), "FPS:7.50");

    Node* node = Node::Create("Stats");
    auto* watcher = node->AddComponent<FPSWatcher>();
    engine::TextLabel* label = watcher->Label();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->IsRaycastTarget());  // it never takes a touch
    EXPECT_FALSE(engine->TargetFrameRate().has_value()) << "a watcher that governs nothing sets no rate";
    // 29 frames last about 0.483 seconds and the two after them bring it to 0.517. Until the
    // interval has passed, the rate stays at 0.
    Frames(29);  // not yet more than the interval
    EXPECT_EQ(FPSWatcher::f_Fps, 0.f);
    Frames(2);
    EXPECT_NEAR(FPSWatcher::f_Fps, 60.f, 0.01f);
    EXPECT_EQ(label->Text(), FPSWatcher::RateText(FPSWatcher::f_Fps));
    EXPECT_EQ(label->Color(), green);
    for (int i = 0; i < 20; ++i) {
        // The clock and the frame advance by the same thirtieth of a second, so elapsed time and
        // frame length agree. Twenty such frames last about 0.667 seconds, longer than the
        // interval, so the slower rate replaces 60.
        clock.Advance(1.0 / 30);
        engine->Frame(1.0 / 30, false);
    }
    EXPECT_NEAR(FPSWatcher::f_Fps, 30.f, 0.01f);
    EXPECT_EQ(label->Color(), red);

    watcher->showFPS = false;
    Frames();
    EXPECT_FALSE(label->GetNode()->ActiveSelf());

    Node* other = Node::Create("Governed");
    // The node is inactive while the fields are filled in, so the component starts with them
    // already set. With the defaults it would start as a watcher that governs nothing.
    other->SetActive(false);
    auto* governed = other->AddComponent<FPSWatcher>();
    governed->SetTargetFrameRate = true;
    governed->targetFrameRate = 30;
    other->SetActive(true);
    EXPECT_EQ(engine->TargetFrameRate(), 30);
}

TEST_F(SceneUtilitiesTest, SceneDataSetsTheFieldsByTheirNames) {
    // A key beside "name" and "children" names a component type, and the keys inside it name that
    // component's fields. The registration in the fixture's constructor is what makes these type
    // names known.
    assets["templates/house_view"] = R"({"name": "View", "children": [
        {"name": "Rig", "CameraSurround": {"limitTop": 20, "isUIBlock": true, "enableDragV": false},
         "children": [{"name": "cam", "SceneCamera": {"perspective": true, "fieldOfView": 35}}]},
        {"name": "House", "DragRotateNode": {"distance": 2, "yMinLimit": -5, "yMaxLimit": 30}},
        {"name": "Phone", "InputPhoneVibrate": {"distance": 0.5}},
        {"name": "Stats", "FPSWatcher": {"f_UpdateInterval": 1, "showFPS": false}}]})";
    Node* view = engine::Instantiate("house_view");
    ASSERT_NE(view, nullptr);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(engine::Problems::All().empty()) << engine::Problems::All().front();
    auto* rig = view->Find("Rig")->GetComponent<CameraSurround>();
    EXPECT_EQ(rig->limitTop, 20.f);
    EXPECT_TRUE(rig->isUIBlock);
    EXPECT_FALSE(rig->enableDragV);
    ASSERT_TRUE(rig->mCamera);  // found below the rig
    // The rig takes its starting field of view from the camera in the scene data, though that
    // camera is a child listed after the rig's own fields.
    EXPECT_EQ(rig->startFieldOfView, 35.f);
    auto* drag = view->Find("House")->GetComponent<DragRotateNode>();
    EXPECT_EQ(drag->distance, 2.f);
    EXPECT_EQ(drag->yMinLimit, -5.f);
    EXPECT_EQ(drag->yMaxLimit, 30.f);
    EXPECT_EQ(view->Find("Phone")->GetComponent<InputPhoneVibrate>()->distance, 0.5f);
    auto* watcher = view->Find("Stats")->GetComponent<FPSWatcher>();
    EXPECT_EQ(watcher->f_UpdateInterval, 1.f);
    // No frame has run since the view was made, so a showFPS of false hides the label from the
    // start.
    EXPECT_FALSE(watcher->Label()->GetNode()->ActiveSelf());
}

TEST_F(SceneUtilitiesTest, ColourCodeListsEveryColourAndGoesToTheClipboard) {
    // The two ways to write a colour: hex digits without alpha, which come out with an alpha of 1,
    // and a list of four numbers taken as they are.
    assets["config/team_colors"] = R"({"colors": ["#FF8000", [0.25, 0.75, 1, 0.5]]})";
    auto colours = LoadListAsset<ColorArray>("config/team_colors");
    ASSERT_TRUE(colours);
    ASSERT_EQ(colours->colors.size(), 2u);

    std::vector<std::string> lines;
    // The sink writes into a local vector, so it is removed again before that vector goes away.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    engine::MemoryClipboard clipboard;
    std::string code = colours->GenerateColorCode(clipboard);
    engine::Log::SetSink({});
    // The hex pair 80 is 128, and 128 / 255 has no short decimal form. Formatting the same
    // quotient here gives the digits the generated code should hold.
    const std::string orange = fmt::format("new Color(1,{},0,1),", 128.f / 255.f);
    EXPECT_EQ(code, " public static Color[] TeamColors = new Color[]{\n" + orange +
                        "\nnew Color(0.25,0.75,1,0.5),\n\n};");
    EXPECT_EQ(clipboard.GetText(), code);
    EXPECT_EQ(lines, std::vector<std::string>{"复制代码成功"});
    // An empty list still gives a complete declaration with nothing between the braces.
    EXPECT_EQ(ColorArray{}.ColorCode(), " public static Color[] TeamColors = new Color[]{\n\n};");
}

TEST_F(SceneUtilitiesTest, ListAssetsLoadByPathAndFindTemplatesByName) {
    assets["config/props"] = R"({"objectList": ["house/counter_2", "fx/lamp", "house/lamp"]})";
    auto props = LoadListAsset<ObjectListAsset>("config/props");
    ASSERT_TRUE(props);
    struct Case {
        const char* name;
        const char* want;  // null: none
    };
    // The name is compared with the whole part after the last slash, and the list is searched from
    // the front.
    for (auto [name, want] : {Case{"counter_2", "house/counter_2"},
                              {"lamp", "fx/lamp"},  // the first of that name
                              {"house", nullptr},   // a folder is no template
                              {"", nullptr},
                              {"chair", nullptr}}) {
        const std::string* found = props->GetByName(name);
        EXPECT_EQ(found ? *found : "(none)", want ? want : "(none)") << name;
    }

    assets["config/spots"] = R"({"positions": [[0, 1.5, 0], "up", [2, 0, -1]]})";
    auto spots = LoadListAsset<PositionArray>("config/spots");
    ASSERT_TRUE(spots);  // the bad entry is reported; the good ones stand
    // The entry that cannot be read keeps its place in the list. Dropping it would move [2, 0, -1]
    // to index 1 and shift every position after a bad one.
    ASSERT_EQ(spots->positions.size(), 3u);
    EXPECT_EQ(spots->positions[2], glm::vec3(2, 0, -1));
    ASSERT_EQ(engine::Problems::All().size(), 1u);
    EXPECT_NE(engine::Problems::All()[0].find("config/spots"), std::string::npos);

    assets["config/icons"] = R"({"sprites": ["ui/coin", "home/star"]})";
    auto icons = LoadListAsset<SpriteListAsset>("config/icons");
    ASSERT_TRUE(icons);
    ASSERT_EQ(icons->sprites.size(), 2u);
    EXPECT_EQ(icons->sprites[1].name, "home/star");
    // An index one past the end gives null.
    EXPECT_EQ(icons->SpriteAt(2), nullptr);

    // The problem reported for the bad position is still in the list and would spoil the count of
    // one below.
    engine::Problems::Clear();
    EXPECT_FALSE(LoadListAsset<ColorArray>("config/none"));
    ASSERT_EQ(engine::Problems::All().size(), 1u);
    EXPECT_NE(engine::Problems::All()[0].find("config/none"), std::string::npos);
}

}  // namespace
