/*
 * Turns a label's string and style into glyph quads, keeps that layout until something it depends
 * on changes, and appends the quads to meshes split by atlas page. Setters store a value and
 * report it through ContentChanged; the layout is made on demand by EnsureLayout, for drawing and
 * for queries alike. Preferred sizes take a separate path with a cache of their own, measured
 * without the rect's height or the glyph hook. Both caches check the text system's epoch, because
 * quads made before the atlas started over no longer match its pixels.
 */
#include "engine/ui/text_label.h"

#include <cmath>

#include "engine/render/geometry.h"
#include "engine/ui/text_label_system.h"

namespace engine {
namespace {

// Fills are laid out in this colour, which no colour tag (whole bytes) can produce; a quad that
// still has it takes the label's colour, so recolouring a label needs no new layout.
constexpr TextColor kLabelColour{0.123457f, 0.654321f, 0.975309f, 1.f};

TextColor ToText(glm::vec4 c) { return {c.r, c.g, c.b, c.a}; }

// Decides whether a cached layout or measure can be reused, so it has to compare every field
// Style() fills in. A field added there but not here would let a change to it return the old
// layout.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.family == b.family && a.size == b.size && a.color == b.color && a.bold == b.bold &&
           a.italic == b.italic && a.align == b.align && a.verticalAlign == b.verticalAlign &&
           a.wrap == b.wrap && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
           a.bestFit == b.bestFit && a.bestFitMin == b.bestFitMin && a.bestFitMax == b.bestFitMax &&
           a.outlineWidth == b.outlineWidth && a.outlineColor == b.outlineColor &&
           a.shadowColor == b.shadowColor && a.shadowOffsetX == b.shadowOffsetX &&
           a.shadowOffsetY == b.shadowOffsetY;
}

}  // namespace

void TextLabel::Describe(TypeInfo<TextLabel>& type) {
    type.Base<Graphic>()
        .Field("text", &TextLabel::text_)
        .Field("font", &TextLabel::font_)
        .Field("fontSize", &TextLabel::fontSize_)
        .Field("bold", &TextLabel::bold_)
        .Field("italic", &TextLabel::italic_)
        .Field("alignment", &TextLabel::alignment_)
        .Field("wrap", &TextLabel::wrap_)
        .Field("lineSpacing", &TextLabel::lineSpacing_)
        .Field("richText", &TextLabel::richText_)
        .Field("bestFit", &TextLabel::bestFit_)
        .Field("bestFitMin", &TextLabel::bestFitMin_)
        .Field("bestFitMax", &TextLabel::bestFitMax_)
        .Field("outlineColor", &TextLabel::outlineColor_)
        .Field("outlineWidth", &TextLabel::outlineWidth_)
        .Field("shadowColor", &TextLabel::shadowColor_)
        .Field("shadowOffset", &TextLabel::shadowOffset_);
}

void TextLabel::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void TextLabel::SetFont(std::string family) {
    font_ = std::move(family);
    Changed();
}

void TextLabel::SetFontSize(float size) {
    fontSize_ = size;
    Changed();
}

void TextLabel::SetBold(bool on) {
    bold_ = on;
    Changed();
}

void TextLabel::SetItalic(bool on) {
    italic_ = on;
    Changed();
}

// Passes false, as the colours, the shadow offset and the glyph hook do: these leave the preferred
// size alone. Settings that can alter it go through Changed(), which passes true.
void TextLabel::SetAlignment(engine::Alignment alignment) {
    alignment_ = alignment;
    ContentChanged(false);
}

void TextLabel::SetWrap(bool on) {
    wrap_ = on;
    Changed();
}

void TextLabel::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Changed();
}

void TextLabel::SetRichText(bool on) {
    richText_ = on;
    Changed();
}

void TextLabel::SetBestFit(bool on) {
    bestFit_ = on;
    Changed();
}

void TextLabel::SetBestFitMin(float size) {
    bestFitMin_ = size;
    Changed();
}

void TextLabel::SetBestFitMax(float size) {
    bestFitMax_ = size;
    Changed();
}

void TextLabel::SetOutlineColor(glm::vec4 color) {
    outlineColor_ = color;
    ContentChanged(false);
}

void TextLabel::SetOutlineWidth(float width) {
    outlineWidth_ = width;
    Changed();
}

void TextLabel::SetShadowColor(glm::vec4 color) {
    shadowColor_ = color;
    ContentChanged(false);
}

