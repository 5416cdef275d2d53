#include "engine/render/screenshot.h"

#include "engine/render/image.h"
#include "engine/render/render_system.h"

namespace engine {

bool SaveScreenshot(RenderSystem& render, const std::string& path, std::string* error) {
    if (path.empty()) {
        if (error) *error = "a screenshot needs a file name";
        return false;
    }
    render.Draw();
    // Read before anybody swaps: a real window's back buffer holds nothing certain after that.
    Image image = render.GetRenderer().ReadPixels();
    if (image.Empty()) {
        if (error) *error = "the window has no pixels to save";
        return false;
    }
    return SavePng(path, image, error);
}

}  // namespace engine
