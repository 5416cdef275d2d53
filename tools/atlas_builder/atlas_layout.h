#pragma once
// Decides where each frame goes: which page, and where on it, with room for extrusion and padding.
#include <optional>
#include <string>
#include <vector>

namespace atlas {

struct LayoutOptions {
    int max_size = 4096;  // a page never grows past this in either direction
    int padding = 2;      // clear pixels between the extruded edges of neighbouring frames
    int extrude = 1;      // edge pixels repeated around each frame
};

struct FrameSize {
    int w = 0, h = 0;
};

struct Placement {
    int page = 0;
    int x = 0, y = 0;  // the frame's own top-left pixel, inside its extruded border
};

struct Layout {
    std::vector<Placement> placements;  // one per frame, in the order given
    int page_count = 0;
    // Every page has this size, so one width and height describe them all.
    int page_width = 0;
    int page_height = 0;
};

struct LayoutError {
    size_t frame = 0;
    std::string reason;
};

/// Packs the frames on as few pages as it can, each page as small as it can find. Fails when a
/// frame cannot fit on a page of the largest size.
std::optional<Layout> LayOut(const std::vector<FrameSize>& frames, const LayoutOptions& options,
                             LayoutError& error);

}  // namespace atlas
