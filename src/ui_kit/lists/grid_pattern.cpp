/*
 * Turns a text pattern into cell centres and places the children on them. Text is split into rows
 * of digits, turned if an angle is given, and reduced to the positions of the cells above 0.
 * LoadFromData stores those in patternPos and clones the first child until there are enough;
 * UpdateDisplay then places or hides the children.
 */
#include <glm/vec3.hpp>

#include <string_view>

#include "engine/text/utf8.h"
#include "ui_kit/lists/display_list.h"
#include "utils/array_tool.h"

namespace KluvUI {

namespace {

// Walks the pattern one character (not byte) at a time; a ',' or the last character closes the
// row. Each character of a row becomes one element by `make`.
template <class T, class Make>
std::vector<std::vector<T>> SplitRows(std::string_view text, Make make) {
    std::vector<std::vector<T>> rows;
    std::vector<T> row;
    size_t pos = 0;
    // Utf8Decode moves pos past the character it reads, so start to pos spans its bytes. A comma
    // at the very end adds no empty row, while two commas in a row do.
    while (pos < text.size()) {
        const size_t start = pos;
        const char32_t c = engine::Utf8Decode(text, pos);
        if (c != U',') row.push_back(make(c, text.substr(start, pos - start)));
        if (c == U',' || pos >= text.size()) {
            rows.push_back(std::move(row));
            // A moved-from vector has no guaranteed content, so it is cleared before the next row
            // uses it.
            row.clear();
        }
    }
    return rows;
}

}  // namespace

void UIGridPattern::Describe(engine::TypeInfo<UIGridPattern>& type) {
    type.Field("pattern", &UIGridPattern::pattern)
        .Field("angle", &UIGridPattern::angle)
        .Field("gridSize", &UIGridPattern::gridSize)
        .Field("patternPos", &UIGridPattern::patternPos);
}

UIGridPattern::Rows UIGridPattern::ConvertToIntArray2D(const std::string& text) {
    // A character that is not a digit becomes 0 but keeps its place, so "1 1" is three cells wide
    // with a gap in the middle.
    return SplitRows<int>(text, [](char32_t c, std::string_view) {
        return c >= U'0' && c <= U'9' ? static_cast<int>(c - U'0') : 0;
    });
}

std::vector<std::vector<std::string>> UIGridPattern::ConvertToCharArray2D(const std::string& text) {
    return SplitRows<std::string>(text, [](char32_t, std::string_view bytes) { return std::string(bytes); });
}

UIGridPattern::Rows UIGridPattern::GetArrayData(const std::string& text, int degrees) {
    Rows rows = ConvertToIntArray2D(text);
    if (degrees != 0) rows = KluvUtils::ArrayTool::Rotate2D(rows, degrees);
    return rows;
}

std::vector<glm::vec2> UIGridPattern::GetArrayPos(const std::string& text, int degrees) {
    const Rows rows = GetArrayData(text, degrees);
    std::vector<glm::vec2> centres;
    // Empty text gives no rows, and rows.front() below needs at least one.
    if (rows.empty()) return centres;
    const float height = static_cast<float>(rows.size());
    // The first row sets the width for centring, so rows of another length start at the same left
    // edge. For "111,000,111" the offsets are 1 each way: the top row lands at (-1, 1), (0, 1) and
    // (1, 1), the bottom row at y = -1.
    const float width = static_cast<float>(rows.front().size());
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j)
            if (rows[i][j] > 0)
                centres.emplace_back(static_cast<float>(j) - (width / 2 - 0.5f),
                                     height / 2 - 0.5f - static_cast<float>(i));
    return centres;
}

void UIGridPattern::LoadFromData(const std::string& text, int degrees) {
    pattern = text;
    angle = degrees;
    patternPos = GetArrayPos(text, degrees);
    engine::Node* node = GetNode();
    // The first child is the cell every other one is copied from; without it nothing can be made.
    if (engine::Node* cell = node->GetChild(0)) {
        // Children are added but not removed; a surplus left by a larger pattern is hidden by
        // UpdateDisplay and used again later.
        while (node->ChildCount() < patternPos.size()) {
            engine::Node* copy = engine::Clone(cell, node, true);
            // A failed clone leaves the child count as it was, so without this exit the loop would
            // not end.
            if (!copy) break;
            copy->SetLocalScale({1.f, 1.f, 1.f});
        }
    }
    UpdateDisplay();
}

// Works from patternPos and gridSize alone; a new pattern or angle takes effect through
// LoadFromData.
void UIGridPattern::UpdateDisplay() {
    engine::Node* node = GetNode();
    const glm::vec3 euler = node->EulerAngles();
    // The pattern's turn is already worked into patternPos, so a z turn left on the node would
    // tilt the grid further.
    node->SetEulerAngles({euler.x, euler.y, 0.f});
    const auto children = node->Children();
    for (size_t k = 0; k < children.size(); ++k) {
        const bool shown = k < patternPos.size();
        children[k]->SetActive(shown);
        // With gridSize 70, the cell (-1, 1) is placed at (-70, 70, 0).
        if (shown)
            children[k]->SetLocalPosition({patternPos[k].x * gridSize, patternPos[k].y * gridSize, 0.f});
    }
}

}  // namespace KluvUI
