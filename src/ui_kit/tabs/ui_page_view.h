#pragma once
// A horizontally paged scroll view: after a drag it eases to a whole page, turning one page on a
// short flick, and keeps its page dots in step.
//
//   {"name": "pages", "ScrollRect": {"content": "pages/content", "vertical": false},
//    "UIPageView": {"content": "pages/content", "cellTemplate": "cell", "cellTemplateFillCount": 3,
//                   "mPageHandle": "dots"}}
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/scroll_rect.h"
#include "ui_kit/tabs/ui_base_tab.h"

namespace KluvUI {

class UIPageView : public engine::Component, public engine::BeginDragHandler, public engine::EndDragHandler {
public:
    static constexpr std::string_view kTypeName = "UIPageView";

    engine::Ref<engine::ScrollRect> rect;
    /// Normalized horizontal position the view eases to.
    float targethorizontal = 0;
    bool isDrag = false;
    /// Normalized horizontal position of each page.
    std::vector<float> posList;
    int currentPageIndex = -1;
    std::function<void(int)> OnPageChanged;
    /// The scroll content holding the page cells.
    engine::Ref<engine::Node> content;
    bool stopMove = true;
    float smooting = 4;
    /// A drag longer than this share of a page (and shorter than half a page) turns one page.
    float sensitivity = 0.15f;
    float startTime = 0;
    bool _isInitFinished = false;
    /// When false the view sets itself up when it starts.
    bool manualInit = false;
    engine::Ref<engine::Node> cellTemplate;
    int cellTemplateFillCount = 0;
    float startDragHorizontal = 0;
    engine::Ref<UIPageHandle> mPageHandle;

    static void Describe(engine::TypeInfo<UIPageView>& type);

    /// Builds `count` pages and jumps to `page`. A count of 0 keeps `cellTemplateFillCount` pages.
    void InitPage(int page, int count);
    /// Goes to the page, at once when `noEffect`, else easing; an index outside the pages does nothing.
    void PageTo(int index, bool noEffect);
    void PageTo(int index) { PageTo(index, false); }
    /// Records the page (telling `OnPageChanged` when it differs) without scrolling.
    void SetPageIndex(int index);
    /// The current page, 0 when none has been shown yet.
    int page();
    /// Makes `content` hold `cellTemplateFillCount` cells and lines them up one view width apart.
    void FillCell();
    void InitPageHandle(int count);
    /// Moves the page dots to the page.
    void GetIndex(int index);
    void OnPageValueChange(int index) { PageTo(index, false); }

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    void Start() override;
    void Update() override;

private:
    engine::Routine PageRoutine(int index, bool noEffect);
    float ViewWidth() const;
    float Position() const;
    void StartEasing(float target);
};

}  // namespace KluvUI
