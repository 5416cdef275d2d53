/*
 * Works out the key a localised label looks up and moves label anchors between columns. The anchor
 * functions split an anchor's number into row and column, replace the column and join them again,
 * so they rely on anchors being numbered row by row, three to a row. Nothing here keeps state
 * between calls.
 */
#include "utils/i18n/i18n_label_support.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/text/utf8.h"

namespace KluvUtils::I18n {
namespace {

bool IsBlank(char32_t c) {
    switch (c) {
        case U' ':
        case U'\t':
        case U'\n':
        case U'\v':
        case U'\f':
        case U'\r':
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            // The zero-width space U+200B lies just past this range, so it counts as a letter and
            // is kept.
            return c >= 0x2000 && c <= 0x200A;
    }
}

// Anchor 5 is row 1, column 2, and At(1, 2) gives 1 * 3 + 2 = 5 again.
int Row(engine::Alignment anchor) { return static_cast<int>(anchor) / 3; }
int Column(engine::Alignment anchor) { return static_cast<int>(anchor) % 3; }
engine::Alignment At(int row, int column) { return static_cast<engine::Alignment>(row * 3 + column); }

int ColumnOf(I18NAlignment side) {
    switch (side) {
        case I18NAlignment::Left:
            return 0;
        case I18NAlignment::Right:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
    // Walk by character, so a multi-byte blank is recognised and a letter is never cut in two.
    size_t begin = 0, end = 0;
    bool seenLetter = false;
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        const char32_t c = engine::Utf8Decode(text, pos);
        if (pos <= start) pos = start + 1;  // never stall on a broken sequence
        if (IsBlank(c)) continue;
        if (!seenLetter) begin = start, seenLetter = true;
        // Only a non-blank character moves the end, so inner blanks stay: " a b " gives begin 1
        // and end 4, hence "a b".
        end = pos;
    }
    return seenLetter ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::string LabelKey(std::string_view customKey, std::string_view labelText, bool trimCustomKey) {
    // A custom key of nothing but blanks still wins here; trimmed, it becomes an empty key and
    // does not fall back to the label's text.
    if (!customKey.empty()) return trimCustomKey ? TrimBlanks(customKey) : std::string(customKey);
    std::string key(labelText);
    // '$' is one byte that never occurs inside a multi-byte character, so erasing it is safe.
    if (!key.empty() && key.front() == '$') std::erase(key, '$');
    return key;
}

engine::Alignment AlignTowards(engine::Alignment defaultAnchor, I18NAlignment wanted) {
    if (Column(defaultAnchor) == 1 || wanted == I18NAlignment::Center) return defaultAnchor;
    return At(Row(defaultAnchor), ColumnOf(wanted));
}

engine::Alignment AlignInRow(engine::Alignment anchor, I18NAlignment wanted) {
    // The clamp keeps the result within anchors 0 to 8 even for a number outside them: 10 would be
    // row 3 and is taken as row 2.
    const int row = std::clamp(Row(anchor), 0, 2);
    return At(row, ColumnOf(wanted));
}

std::string DescribeComponent(const engine::Component& component) {
    const engine::Node* node = component.GetNode();
    return (node ? node->Name() : std::string("?")) + " (" + component.TypeName() + ")";
}

}  // namespace KluvUtils::I18n
