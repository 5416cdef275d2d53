/*
 * Widens a label's lettering by shifting its glyph quads sideways. OnEnable hooks the label on the
 * same node, Apply moves each quad that comes through the hook, and OnDisable takes the hook away.
 * MapCharacters keeps the place of each shown character in its line, and Offset turns that place
 * into a distance. The map is rebuilt when the text or its rich text flag changes, while spacing
 * and alignment are read afresh for each quad.
 */
#include "ui_kit/text/ui_text_spacing.h"

#include <cmath>

#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

namespace KluvUI {

void UITextSpacing::Describe(engine::TypeInfo<UITextSpacing>& type) {
    type.Field("Spacing", &UITextSpacing::Spacing).Method("Refresh", &UITextSpacing::Refresh);
}

UITextSpacing::HorizontalAlignmentType UITextSpacing::AlignmentType(engine::Alignment alignment) {
    using engine::Alignment;
    switch (alignment) {
        case Alignment::UpperLeft:
        case Alignment::MiddleLeft:
        case Alignment::LowerLeft:
            return HorizontalAlignmentType::Left;
        case Alignment::UpperCenter:
        case Alignment::MiddleCenter:
        case Alignment::LowerCenter:
            return HorizontalAlignmentType::Center;
        default:
            return HorizontalAlignmentType::Right;
    }
}

// With spacing 2, the four characters of a line move by 0, 2, 4, 6 when left aligned, by -3, -1,
// 1, 3 when centred and by -6, -4, -2, 0 when right aligned.
float UITextSpacing::Offset(HorizontalAlignmentType alignment, int k, int count, float spacing) {
    switch (alignment) {
        case HorizontalAlignmentType::Left:
            return static_cast<float>(k) * spacing;
        case HorizontalAlignmentType::Center: {
            // An even line has no middle character: its two middle ones move half a step apart.
            const float half = count % 2 == 0 ? 0.5f : 0.f;
            return (static_cast<float>(k - count / 2) + half) * spacing;
        }
        case HorizontalAlignmentType::Right:
            return -static_cast<float>(count - 1 - k) * spacing;
    }
    return 0;
}

void UITextSpacing::OnEnable() {
    auto* text = GetNode()->GetComponent<engine::TextLabel>();
    if (!text) {
        engine::Log::Error("Missing Text component");
        return;
    }
    // Remembered so that OnDisable and Refresh reach the very label that was hooked.
    hooked_ = text;
    mapped_ = false;
    engine::Ref<UITextSpacing> self(this);
    text->SetGlyphHook([self](engine::GlyphQuad& quad, const engine::TextLayout&) {
        if (UITextSpacing* spacing = self.Get()) spacing->Apply(quad);
    });
}

void UITextSpacing::OnDisable() {
    if (engine::TextLabel* text = hooked_.Get()) text->SetGlyphHook({});
    hooked_ = nullptr;
}

void UITextSpacing::Refresh() {
    if (engine::TextLabel* text = hooked_.Get()) text->RefreshGlyphs();
}

void UITextSpacing::MapCharacters(const engine::TextLabel& text) {
    if (mapped_ && mappedText_ == text.Text() && mappedRich_ == text.RichText()) return;
    mapped_ = true;
    mappedText_ = text.Text();
    mappedRich_ = text.RichText();
    places_.clear();
    // Lines are the text's own, split at line feeds; each character knows its place in its line.
    const std::string plain = engine::ParseRichText(mappedText_, mappedRich_).plain;
    std::u32string chars;
    for (size_t pos = 0; pos < plain.size();) chars.push_back(engine::Utf8Decode(plain, pos));
    int vertex = 0;
    for (size_t start = 0; start <= chars.size();) {
        size_t end = chars.find(U'\n', start);
        const bool last = end == std::u32string::npos;
        if (last) end = chars.size();
        const int count = static_cast<int>(end - start);
        // The line feed gets an entry too, which keeps places_ in step with the character index.
        // For "ab", a line feed and "cd", the first line spans vertices 0 to 17 and the second 18
        // to 29, giving five entries; count stays 2 in both, so the break does not shift the
        // alignment.
        const Line line(vertex, count + (last ? 0 : 1));
        for (int v = line.StartVertexIndex(); v <= line.EndVertexIndex(); v += 6)
            places_.push_back({(v - line.StartVertexIndex()) / 6, count});
        vertex += line.VertexCount();
        if (last) break;
        start = end + 1;
    }
}

void UITextSpacing::Apply(engine::GlyphQuad& quad) {
    engine::TextLabel* text = hooked_.Get();
    if (!text || !IsActiveAndEnabled()) return;
    MapCharacters(*text);
    // A glyph without an entry in the map stays where it is.
    if (quad.charIndex < 0 || quad.charIndex >= static_cast<int>(places_.size())) return;
    const CharPlace place = places_[static_cast<size_t>(quad.charIndex)];
    const float dx = Offset(AlignmentType(text->Alignment()), place.k, place.count, Spacing);
    // Both edges move alike, so the glyph keeps its width.
    quad.dst.left += dx;
    quad.dst.right += dx;
}

}  // namespace KluvUI
