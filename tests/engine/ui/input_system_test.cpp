// The per-frame input state built from window events.
#include <gmock/gmock.h>

#include "input_test_fixture.h"

namespace engine {
namespace {

using Kind = PointerSample::Kind;

class InputSystemTest : public InputTest {};

// Traces the custom mapping: window (270, 480) becomes (540, 1920 - 960) = (540, 960). The delta
// is taken between screen positions across the change of mapping, so it is (540 - 100, 960 - 1500)
// = (440, -540).
TEST_F(InputSystemTest, WindowPixelsBecomeScreenPixelsWithYUp) {
    Send(InputType::PointerMove, {100, 1500});  // the fixture flips: window (100, 420)
    Frames();
    EXPECT_EQ(Input().PointerPosition(), glm::vec2(100, 1500));
    // A program with its own fit: half-size window, no flip of its own.
    Input().SetWindowToScreen([](glm::vec2 w) { return glm::vec2(w.x * 2, 1920 - w.y * 2); });
    InputEvent move;
    move.type = InputType::PointerMove;
    move.position = {270, 480};
    Input().Inject(move);
    Frames();
    EXPECT_EQ(Input().PointerPosition(), glm::vec2(540, 960));
    EXPECT_EQ(Input().PointerDelta(), glm::vec2(440, -540));
}

// The samples keep every step of the frame, while the flags only sum it up: down and up are both
// true although the pointer is no longer held.
TEST_F(InputSystemTest, PressAndReleaseInOneFrameAreBothSeenInOrder) {
    Send(InputType::PointerDown, {10, 20}, true);
    Send(InputType::PointerMove, {15, 20}, true);
    Send(InputType::PointerUp, {30, 20});
    Frames();
    InputSystem& in = Input();
    EXPECT_TRUE(in.PointerDownThisFrame());
    EXPECT_TRUE(in.PointerUpThisFrame());
    EXPECT_FALSE(in.PointerHeld());
    EXPECT_EQ(in.TouchCount(), 1);  // the finger lifting this frame still counts
    std::vector<Kind> kinds;
    for (auto& s : in.PointerSamples()) kinds.push_back(s.kind);
    // The release away from the last move adds the move that got it there.
    EXPECT_THAT(kinds, ::testing::ElementsAre(Kind::Down, Kind::Move, Kind::Move, Kind::Up));
    // Measured from the press at x 10 to the release at 30; how the pointer got to the press isn't
    // part of it.
    EXPECT_EQ(in.PointerDelta(), glm::vec2(20, 0));
    // An empty frame clears everything that belonged to the last one.
    Frames();
    EXPECT_FALSE(in.PointerDownThisFrame());
    EXPECT_FALSE(in.PointerUpThisFrame());
    EXPECT_EQ(in.TouchCount(), 0);
    EXPECT_TRUE(in.PointerSamples().empty());
}

// Keeps presses and releases paired for whoever reads the samples: a repeated press first gets the
// missing Up, and an extra release gives no Up at all.
TEST_F(InputSystemTest, HeldStateLastsAcrossFramesAndALostReleaseIsClosed) {
    Down({100, 100});
    EXPECT_TRUE(Input().PointerHeld());
    Frames(3);
    EXPECT_TRUE(Input().PointerHeld());
    EXPECT_EQ(Input().TouchCount(), 1);
    // A second press with no release between (the window lost it): the first press ends first.
    Send(InputType::PointerDown, {200, 100}, true);
    Frames();
    ASSERT_EQ(Input().PointerSamples().size(), 2u);
    EXPECT_EQ(Input().PointerSamples()[0].kind, Kind::Up);
    EXPECT_EQ(Input().PointerSamples()[1].kind, Kind::Down);
    // A release without a press is only a position.
    Up({300, 100});
    // The release before this one ended the second press, so this one has no press left to end and
    // only moves the pointer.
    Up({310, 100});
    EXPECT_FALSE(Input().PointerUpThisFrame());
    EXPECT_EQ(Input().PointerPosition(), glm::vec2(310, 100));
}

// Backspace doesn't edit the frame's text: the typed pieces are joined to "héllo" and the two key
// presses are counted separately. Applying them is up to the reader.
TEST_F(InputSystemTest, TextKeysAndWheelBelongToTheirFrame) {
    Type("hé");
    Press(Key::Backspace);
    Press(Key::Backspace);
    Type("llo");
    InputEvent wheel;
    wheel.type = InputType::Wheel;
    wheel.wheel = {0, 1.5f};
    Input().Inject(wheel);
    Input().Inject(wheel);
    Frames();
    InputSystem& in = Input();
    // The é is two bytes in UTF-8, written as escapes here.
    EXPECT_EQ(in.TextThisFrame(), "h\xC3\xA9llo");
    EXPECT_EQ(in.KeyPresses(Key::Backspace), 2);
    EXPECT_TRUE(in.KeyDown(Key::Backspace));
    EXPECT_FALSE(in.KeyDown(Key::Return));
    // Two pieces of text and two key presses make four entries.
    EXPECT_EQ(in.TypingThisFrame().size(), 4u);
    // Wheel events within a frame add up: 1.5 + 1.5 = 3.
    EXPECT_EQ(in.Wheel(), glm::vec2(0, 3));
    Frames();
    EXPECT_TRUE(in.TextThisFrame().empty());
    EXPECT_FALSE(in.KeyDown(Key::Backspace));
    EXPECT_EQ(in.Wheel(), glm::vec2(0));
}

// No release is ever sent for the button, so the flag must clear with the next frame by itself.
TEST_F(InputSystemTest, OtherMouseButtonsAreSeenOnlyInTheFrameTheyWentDown) {
    InputEvent middle;
    middle.type = InputType::ButtonDown;
    middle.button = MouseButton::Middle;
    Input().Inject(middle);
    Frames();
    InputSystem& in = Input();
    EXPECT_TRUE(in.ButtonDownThisFrame(MouseButton::Middle));
    EXPECT_FALSE(in.ButtonDownThisFrame(MouseButton::Right));
    EXPECT_FALSE(in.PointerDownThisFrame());  // no finger went down
    EXPECT_FALSE(in.PointerHeld());
    Frames();
    EXPECT_FALSE(in.ButtonDownThisFrame(MouseButton::Middle));
}

// Text input starts switched off, so the first call is a change; the repeated one is not and must
// not reach the hook.
TEST_F(InputSystemTest, TextInputSwitchCallsTheHookOnlyOnChange) {
    std::vector<bool> calls;
    Input().SetTextInputHook([&](bool on) { calls.push_back(on); });
    Input().SetTextInput(true);
    Input().SetTextInput(true);
    Input().SetTextInput(false);
    EXPECT_THAT(calls, ::testing::ElementsAre(true, false));
}

TEST_F(InputSystemTest, QuitEventAsksTheEngineToQuit) {
    InputEvent quit;
    quit.type = InputType::Quit;
    Input().Inject(quit);
    // Inject only queues the event; the request is made when the next frame handles it.
    EXPECT_FALSE(engine->QuitRequested());
    Frames();
    EXPECT_TRUE(engine->QuitRequested());
}

}  // namespace
}  // namespace engine
