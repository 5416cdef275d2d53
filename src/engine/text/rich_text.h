#pragma once
// Inline style tags in label text: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red> and
// <size=N> (pixels), each closed by its </name>. Tags nest. A tag that is unknown, malformed or
// closes nothing open stays in the text as written, so a typo shows up on screen rather than
// swallowing words; a tag left open runs to the end of the text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_color.h"

namespace engine {

/// A stretch of the shown text in one style.
struct RichRun {
    size_t firstByte = 0, byteCount = 0;  // in RichText::plain
    size_t firstChar = 0, charCount = 0;
    std::optional<TextColor> color;  // none: the label's own colour
    bool bold = false, italic = false;
    float size = 0.f;  // 0: the label's own size; else pixels at the label's nominal size

    bool SameStyle(const RichRun& other) const {
        return color == other.color && bold == other.bold && italic == other.italic && size == other.size;
    }
};

struct RichText {
    std::string plain;          // the text shown, tags removed, always valid UTF-8
    std::vector<RichRun> runs;  // cover `plain` in order, without gaps
    size_t charCount = 0;
};

/// Splits tags from text. With `tags` false the whole text is one unstyled run.
RichText ParseRichText(std::string_view utf8, bool tags = true);

}  // namespace engine
