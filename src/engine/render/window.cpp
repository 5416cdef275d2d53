/*
 * Opens an SDL window with a GL ES 3 context and tears both down again. Create picks the video
 * driver, settles the size, makes window and context, and then either builds an offscreen
 * framebuffer or reads the real drawable size. A non-zero fbo_ is what marks a window as headless,
 * and SetSize, Swap and event polling branch on it. Once the Window object exists, each failure in
 * Create simply returns, and the destructor releases whatever had been made by then.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/platform/log.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

constexpr int kHeadlessWidth = 540;
constexpr int kHeadlessHeight = 960;

std::string DriverName() {
    const char* env = std::getenv("SDL_VIDEODRIVER");
    // A variable set to nothing counts as unset.
    return env && *env ? env : "default";
}

// The caller says it: a failed start is one line from the program, not two.
void SetError(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
    else
        Log::Error("{}", text);
}

/// The largest 9:16 size inside the display's usable area.
void FitPortrait(int& width, int& height) {
    SDL_Rect usable{0, 0, kHeadlessWidth, kHeadlessHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    // The height is limited by whichever side is tighter, then both are derived from each other in
    // whole numbers. A usable area of 500x1000 gives 888, then a width of 499 and a height of 887,
    // so rounding never pushes the size past the area.
    height = std::min(usable.h, usable.w * 16 / 9);
    width = height * 9 / 16;
    height = width * 16 / 9;
}

/// Keeps the GL driver loaded once it is: unloading it when the window closes gains nothing, and
/// it would leave its allocations without a name for the leak checker's suppressions.
void PinGlDriver() {
    // RTLD_NOLOAD finds the library only if it is already in memory, and RTLD_NODELETE then marks
    // it to stay. This must therefore run after the context is made, when the driver has been
    // loaded. Returning 0 keeps the walk going through the remaining libraries.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
    bool headless = options.headless || DriverName() == "offscreen";
    // The override priority beats an SDL_VIDEODRIVER set in the environment. The hint is reset
    // right after the start, whether or not it worked, so it does not linger for later starts of
    // the video system.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    int initFailed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (initFailed != 0) {
        SetError(error, fmt::format("cannot open a window: no display (video driver '{}': {})",
                                    headless ? "offscreen" : DriverName(), SDL_GetError()));
        return nullptr;
    }
    // A desktop with no display falls back to the offscreen driver: treat that as headless too.
    const char* driver = SDL_GetCurrentVideoDriver();
    headless = headless || (driver && std::strcmp(driver, "offscreen") == 0);

    // From here on an early return runs the destructor, which also balances the SDL_InitSubSystem
    // above. The failure before this point returns without an object, as there is nothing to
    // balance.
    std::unique_ptr<Window> self(new Window());
    int width = options.width, height = options.height;
    // One missing side discards the other as well: 800x0 when headless gives 540x960, not 800
    // wide.
    if (width <= 0 || height <= 0) {
        width = kHeadlessWidth;
        height = kHeadlessHeight;
        if (!headless) FitPortrait(width, height);
    }

    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden || headless) flags |= SDL_WINDOW_HIDDEN;
    if (options.resizable && !headless) flags |= SDL_WINDOW_RESIZABLE;
    // The headless window only carries the context; the framebuffer below is what gets drawn.
    int windowWidth = headless ? 16 : width, windowHeight = headless ? 16 : height;
    self->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     windowWidth, windowHeight, flags);
    if (!self->window_) {
        SetError(error, fmt::format("cannot open a window of {}x{}: {}", width, height, SDL_GetError()));
        return nullptr;
    }
    self->context_ = SDL_GL_CreateContext(self->window_);
    if (!self->context_) {
        SetError(error, fmt::format("no OpenGL ES 3.0 context: {}", SDL_GetError()));
        return nullptr;
    }
    // Told as soon as the context exists, before any later check can fail, because the destructor
    // reports ContextDestroyed whenever context_ is set.
    gl::ContextCreated();
    PinGlDriver();
    int major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    // A driver may hand back a context other than the one asked for, so the version is checked on
    // the live context.
    if (major < 3) {
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        SetError(error,
                 fmt::format("no OpenGL ES 3.0 context: the driver gives '{}'", version ? version : "?"));
        return nullptr;
    }

    if (headless) {
        if (!self->MakeOffscreenTarget(width, height, error)) return nullptr;
    } else {
        // On a high-density display the drawable holds more pixels than the size asked for, so the
        // real figure is read back.
        self->RefreshDrawableSize();
    }
    // SDL may start with text input already on; text events should come only after
    // SetTextInput(true).
    SDL_StopTextInput();
    Log::Info("window {}x{} ({}, {})", self->width_, self->height_, headless ? "headless" : driver,
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return self;
}

Window::~Window() {
    // The framebuffer goes first, since deleting GL objects needs the context, and the context
    // goes before the window it belongs to.
    FreeOffscreenTarget();
    if (context_) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
        gl::ContextDestroyed();
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::MakeOffscreenTarget(int width, int height, std::string* error) {
    // Frees the previous target, so a resize does not leak it. Sizes below 1 are raised to 1.
    FreeOffscreenTarget();
    width = std::max(width, 1);
    height = std::max(height, 1);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        SetError(error, fmt::format("cannot make an offscreen framebuffer of {}x{} (status 0x{:x})", width,
                                    height, status));
        FreeOffscreenTarget();
        return false;
    }
    // Set only on success, so a failed attempt leaves the last good size in place. The new
    // framebuffer stays bound.
    width_ = width;
    height_ = height;
    return true;
}

void Window::FreeOffscreenTarget() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed ids make a second call harmless, and the destructor may follow a failed
    // MakeOffscreenTarget that has already freed everything.
    fbo_ = colour_ = depth_ = 0;
}

void Window::RefreshDrawableSize() { SDL_GL_GetDrawableSize(window_, &width_, &height_); }

void Window::SetSize(int width, int height) {
    if (!Headless() || (width == width_ && height == height_)) return;
    std::string error;
    int oldWidth = width_, oldHeight = height_;
    // The old target is gone by the time the new one fails, so one of the old size is built again.
    // The first error stays in the local string; a failure of the second attempt is logged.
    if (!MakeOffscreenTarget(width, height, &error)) MakeOffscreenTarget(oldWidth, oldHeight, nullptr);
    // A flag rather than a queue: several calls between two polls give one Resized event with the
    // latest size.
    pendingResize_ = true;
}

void Window::Swap() {
    // Headless, the end of a frame still hands its drawing on: a software rasteriser otherwise
    // keeps every unflushed frame's commands and buffers, and memory grows with each frame drawn.
    if (Headless())
        glFlush();
    else
        SDL_GL_SwapWindow(window_);
}

void Window::WaitForDrawing() { glFinish(); }

void Window::SetTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine
