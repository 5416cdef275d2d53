/*
 * Pages a horizontal scroll view by easing its normalized position to one of the values in
 * posList. InitPage has to run first: it makes the cells, fills posList, binds the dots and
 * requests the first jump. Until _isInitFinished is set, drags are ignored and page requests wait.
 * PageTo and OnEndDrag choose a target, which Update then approaches frame by frame. The view and
 * its dots call each other, and the exchange ends because pressing the selected dot again does
 * nothing.
 */
#include "ui_kit/tabs/ui_page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"

namespace KluvUI {

using engine::Node;

void UIPageView::Describe(engine::TypeInfo<UIPageView>& type) {
    type.Field("rect", &UIPageView::rect)
        .Field("targethorizontal", &UIPageView::targethorizontal)
        .Field("content", &UIPageView::content)
        .Field("smooting", &UIPageView::smooting)
        .Field("sensitivity", &UIPageView::sensitivity)
        .Field("manualInit", &UIPageView::manualInit)
        .Field("cellTemplate", &UIPageView::cellTemplate)
        .Field("cellTemplateFillCount", &UIPageView::cellTemplateFillCount)
        .Field("mPageHandle", &UIPageView::mPageHandle)
        .Method("PageTo", static_cast<void (UIPageView::*)(int)>(&UIPageView::PageTo))
        .Method("SetPageIndex", &UIPageView::SetPageIndex)
        .Method("OnPageValueChange", &UIPageView::OnPageValueChange);
}

float UIPageView::ViewWidth() const {
    const engine::RectTransform* own = GetNode()->Rect();
    return own ? own->Size().x : 0.f;
}

float UIPageView::Position() const { return rect ? rect->HorizontalNormalizedPosition() : 0.f; }

void UIPageView::Start() {
    // An automatic start has no page count of its own: it pages through the cells it makes.
    if (!manualInit) InitPage(0, 0);
}

void UIPageView::FillCell() {
    Node* holder = content.Get();
    if (!holder) return;
    const float w = ViewWidth();
    const int missing = cellTemplateFillCount - static_cast<int>(holder->ChildCount());
    if (missing > 0 && cellTemplate) {
        Node* templ = cellTemplate.Get();
        for (int i = 0; i < missing; ++i) {
            Node* cell = engine::Clone(templ, holder);
            cell->SetLocalScale(templ->LocalScale());
            cell->SetLocalPosition(templ->LocalPosition());
        }
    } else if (missing < 0) {
        for (Node* child : holder->Children())
            if (child->SiblingIndex() >= cellTemplateFillCount) engine::DestroyImmediate(child);
    }
    for (Node* child : holder->Children()) {
        glm::vec3 position = child->LocalPosition();
        // The half step centres each cell in its page: a view 100 wide puts them at 50, 150 and
        // 250.
        position.x = w * (static_cast<float>(child->SiblingIndex()) + 0.5f);
        child->SetLocalPosition(position);
    }
}

void UIPageView::InitPage(int pageIndex, int count) {
    if (count != 0) cellTemplateFillCount = count;
    const int pages = count != 0 ? count : std::max(0, cellTemplateFillCount);
    FillCell();
    rect = GetNode()->GetComponent<engine::ScrollRect>();
    const float w = ViewWidth();
    const engine::RectTransform* own = GetNode()->Rect();
    if (Node* holder = content.Get(); holder && holder->Rect())
        holder->Rect()->SetSizeDelta({w * static_cast<float>(pages), own ? own->Size().y : 0.f});
    const float contentWidth = content && content->Rect() ? content->Rect()->Size().x : 0.f;
    float hidden = contentWidth - w;
    // A single page as wide as the view hides nothing, and the 0 / 0 below would give NaN.
    if (hidden == 0) hidden = 0.1f;
    posList.clear();
    // With a view 100 wide and content 300 wide, 200 is hidden and three pages lie at 0, 0.5 and
    // 1.
    for (int i = 0; i < pages; ++i) posList.push_back(w * static_cast<float>(i) / hidden);
    InitPageHandle(pages);
    PageTo(pageIndex, true);
    _isInitFinished = true;
}

void UIPageView::InitPageHandle(int count) {
    if (!mPageHandle) return;
    mPageHandle->Init(0, count);
    engine::Ref<UIPageView> self(this);
    mPageHandle->onTabChange.AddListener([self](int index) {
        if (self) self->OnPageValueChange(index);
    });
}

void UIPageView::PageTo(int index, bool noEffect) { StartRoutine(PageRoutine(index, noEffect)); }

engine::Routine UIPageView::PageRoutine(int index, bool noEffect) {
    while (!_isInitFinished) co_await engine::NextFrame();
    // Checked after the wait, because on the first setup posList is complete only by then.
    if (index < 0 || index >= static_cast<int>(posList.size())) co_return;
    if (noEffect) {
        if (rect) rect->SetHorizontalNormalizedPosition(posList[static_cast<size_t>(index)]);
    } else {
        StartEasing(posList[static_cast<size_t>(index)]);
    }
    SetPageIndex(index);
    GetIndex(index);
}

void UIPageView::SetPageIndex(int index) {
    if (index == currentPageIndex) return;
    // Stored before the callback, so page() called from there gives the new page. The starting
    // value of -1 makes a first move to page 0 count as a change.
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

int UIPageView::page() {
    // The 0 is written back, so a later SetPageIndex(0) counts as no change.
    if (currentPageIndex < 0) currentPageIndex = 0;
    return currentPageIndex;
}

void UIPageView::GetIndex(int index) {
    if (mPageHandle) mPageHandle->TabButtonDown(index);
}

void UIPageView::StartEasing(float target) {
    targethorizontal = target;
    isDrag = false;
    startTime = 0;
    stopMove = false;
}

void UIPageView::Update() {
    if (isDrag || stopMove || !rect) return;
    startTime += static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    const float t = startTime * smooting;
    const float position = Position();
    // Each frame covers the share t of the distance still left. With smooting 4 and frames of 0.05
    // s, an ease from 0 to 0.5 reaches 0.1, then 0.26, and lands on the target once t is 1, after
    // 0.25 s.
    rect->SetHorizontalNormalizedPosition(position + std::clamp(t, 0.f, 1.f) * (targethorizontal - position));
    if (t >= 1) stopMove = true;
}

void UIPageView::OnBeginDrag(engine::PointerEvent&) {
    if (!_isInitFinished) return;
    isDrag = true;
    startDragHorizontal = Position();
}

void UIPageView::OnEndDrag(engine::PointerEvent&) {
    if (!_isInitFinished) return;
    const int pages = static_cast<int>(posList.size());
    if (pages == 0) {
        isDrag = false;  // nothing to snap to
        return;
    }
    const float now = Position();
    const float moved = std::abs(now - startDragHorizontal);
    const float onePage = 1.f / static_cast<float>(pages);
    int flick = 0;
    // With four pages onePage is 0.25, so a drag from 0 to 0.05 covers 0.2 of a page and flicks to
    // page 1. Under half of onePage, a drag begun on a resting page still has that page as its
    // nearest, so the flick turns exactly one page. Longer drags go by the nearest page alone.
    if (moved / onePage > sensitivity && moved < onePage / 2) flick = now > startDragHorizontal ? 1 : -1;
    const float clamped = std::clamp(now, 0.f, 1.f);
    int nearest = 0;
    for (int i = 1; i < pages; ++i)
        if (std::abs(posList[static_cast<size_t>(i)] - clamped) <
            std::abs(posList[static_cast<size_t>(nearest)] - clamped))
            nearest = i;
    // A flick outward from the first or last page stays on it.
    const int target = std::clamp(nearest + flick, 0, pages - 1);
    SetPageIndex(target);
    GetIndex(target);
    // This also clears isDrag, which lets Update move the view again.
    StartEasing(posList[static_cast<size_t>(target)]);
}

}  // namespace KluvUI
