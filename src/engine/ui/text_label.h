#pragma once
// The engine's text on a canvas: a string laid out in the node's rect with the engine's text
// system and drawn as quads from its glyph atlas.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_alignment.h"
#include "engine/ui/layout_element.h"

namespace engine {

class TextLabel : public Graphic, public LayoutSource, public TextTarget {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    /// A family name the font library knows ("display", "body", or a font family).
    const std::string& Font() const { return font_; }
    void SetFont(std::string family);
    /// Pixels; ignored while best fit is on.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool Bold() const { return bold_; }
    void SetBold(bool on);
    bool Italic() const { return italic_; }
    void SetItalic(bool on);
    engine::Alignment Alignment() const { return alignment_; }
    void SetAlignment(engine::Alignment alignment);
    /// Breaks lines at the rect's width; off keeps each line whole.
    void SetWrap(bool on);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    /// Reads <b>, <i>, <color=...> and <size=N> tags.
    bool RichText() const { return richText_; }
    void SetRichText(bool on);
    /// Shrinks the text to the largest whole size from the least size to BestFitMax that fits the
    /// rect.
    void SetBestFit(bool on);
    void SetBestFitMin(float size);
    float BestFitMax() const { return bestFitMax_; }
    void SetBestFitMax(float size);
    /// An outline of the given width in pixels around every letter; width 0 draws none.
    void SetOutlineColor(glm::vec4 color);
    void SetOutlineWidth(float width);
    /// A copy of the letters under them, moved by the offset (UI pixels, y up); alpha 0 draws none.
    void SetShadowColor(glm::vec4 color);
    void SetShadowOffset(glm::vec2 offset);

    /// Called on every glyph quad after each layout, to move, recolour or hide it (a typing
    /// reveal, letter spacing). A recoloured quad keeps its colour; the label's colour applies to
    /// the ones left alone.
    void SetGlyphHook(GlyphHook hook);
    /// The hook's answers changed (a typing reveal moved on): lay out and draw again.
    void RefreshGlyphs();

    /// The text does not fit the rect: with best fit, not even at the smallest size.
    bool Overflowing();
    /// The size the text is laid out at (best fit's choice).
    float UsedFontSize();
    /// The layout as drawn now, in the rect's box (top-left origin, y down).
    const TextLayout& CurrentLayout();
    /// The width of the text on one line per paragraph, and its height at the rect's width.
    float PreferredWidth() const { return PreferredSize(0); }
    /// Calls this label made into the text system, so tests can see that nothing is redone.
    int LayoutCount() const { return layoutCount_; }

    std::string TweenText() const override { return text_; }
    void SetTweenText(const std::string& text) override { SetText(text); }

    float MinSize(int) const override { return 0; }
    float PreferredSize(int axis) const override;
    float FlexibleSize(int) const override { return -1; }

    static void Describe(TypeInfo<TextLabel>& type);

protected:
    void BuildMesh(std::vector<GraphicMesh>& meshes, const glm::mat4& toWorld, const Rect2& rect) override;
    bool ContentStale() override;

private:
    struct Measure {
        std::string text;
        TextStyle style;
        float width = -1;
        uint64_t epoch = 0;
        float value = 0;
        bool valid = false;
    };
    TextStyle Style() const;
    TextStyle MeasureStyle() const;
    glm::vec2 BoxSize() const;
    const TextLayout& EnsureLayout();
    void Changed() { ContentChanged(true); }

    std::string text_;
    std::string font_ = "display";
    float fontSize_ = 32.f;
    bool bold_ = false, italic_ = false;
    engine::Alignment alignment_ = engine::Alignment::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.f;
    bool richText_ = true;
    bool bestFit_ = false;
    float bestFitMin_ = 10.f, bestFitMax_ = 40.f;
    glm::vec4 outlineColor_{0.f, 0.f, 0.f, 1.f};
    float outlineWidth_ = 0.f;
    glm::vec4 shadowColor_{0.f, 0.f, 0.f, 0.f};
    glm::vec2 shadowOffset_{0.f, 0.f};

    GlyphHook hook_;
    uint64_t hookVersion_ = 0;

    TextLayout layout_;
    std::string layoutText_;
    TextStyle layoutStyle_;
    glm::vec2 layoutBox_{-1.f};
    uint64_t layoutEpoch_ = 0;
    uint64_t layoutHook_ = 0;
    bool layoutValid_ = false;
    mutable Measure measured_[2];
    mutable int layoutCount_ = 0;
};

}  // namespace engine
