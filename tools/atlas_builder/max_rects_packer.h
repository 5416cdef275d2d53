#pragma once
// Places rectangles in a bin by keeping the list of maximal free rectangles.
#include <optional>
#include <vector>

namespace atlas {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
};

class MaxRectsPacker {
public:
    MaxRectsPacker(int width, int height);

    /// Places a w x h rectangle as high up, then as far left, as it fits; nothing when it does not.
    std::optional<Rect> Insert(int w, int h);

private:
    void SplitFreeRects(const Rect& used);
    void PruneFreeRects();

    std::vector<Rect> free_;
    std::vector<Rect> pieces_;  // cut from free rectangles by the latest placement
};

}  // namespace atlas