void TextLabel::SetShadowOffset(glm::vec2 offset) {
    shadowOffset_ = offset;
    ContentChanged(false);
}

void TextLabel::SetGlyphHook(GlyphHook hook) {
    hook_ = std::move(hook);
    RefreshGlyphs();
}

// A hook cannot be compared with the one before, so this counter stands in for it: EnsureLayout
// lays out again when the number differs from the one it stored. Without the increment a redraw
// would reuse the quads of the hook's earlier answers.
void TextLabel::RefreshGlyphs() {
    ++hookVersion_;
    ContentChanged(false);
}

TextStyle TextLabel::Style() const {
    TextStyle style;
    style.family = font_;
    style.size = fontSize_;
    style.color = kLabelColour;
    style.bold = bold_;
    style.italic = italic_;
    glm::vec2 place = AlignmentFractions(alignment_);
    // Exactly 0 is left and exactly 1 is right; any other fraction, such as 0.5, centres. The
    // vertical choice below works the same way from the top.
    style.align = place.x == 0   ? HorizontalAlign::Left
                  : place.x == 1 ? HorizontalAlign::Right
                                 : HorizontalAlign::Center;
    style.verticalAlign = place.y == 0   ? VerticalAlign::Top
                          : place.y == 1 ? VerticalAlign::Bottom
                                         : VerticalAlign::Middle;
    style.wrap = wrap_;
    style.lineSpacing = lineSpacing_;
    style.richText = richText_;
    style.bestFit = bestFit_;
    style.bestFitMin = bestFitMin_;
    style.bestFitMax = bestFitMax_;
    style.outlineWidth = outlineWidth_;
    style.outlineColor = ToText(outlineColor_);
    style.shadowColor = ToText(shadowColor_);
    style.shadowOffsetX = shadowOffset_.x;
    // The label's offset has y up and the layout has y down, so the sign flips: (2, -3) is passed
    // on as (2, 3), still a shadow to the lower right.
    style.shadowOffsetY = -shadowOffset_.y;
    return style;
}

TextStyle TextLabel::MeasureStyle() const {
    // What the text asks for: its largest size, placed top-left, colours and effects aside
    // (they do not change the room it takes, and leaving them out keeps one cached measure).
    TextStyle style = Style();
    // Has to read bestFit before the next line clears it. With best fit on and bestFitMax at 40,
    // the text is measured at 40 whatever fontSize_ says.
    if (style.bestFit) style.size = style.bestFitMax;
    style.bestFit = false;
    style.align = HorizontalAlign::Left;
    style.verticalAlign = VerticalAlign::Top;
    style.shadowColor = {0.f, 0.f, 0.f, 0.f};
    style.outlineColor = {0.f, 0.f, 0.f, 1.f};
    return style;
}

glm::vec2 TextLabel::BoxSize() const {
    const RectTransform* rect = GetNode()->Rect();
    return rect ? rect->Size() : glm::vec2(0.f);
}

// Returns a reference to layout_, which the next layout overwrites, so callers should not hold it
// across a change to the label.
const TextLayout& TextLabel::EnsureLayout() {
    TextLabelSystem& texts = TextLabelSystem::Get();
    const TextStyle style = Style();
    const glm::vec2 box = BoxSize();
    const uint64_t epoch = texts.LayoutEpoch();
    // The cached layout stands only if the epoch, hook version, box, text and style all match; the
    // cheap number checks run first, the string and style last.
    if (layoutValid_ && layoutEpoch_ == epoch && layoutHook_ == hookVersion_ && layoutBox_ == box &&
        layoutText_ == text_ && SameStyle(layoutStyle_, style))
        return layout_;
    layout_ = texts.LayoutText(text_, style, box.x, box.y, hook_);
    ++layoutCount_;
    layoutText_ = text_;
    layoutStyle_ = style;
    layoutBox_ = box;
    layoutHook_ = hookVersion_;
    // Laying out may fill the atlas up and start it over; the epoch after the call is the one
    // these quads belong to.
    layoutEpoch_ = texts.LayoutEpoch();
    layoutValid_ = true;
    return layout_;
}

// Lets a label whose own settings did not change be rebuilt when the epoch has moved, for instance
// because another label's text made the atlas start over.
bool TextLabel::ContentStale() {
    return !layoutValid_ || TextLabelSystem::Get().LayoutEpoch() != layoutEpoch_;
}

bool TextLabel::Overflowing() { return EnsureLayout().overflow; }

float TextLabel::UsedFontSize() { return EnsureLayout().usedSize; }

