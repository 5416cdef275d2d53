// Turns SDL's events into the engine's few kinds.
#include <SDL.h>

#include <optional>

#include "engine/render/window.h"

namespace engine {
namespace {

// Android's back button acts as Escape and the keypad's Enter as Return. Keys outside this list
// give nothing, and PollEvents drops them; typed characters arrive as text events instead.
std::optional<Key> MapKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return std::nullopt;
    }
}

// The left button is left out on purpose of this mapping: PollEvents treats it as the pointer,
// with a position and a held state.
std::optional<MouseButton> MapOtherButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

void Window::PollEvents(std::vector<InputEvent>& events) {
    // A headless resize is reported ahead of SDL's events, so the caller learns the new size
    // before handling input that came with it.
    if (pendingResize_) {
        pendingResize_ = false;
        events.push_back({.type = InputType::Resized, .width = width_, .height = height_});
    }
    // Mouse coordinates come in window points; the game works in drawable pixels.
    glm::vec2 toPixels{1.f};
    // A window 500 points wide with a drawable of 1000 pixels gives a scale of 2, so a click at x
    // = 120 is reported at 240. Headless, the scale stays 1: the hidden window is only a 16x16
    // carrier and its size says nothing about the framebuffer. A zero window size also keeps 1,
    // which avoids dividing by zero.
    if (window_ && !Headless()) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (w > 0 && h > 0) toPixels = {float(width_) / float(w), float(height_) / float(h)};
    }
    auto at = [&](int x, int y) { return glm::vec2(float(x), float(y)) * toPixels; };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                events.push_back({.type = InputType::Quit});
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Middle and right presses are reported without a position, and their releases are
                // not reported at all.
                if (auto other = MapOtherButton(e.button.button)) {
                    events.push_back({.type = InputType::ButtonDown, .button = *other});
                    break;
                }
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // Outlives this call, so a drag spread over many polls is still known to be held.
                pointerDown_ = true;
                events.push_back({.type = InputType::PointerDown,
                                  .position = at(e.button.x, e.button.y),
                                  .pressed = true});
                break;
            case SDL_MOUSEBUTTONUP:
                // A release with no recorded press is ignored, so each PointerUp answers an
                // earlier PointerDown.
                if (e.button.button != SDL_BUTTON_LEFT || !pointerDown_) break;
                pointerDown_ = false;
                events.push_back({.type = InputType::PointerUp, .position = at(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                // Moves are sent with the button up too; `pressed` tells a drag from a hover.
                events.push_back({.type = InputType::PointerMove,
                                  .position = at(e.motion.x, e.motion.y),
                                  .pressed = pointerDown_});
                break;
            case SDL_MOUSEWHEEL: {
                // With reversed scrolling SDL gives the amounts with the opposite sign;
                // multiplying by -1 restores the usual direction, so a y of -2 becomes 2.
                float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                events.push_back({.type = InputType::Wheel,
                                  .wheel = glm::vec2(e.wheel.preciseX, e.wheel.preciseY) * flip});
                break;
            }
            case SDL_TEXTINPUT:
                events.push_back({.type = InputType::Text, .text = e.text.text});
                break;
            case SDL_KEYDOWN:
                // Holding a key sends further events marked as repeats, so a listener can tell
                // them from the first press.
                if (auto key = MapKey(e.key.keysym.sym))
                    events.push_back({.type = InputType::Key, .key = *key, .repeat = e.key.repeat != 0});
                break;
            case SDL_WINDOWEVENT:
                // The drawable size is refreshed before the event is pushed, so the event and
                // Width() agree. Headless windows are skipped, or the tiny carrier's size would
                // overwrite the framebuffer's.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !Headless()) {
                    RefreshDrawableSize();
                    events.push_back({.type = InputType::Resized, .width = width_, .height = height_});
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
