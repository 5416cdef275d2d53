#pragma once
// A long list over a scroll view that keeps only the cells in view (plus one) alive, moving and
// refilling them as the list scrolls, so a thousand entries cost a dozen nodes.
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

class RecyclingList : public Component {
public:
    static constexpr std::string_view kTypeName = "RecyclingList";
    using Fill = std::function<void(Node* cell, int index)>;

    /// The scroll view it fills; unset means the one on this node.
    Ref<ScrollRect> scrollRect;
    /// One cell, kept inactive; every cell is a copy of it. Its size along the list is the step.
    Ref<Node> cellTemplate;
    bool horizontal = false;
    float spacing = 0;
    float paddingStart = 0, paddingEnd = 0;

    static void Describe(TypeInfo<RecyclingList>& type);

    /// How each cell shows its entry; called whenever a cell takes a new index.
    void SetFill(Fill fill) { fill_ = std::move(fill); }
    /// The number of entries. Cells are re-laid and refilled; the scroll offset is kept in range.
    void SetCount(int count);
    int Count() const { return count_; }
    /// Fills every live cell again (the entries changed, not their number).
    void RefreshCells();
    /// Scrolls so entry `index` sits at the start of the view, over `seconds` (0: at once).
    void ScrollToIndex(int index, float seconds = 0);
    bool IsScrolling() const { return animating_; }

    /// Cells alive now, and the one showing an index (null when it is out of view).
    size_t CellCount() const { return cells_.size(); }
    Node* CellFor(int index) const;
    /// The index a live cell shows, or -1.
    int IndexOf(const Node* cell) const;
    /// The first index shown.
    int FirstIndex() const { return first_; }

protected:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Cell {
        Ref<Node> node;
        int index = -1;
    };
    ScrollRect* Scroll() const;
    Node* Content() const;
    int Axis() const { return horizontal ? 0 : 1; }
    float Step() const;
    float ContentLength() const;
    float ViewLength() const;
    /// How far the view has moved from the list's start, in content pixels.
    float Offset() const;
    float MaxOffset() const;
    void SetOffset(float offset);
    void Layout();
    void Place(Cell& cell, int index);
    /// Anchors and pivots the rect at the list's start edge, `along` from it into the list.
    void PinToStart(RectTransform& rect, float along) const;

    Fill fill_;
    int count_ = 0;
    int first_ = 0;
    std::vector<Cell> cells_;
    bool busy_ = false;
    bool animating_ = false;
    float animFrom_ = 0, animTo_ = 0, animTime_ = 0, animElapsed_ = 0;
    Ref<ScrollRect> listened_;
    Event<glm::vec2>::ListenerId listener_ = 0;
};

}  // namespace engine