const TextLayout& TextLabel::CurrentLayout() { return EnsureLayout(); }

// The axis is 0 for width and 1 for height and indexes measured_ directly, so no other value is
// valid. Each axis has its own slot, so asking for both in turn does not push either result out.
// With wrapping on and a rect 200 wide, the height is measured at 200 and the width at 0.
float TextLabel::PreferredSize(int axis) const {
    TextLabelSystem& texts = TextLabelSystem::Get();
    const TextStyle style = MeasureStyle();
    // The height depends on the width the text wraps at; the width is the unwrapped text's.
    const float width = axis == 1 && wrap_ ? BoxSize().x : 0.f;
    const uint64_t epoch = texts.LayoutEpoch();
    Measure& cached = measured_[axis];
    if (cached.valid && cached.epoch == epoch && cached.width == width && cached.text == text_ &&
        SameStyle(cached.style, style))
        return cached.value;
    // No hook is passed, so letters it moves or hides do not change the preferred size.
    TextLayout layout = texts.LayoutText(text_, style, width, 0.f);
    ++layoutCount_;
    // Reads the epoch again, since this layout too may restart the atlas; storing the earlier
    // value would make the next call measure again.
    cached = {text_, style, width, texts.LayoutEpoch(), axis == 0 ? layout.width : layout.height, true};
    return cached.value;
}

void TextLabel::BuildMesh(std::vector<GraphicMesh>& meshes, const glm::mat4& toWorld, const Rect2& rect) {
    // The layout comes before SyncPages because it can add glyphs to the atlas; the other way
    // round, new glyphs would miss that upload.
    const TextLayout& layout = EnsureLayout();
    TextLabelSystem& texts = TextLabelSystem::Get();
    texts.SyncPages();
    const glm::vec4 colour = Color();
    const float top = rect.y + rect.height;
    int page = -1;
    size_t part = 0;
    for (const GlyphQuad& quad : layout.quads) {
        if (!quad.visible) continue;
        // Starts a new mesh when the page changes or four more vertices would pass 65536: at 65532
        // a quad still fits, at 65536 it does not. Since page starts at -1, the first visible quad
        // opens its own mesh even if the caller's list already holds some. Going back to an
        // earlier page also opens a new mesh, which keeps the quads in drawing order.
        if (quad.page != page || meshes.empty() || meshes[part].mesh.vertices.size() + 4 > 65536) {
            page = quad.page;
            part = meshes.size();
            meshes.emplace_back().texture = texts.PageTexture(page);
        }
        // Alpha is left out of the test, so a hook can fade a letter and it still follows the
        // label's colour.
        const bool own = quad.color.r == kLabelColour.r && quad.color.g == kLabelColour.g &&
                         quad.color.b == kLabelColour.b;
        // The label's alpha multiplies both kinds of quad, so fading the label fades recoloured
        // letters too: 0.5 on a quad and 0.5 on the label give 0.25.
        const glm::vec4 tint =
            own ? glm::vec4(colour.r, colour.g, colour.b, quad.color.a * colour.a)
                : glm::vec4(quad.color.r, quad.color.g, quad.color.b, quad.color.a * colour.a);
        // Converts from y down at the rect's top to y up: with the rect at y 10 and 100 high, top
        // is 110, and a quad whose bottom is at 30 gets its lower edge at 80.
        ImageShape shape{{rect.x + quad.dst.left, top - quad.dst.bottom, quad.dst.Width(), quad.dst.Height()},
                         tint,
                         toWorld};
        // Page rows run top first, the quad's y up: its bottom edge samples the glyph's last row.
        FloatRect uv{quad.uv.left, quad.uv.bottom, quad.uv.Width(), -quad.uv.Height()};
        Mesh2D& mesh = meshes[part].mesh;
        const size_t first = mesh.vertices.size();
        AppendQuad(mesh, shape, uv);
        // Effects that sweep across the label want positions across the whole rect.
        for (size_t i = first; i < mesh.vertices.size(); ++i) {
            // Turns the corner's place within its quad into a point on the canvas rect, then into
            // a fraction of the whole label; a rect with no width or height gives 0 instead of
            // dividing by it.
            glm::vec2 corner = shape.rect.At(mesh.vertices[i].local);
            mesh.vertices[i].local = {rect.width > 0 ? (corner.x - rect.x) / rect.width : 0.f,
                                      rect.height > 0 ? (corner.y - rect.y) / rect.height : 0.f};
        }
    }
}

}  // namespace engine
