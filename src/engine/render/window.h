#pragma once
// The game's one window with its OpenGL ES 3 context, or a headless stand-in that draws into an
// offscreen framebuffer for the playtest driver and tests.
#include "engine/render/input_event.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Tasty Jumble";
    /// Drawable size in pixels; 0 for either means the largest 9:16 that fits the display
    /// (540 x 960 when headless, where there is no display to fit).
    int width = 0;
    int height = 0;
    bool resizable = true;
    /// A window that is made but never shown.
    bool hidden = false;
    /// No window at all: draws into an offscreen framebuffer of width x height. Chosen also when
    /// SDL_VIDEODRIVER=offscreen, since that driver has nothing to show.
    bool headless = false;
};

class Window {
public:
    /// Opens the window and makes its GL ES 3 context current. On failure returns null and sets
    /// `error` to one line saying why (no display, no GL ES 3).
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Appends what happened since the last call.
    void PollEvents(std::vector<InputEvent>& events);
    /// Shows the frame just drawn; does nothing when headless.
    void Swap();
    /// Waits until every drawing command given so far has been carried out, so a timing of the
    /// frame includes the rasterising a software renderer does late.
    void WaitForDrawing();

    /// Drawable size in pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Headless() const { return fbo_ != 0; }
    /// Resizes a headless window's framebuffer (its contents are lost) and reports Resized at the
    /// next PollEvents; a real window is resized by its user.
    void SetSize(int width, int height);

    /// The GL framebuffer that stands for the window: 0, or the headless one.
    unsigned Framebuffer() const { return fbo_; }
    /// Turns text input (and the on-screen keyboard where there is one) on or off.
    void SetTextInput(bool on);

private:
    Window() = default;
    bool MakeOffscreenTarget(int width, int height, std::string* error);
    void FreeOffscreenTarget();
    void RefreshDrawableSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    unsigned fbo_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool pendingResize_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
