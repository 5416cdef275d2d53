/*
 * Shows count_ entries through a small pool of cloned cells that are moved and refilled as the
 * view scrolls. Layout does the central work: it sizes the pool from the view, finds the first
 * index from the offset, and gives cells that fell out of range to the indices now missing. It
 * runs on scroll events, on SetCount and in LateUpdate, so a resized view is picked up without a
 * call. Offsets count from the list's start, whichever way the list runs.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"

namespace engine {

void RecyclingList::Describe(TypeInfo<RecyclingList>& type) {
    type.Field("scrollRect", &RecyclingList::scrollRect)
        .Field("cellTemplate", &RecyclingList::cellTemplate)
        .Field("horizontal", &RecyclingList::horizontal)
        .Field("spacing", &RecyclingList::spacing)
        .Field("paddingStart", &RecyclingList::paddingStart)
        .Field("paddingEnd", &RecyclingList::paddingEnd)
        .Method("SetCount", &RecyclingList::SetCount)
        .Method("RefreshCells", &RecyclingList::RefreshCells);
}

ScrollRect* RecyclingList::Scroll() const {
    if (ScrollRect* scroll = scrollRect.Get()) return scroll;
    return GetComponent<ScrollRect>();
}

Node* RecyclingList::Content() const {
    ScrollRect* scroll = Scroll();
    Node* content = scroll ? scroll->content.Get() : nullptr;
    return content && content->Rect() ? content : nullptr;
}

float RecyclingList::Step() const {
    Node* cell = cellTemplate.Get();
    if (!cell || !cell->Rect()) return 0;
    return cell->Rect()->Size()[Axis()] + spacing;
}

float RecyclingList::ContentLength() const {
    if (count_ <= 0) return paddingStart + paddingEnd;
    // Spacing lies between cells, so the last one's is taken off: 3 cells of 100 with spacing 10
    // and no padding give 3 * 110 - 10 = 320.
    return paddingStart + paddingEnd + float(count_) * Step() - spacing;
}

float RecyclingList::ViewLength() const {
    ScrollRect* scroll = Scroll();
    if (!scroll) return 0;
    Rect2 view = scroll->ViewBounds();
    return horizontal ? view.width : view.height;
}

float RecyclingList::Offset() const {
    ScrollRect* scroll = Scroll();
    if (!scroll || !Content()) return 0;
    Rect2 view = scroll->ViewBounds(), content = scroll->ContentBounds();
    // y grows upward, so a vertical list compares top edges and a horizontal one left edges.
    // Content pulled back past its start gives a negative offset.
    return horizontal ? view.Min().x - content.Min().x : content.Max().y - view.Max().y;
}

float RecyclingList::MaxOffset() const { return std::max(0.f, ContentLength() - ViewLength()); }

void RecyclingList::SetOffset(float offset) {
    Node* content = Content();
    if (!content) return;
    // Working with the difference means the anchored position's own zero point does not matter
    // here.
    float move = std::clamp(offset, 0.f, MaxOffset()) - Offset();
    glm::vec2 anchored = content->Rect()->AnchoredPosition();
    // Scrolling on down a vertical list lifts the content; on along a horizontal one moves it left.
    if (horizontal)
        anchored.x -= move;
    else
        anchored.y += move;
    content->Rect()->SetAnchoredPosition(anchored);
}

void RecyclingList::Wake() {
    if (Node* cell = cellTemplate.Get()) cell->SetActive(false);
    // The content grows from the list's start: its top (or left) edge stays put.
    if (Node* content = Content()) PinToStart(*content->Rect(), 0);
}

void RecyclingList::OnEnable() {
    if (ScrollRect* scroll = Scroll()) {
        Ref<RecyclingList> self(this);
        // The view listened to is remembered, since scrollRect may point elsewhere by the time
        // OnDisable removes the listener.
        listened_.Reset(scroll);
        listener_ = scroll->onValueChanged.AddListener([self](glm::vec2) {
            if (self) self->Layout();
        });
    }
    Layout();
}

void RecyclingList::OnDisable() {
    if (ScrollRect* scroll = listened_.Get()) scroll->onValueChanged.RemoveListener(listener_);
    listened_.Reset();
    animating_ = false;
}

void RecyclingList::SetCount(int count) {
    count_ = std::max(0, count);
    if (Node* content = Content()) {
        // Read before the resize, then put back through SetOffset, which clamps it to the new
        // length. A list that shrinks therefore does not stay scrolled past its end.
        float offset = Offset();
        content->Rect()->SetSize(Axis(), ContentLength());
        SetOffset(offset);
    }
    // Every index may stand for another entry now: refill all.
    for (Cell& cell : cells_) cell.index = -1;
    Layout();
}

void RecyclingList::RefreshCells() {
    if (!fill_) return;
    // Loops over a copy, because fill_ may change the list and so resize cells_ during the loop.
    for (Cell& cell : std::vector(cells_))
        if (Node* node = cell.node.Get(); node && cell.index >= 0) fill_(node, cell.index);
}

void RecyclingList::ScrollToIndex(int index, float seconds) {
    // The index is clamped to an existing entry, then the offset to what can be scrolled. With 10
    // cells of step 100, no padding or spacing and a view of 300, index 9 asks for 900 and gets
    // 700.
    float target =
        std::clamp(float(std::clamp(index, 0, std::max(0, count_ - 1))) * Step(), 0.f, MaxOffset());
    if (ScrollRect* scroll = Scroll()) scroll->StopMovement();
    if (seconds <= 0) {
        animating_ = false;
        SetOffset(target);
        Layout();
        return;
    }
    animating_ = true;
    animFrom_ = Offset();
    animTo_ = target;
    animTime_ = seconds;
    animElapsed_ = 0;
}

Node* RecyclingList::CellFor(int index) const {
    for (const Cell& cell : cells_)
        if (cell.index == index) return cell.node.Get();
    return nullptr;
}

int RecyclingList::IndexOf(const Node* cell) const {
    for (const Cell& c : cells_)
        if (c.node.Get() == cell) return c.index;
    return -1;
}

void RecyclingList::LateUpdate() {
    if (animating_) {
        ScrollRect* scroll = Scroll();
        if (scroll && scroll->IsDragging()) {
            animating_ = false;  // the player took over
        } else {
            // Unscaled time keeps the scroll running while game time is slowed or stopped.
            animElapsed_ += static_cast<float>(Engine::Current().GetTime().unscaledDeltaTime);
            float t = std::clamp(animElapsed_ / animTime_, 0.f, 1.f);
            // Cubic ease-out: at half the time, 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way is done.
            float eased = 1.f - (1.f - t) * (1.f - t) * (1.f - t);
            SetOffset(animFrom_ + (animTo_ - animFrom_) * eased);
            if (scroll) scroll->StopMovement();
            animating_ = t < 1.f;
        }
    }
    Layout();
}

void RecyclingList::Layout() {
    Node* content = Content();
    Node* templ = cellTemplate.Get();
    // busy_ turns away nested calls while cells_ and the pointers into it are in use.
    if (busy_ || !content || !templ) return;
    float step = Step();
    // The step is a divisor below, and is 0 when the template has no rect.
    if (step <= 0) return;
    busy_ = true;
    // Enough cells to cover the view at any offset: one more than fit whole.
    int pool = count_ == 0 ? 0 : std::min(count_, int(std::ceil(ViewLength() / step)) + 1);
    // Cells whose node was destroyed elsewhere go first, so the counts below deal with living ones
    // and the pool is topped up again.
    std::erase_if(cells_, [](const Cell& cell) { return !cell.node; });
    while (int(cells_.size()) > pool) {
        cells_.back().node->SetActive(false);
        Destroy(cells_.back().node.Get());
        cells_.pop_back();
    }
    while (int(cells_.size()) < pool) {
        Node* node = Clone(templ, content);
        node->SetName(templ->Name() + " " + std::to_string(cells_.size()));
        node->SetActive(true);
        cells_.push_back({Ref<Node>(node), -1});
    }
    // With 20 entries, a pool of 4, step 100 and no padding, an offset of 250 gives first index 2,
    // so indices 2 to 5 have cells. The upper clamp keeps the whole pool on real entries at the
    // list's end.
    first_ = std::clamp(int(std::floor((Offset() - paddingStart) / step)), 0, std::max(0, count_ - pool));
    // Cells already showing an index in view keep it; the rest move to the indices now missing.
    std::vector<Cell*> free;
    // covered[slot] means that index first_ + slot already has a cell. A second cell with the same
    // index goes to the free ones.
    std::vector<bool> covered(pool, false);
    for (Cell& cell : cells_) {
        int slot = cell.index - first_;
        if (cell.index >= 0 && slot >= 0 && slot < pool && !covered[slot])
            covered[slot] = true;
        else
            free.push_back(&cell);
    }
    // Holds references and indices rather than Cell pointers, which a fill that changes the list
    // could leave dangling. The loop at the end skips a node that has gone or has taken another
    // index since.
    std::vector<std::pair<Ref<Node>, int>> toFill;
    for (int slot = 0, next = 0; slot < pool; ++slot) {
        if (covered[slot]) continue;
        // free cannot run out: cells_ now has exactly pool entries, and each one either covers a
        // slot of its own or is free.
        Cell& cell = *free[next++];
        cell.index = first_ + slot;
        Place(cell, cell.index);
        toFill.emplace_back(cell.node, cell.index);
    }
    busy_ = false;
    // Filled last: a fill may change the list (its count, its cells) and lay it out again.
    if (fill_)
        for (auto& [node, index] : toFill)
            if (Node* n = node.Get(); n && IndexOf(n) == index) fill_(n, index);
}

void RecyclingList::Place(Cell& cell, int index) {
    Node* node = cell.node.Get();
    RectTransform* rect = node ? node->Rect() : nullptr;
    if (!rect) return;
    PinToStart(*rect, paddingStart + float(index) * Step());
}

void RecyclingList::PinToStart(RectTransform& rect, float along) const {
    const int axis = Axis();
    glm::vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot();
    const float edge = horizontal ? 0.f : 1.f;
    // Anchors and pivot meet on one edge along the list, so a change of size leaves that edge in
    // place. The other axis keeps its settings.
    min[axis] = max[axis] = pivot[axis] = edge;
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
    rect.SetPivot(pivot);
    glm::vec2 anchored = rect.AnchoredPosition();
    anchored[axis] = horizontal ? along : 0.f - along;  // down from the top; +0 at the edge itself
    rect.SetAnchoredPosition(anchored);
}

}  // namespace engine
