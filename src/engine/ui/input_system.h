#pragma once
// The pointer, keys, text and wheel as the game sees them this frame, in game-screen pixels.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/input_event.h"
#include "engine/scene/engine.h"

namespace engine {

/// One change of the pointer within a frame, in the order it happened. A press and a release in
/// the same frame are two samples, so nothing downstream misses either.
struct PointerSample {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    glm::vec2 position{0.f};  // game-screen pixels, origin bottom-left
};

/// Collects the window's events and turns them into per-frame state during the input phase.
/// Events fed or injected between frames all belong to the next frame.
class InputSystem : public EngineSystem {
public:
    ~InputSystem() override;

    /// The input system of the running engine, or null when none was made yet.
    static InputSystem* Current();

    /// Queues the window's events for the next input phase (the program calls it each frame).
    void Feed(std::span<const InputEvent> events);
    /// Queues one event, as tests and the playtest driver do.
    void Inject(const InputEvent& event);

    /// How window pixels (top-left origin) become game-screen pixels (bottom-left origin). Unset:
    /// the render system's fit when there is one, else a 1920-pixel-high screen with y flipped.
    void SetWindowToScreen(std::function<glm::vec2(glm::vec2)> map) { windowToScreen_ = std::move(map); }
    glm::vec2 WindowToScreen(glm::vec2 window) const;

    // This frame's state.
    glm::vec2 PointerPosition() const { return position_; }
    bool PointerHeld() const { return held_; }
    bool PointerDownThisFrame() const { return downThisFrame_; }
    bool PointerUpThisFrame() const { return upThisFrame_; }
    /// How far the pointer moved this frame, in screen pixels.
    glm::vec2 PointerDelta() const { return delta_; }
    /// Fingers on the screen: 1 while held and in the frame it lifts, else 0.
    int TouchCount() const { return held_ || upThisFrame_ ? 1 : 0; }
    const std::vector<PointerSample>& PointerSamples() const { return samples_; }
    /// Text typed this frame (UTF-8), all of it joined.
    const std::string& TextThisFrame() const { return text_; }
    /// True when the key went down (or repeated) this frame.
    bool KeyDown(Key key) const { return KeyPresses(key) > 0; }
    int KeyPresses(Key key) const;
    /// Text and key events of this frame in the order typed, for editing that must keep the order.
    const std::vector<InputEvent>& TypingThisFrame() const { return typing_; }
    /// Wheel steps this frame, positive to the right and away from the user.
    glm::vec2 Wheel() const { return wheel_; }
    /// True when that mouse button (other than the finger's) went down this frame.
    bool ButtonDownThisFrame(MouseButton button) const;
    /// The device's acceleration in g along its x, y and z axes. A desktop has no sensor, so it
    /// stays zero there; a phone's host (or a test) sets it.
    glm::vec3 Acceleration() const { return acceleration_; }
    void SetAcceleration(glm::vec3 acceleration) { acceleration_ = acceleration; }

    /// Text entry (and the on-screen keyboard) on or off, through the hook the program sets to the
    /// window's switch. Input fields turn it on while focused.
    void SetTextInput(bool on);
    bool TextInputOn() const { return textInput_; }
    void SetTextInputHook(std::function<void(bool)> hook) { textInputHook_ = std::move(hook); }

    void Input() override;
    void Shutdown() override;

private:
    friend InputSystem& Input();
    InputSystem() = default;
    void Apply(const InputEvent& event);

    std::vector<InputEvent> queued_;
    std::function<glm::vec2(glm::vec2)> windowToScreen_;
    std::function<void(bool)> textInputHook_;

    glm::vec2 position_{0.f};
    glm::vec2 delta_{0.f};
    glm::vec2 wheel_{0.f};
    glm::vec3 acceleration_{0.f};
    bool held_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    bool textInput_ = false;
    std::vector<PointerSample> samples_;
    std::string text_;
    std::vector<InputEvent> typing_;
    std::array<int, 16> keyPresses_{};
    std::array<bool, 2> buttonsDown_{};
};

/// The input system of the running engine, made and registered on first use. It ends with the
/// engine, so each engine starts with a clean one.
InputSystem& Input();

}  // namespace engine
