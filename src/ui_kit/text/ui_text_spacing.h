#pragma once
// Wider letter spacing for a label, line by line: each line spreads out from its left end, its
// middle or its right end, whichever the label is aligned to, so the alignment still holds.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text_label.h"

namespace KluvUI {

class UITextSpacing : public engine::Component {
public:
    enum class HorizontalAlignmentType { Left = 0, Center = 1, Right = 2 };

    /// One line's span in a list of six vertices per character (two triangles each), the line
    /// break included for every line but the last.
    class Line {
    public:
        Line(int startVertexIndex, int length)
            : _startVertexIndex(startVertexIndex),
              _endVertexIndex(startVertexIndex + 6 * length - 1),
              _vertexCount(6 * length) {}
        int StartVertexIndex() const { return _startVertexIndex; }
        int EndVertexIndex() const { return _endVertexIndex; }
        int VertexCount() const { return _vertexCount; }

    private:
        int _startVertexIndex, _endVertexIndex, _vertexCount;
    };

    /// Extra distance after every character, in label pixels.
    float Spacing = 1;

    static HorizontalAlignmentType AlignmentType(engine::Alignment alignment);
    /// How far character `k` of a line of `count` characters moves.
    static float Offset(HorizontalAlignmentType alignment, int k, int count, float spacing);

    /// Lays the label out again after `Spacing` changed.
    void Refresh();

    static void Describe(engine::TypeInfo<UITextSpacing>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct CharPlace {
        int k = 0, count = 0;
    };
    void Apply(engine::GlyphQuad& quad);
    void MapCharacters(const engine::TextLabel& text);

    engine::Ref<engine::TextLabel> hooked_;
    std::string mappedText_;
    bool mappedRich_ = false, mapped_ = false;
    std::vector<CharPlace> places_;  // by shown character
};

}  // namespace KluvUI
