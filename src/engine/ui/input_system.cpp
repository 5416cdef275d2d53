/*
 * Events wait in a queue until the input phase, when Input() clears the last frame's state and
 * applies them in order. Each event updates summary values, such as flags, sums and counts, and
 * pointer and typing events are also kept in ordered lists for readers that need the sequence. One
 * instance serves the running engine, made on demand by the free function Input(), while Current()
 * only looks it up.
 */
#include "engine/ui/input_system.h"

#include <memory>

#include "engine/render/render_system.h"

namespace engine {
namespace {

/// Owns the input system of the engine that made it last. The engine's own list of systems
/// tells whether it is still that engine's (the list is emptied when an engine shuts down).
std::unique_ptr<InputSystem>& Owned() {
    static std::unique_ptr<InputSystem> system;
    return system;
}

}  // namespace

InputSystem& Input() {
    Engine& engine = Engine::Current();
    if (auto* found = engine.GetSystem<InputSystem>()) return *found;
    // Replaces any instance left from an earlier engine. Plain new is used because the constructor
    // is private and open to this friend function, not to std::make_unique.
    Owned().reset(new InputSystem());
    engine.AddSystem(Owned().get());
    return *Owned();
}

InputSystem* InputSystem::Current() {
    return Engine::Exists() ? Engine::Current().GetSystem<InputSystem>() : nullptr;
}

InputSystem::~InputSystem() = default;

void InputSystem::Feed(std::span<const InputEvent> events) {
    queued_.insert(queued_.end(), events.begin(), events.end());
}

void InputSystem::Inject(const InputEvent& event) { queued_.push_back(event); }

glm::vec2 InputSystem::WindowToScreen(glm::vec2 window) const {
    if (windowToScreen_) return windowToScreen_(window);
    if (RenderSystem* render = RenderSystem::Current()) return render->Fit().WindowToScreen(window);
    // Flips y with no scaling: window (100, 20) becomes (100, 1900).
    return {window.x, 1920.f - window.y};
}

// Keys beyond the array read as 0 presses instead of reading out of bounds.
int InputSystem::KeyPresses(Key key) const {
    size_t index = static_cast<size_t>(key);
    return index < keyPresses_.size() ? keyPresses_[index] : 0;
}

bool InputSystem::ButtonDownThisFrame(MouseButton button) const {
    size_t index = static_cast<size_t>(button);
    return index < buttonsDown_.size() && buttonsDown_[index];
}

void InputSystem::SetTextInput(bool on) {
    // The hook hears of changes only, not of repeated requests for the same state.
    if (on == textInput_) return;
    textInput_ = on;
    if (textInputHook_) textInputHook_(on);
}

void InputSystem::Input() {
    // Only per-frame state is reset. The held flag and the position carry over, so a drag
    // continues across frames and the next delta has a starting point.
    downThisFrame_ = upThisFrame_ = false;
    delta_ = wheel_ = glm::vec2(0.f);
    samples_.clear();
    text_.clear();
    typing_.clear();
    keyPresses_.fill(0);
    buttonsDown_.fill(false);
    // Events queued by a handler during this frame wait for the next one.
    std::vector<InputEvent> events;
    events.swap(queued_);
    for (const InputEvent& event : events) Apply(event);
}

void InputSystem::Apply(const InputEvent& event) {
    switch (event.type) {
        case InputType::PointerDown: {
            position_ = WindowToScreen(event.position);
            // A second press without a release between them (a lost release) ends the first.
            if (held_) samples_.push_back({PointerSample::Kind::Up, position_});
            held_ = true;
            downThisFrame_ = true;
            samples_.push_back({PointerSample::Kind::Down, position_});
            break;
        }
        case InputType::PointerMove: {
            glm::vec2 to = WindowToScreen(event.position);
            // Steps add up with their signs: from x 10 to 15 and back to 12 gives a delta of 2,
            // while the samples keep both moves.
            delta_ += to - position_;
            position_ = to;
            samples_.push_back({PointerSample::Kind::Move, position_});
            break;
        }
        case InputType::PointerUp: {
            glm::vec2 to = WindowToScreen(event.position);
            // A release with no press before it moves the pointer but yields no Up sample and no
            // flag.
            if (!held_) {
                position_ = to;
                break;
            }
            // A release away from the last position is reported as a move first, so whoever
            // follows the samples sees the drag arrive before it ends.
            if (to != position_) {
                delta_ += to - position_;
                position_ = to;
                samples_.push_back({PointerSample::Kind::Move, position_});
            }
            held_ = false;
            upThisFrame_ = true;
            samples_.push_back({PointerSample::Kind::Up, position_});
            break;
        }
        case InputType::Text:
            text_ += event.text;
            typing_.push_back(event);
            break;
        case InputType::Key: {
            size_t index = static_cast<size_t>(event.key);
            // A key outside the counted range still goes into the typing list below.
            if (index < keyPresses_.size()) ++keyPresses_[index];
            typing_.push_back(event);
            break;
        }
        case InputType::Wheel:
            wheel_ += event.wheel;
            break;
        case InputType::Resized:  // the host hands resizes to the render system
            break;
        case InputType::Quit:
            Engine::Current().RequestQuit();
            break;
        case InputType::ButtonDown: {
            size_t index = static_cast<size_t>(event.button);
            if (index < buttonsDown_.size()) buttonsDown_[index] = true;
            break;
        }
    }
}

// Drops events not yet applied, and both callbacks, so nothing they captured is called or kept
// alive after the engine ends.
void InputSystem::Shutdown() {
    queued_.clear();
    samples_.clear();
    typing_.clear();
    held_ = false;
    textInputHook_ = nullptr;
    windowToScreen_ = nullptr;
}

}  // namespace engine
