#pragma once
// How a label's text looks and sits in its box.
#include <string>

#include "engine/text/text_color.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    /// A name given to FontLibrary::SetFamilyFallbacks ("display", "body", ...) or a font family.
    std::string family = "display";
    /// Pixels; rounded to whole pixels, which is also the step of the glyph cache.
    float size = 32.f;
    TextColor color;
    bool bold = false;
    bool italic = false;
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// Breaks lines at the box width (between words, inside a word only when it cannot fit).
    bool wrap = true;
    /// Distance between baselines as a multiple of the font's own line height.
    float lineSpacing = 1.f;
    /// Reads <b>, <i>, <color=...> and <size=N> tags (see rich_text.h); off shows tags as typed.
    bool richText = true;
    /// Shrinks to fit the box: the largest whole size in [bestFitMin, bestFitMax] that fits is used
    /// and `size` is ignored. <size=N> tags shrink in proportion to bestFitMax.
    bool bestFit = false;
    float bestFitMin = 10.f;
    float bestFitMax = 32.f;
    /// Pixels around each glyph; 0 means no outline. Does not shrink with best fit.
    float outlineWidth = 0.f;
    TextColor outlineColor{0.f, 0.f, 0.f, 1.f};
    /// Drawn under the text (under the outline, when there is one); alpha 0 means no shadow.
    TextColor shadowColor{0.f, 0.f, 0.f, 0.f};
    float shadowOffsetX = 0.f;  // pixels, right
    float shadowOffsetY = 0.f;  // pixels, down
};

}  // namespace engine
