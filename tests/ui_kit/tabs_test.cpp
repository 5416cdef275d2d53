// Tab sets, page dots, the paged scroll view, the button group and the cycling toggle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "ui_kit/tabs/ui_base_tab.h"
#include "ui_kit/tabs/ui_button_group.h"
#include "ui_kit/tabs/ui_page_view.h"
#include "ui_kit/tabs/ui_toggle.h"

namespace {

using engine::Node;
using KluvUI::UIGroupTab;

// `changes` collects every index reported by a tab set, and `shownSelected` holds the name of the
// tab last drawn as selected. The button group and toggle tests share the fixture but use neither.
class TabsTest : public engine::SceneTest {
protected:
    // The tabs exist before the component is added, and the callbacks are attached before the
    // first frame, so the opening draw reaches them too. Clear `changes` before counting events.
    // The callbacks capture the fixture.
    UIGroupTab* MakeTabs(int count) {
        Node* root = Node::Create("tabs");
        for (int i = 0; i < count; ++i) Node::Create("tab" + std::to_string(i), root);
        auto* tabs = root->AddComponent<UIGroupTab>();
        tabs->onTabChange.AddListener([this](int index) { changes.push_back(index); });
        tabs->onRefreshCell = [this](Node* tab, bool selected) {
            if (selected) shownSelected = tab->Name();
        };
        Frames();  // starts the set: it draws and binds itself
        return tabs;
    }
    // The tests never add a Button themselves, so the set or group under test must have put one on
    // the child before this is called.
    static engine::Button* ButtonOf(Node* node) { return node->GetComponent<engine::Button>(); }

    std::vector<int> changes;
    std::string shownSelected;
};

TEST_F(TabsTest, SelectionIsClampedAndOnlyAChangeIsReported) {
    enum class Call { Down, Force, Next, Back };
    struct Case {
        int start;
        Call call;
        int argument;
        int selected;
        size_t events;
    };
    // Columns are start, call, argument, expected tab and number of events. Pressing the current
    // tab is silent while forcing it reports again; 7 is clamped to 2 and -3 to 0; Next on the
    // last tab and Back on the first stay put without an event. Next and Back ignore the argument.
    const Case cases[] = {
        {1, Call::Down, 1, 1, 0},  {1, Call::Force, 1, 1, 1}, {0, Call::Down, 7, 2, 1},
        {2, Call::Down, -3, 0, 1}, {2, Call::Next, 0, 2, 0},  {0, Call::Back, 0, 0, 0},
        {0, Call::Next, 0, 1, 1},
    };
    UIGroupTab* tabs = MakeTabs(3);
    for (const Case& c : cases) {
        // One set serves all the cases, so the start is written straight into the field and the
        // events of the case before are cleared.
        tabs->curIndex = c.start;
        changes.clear();
        switch (c.call) {
            case Call::Down:
                tabs->TabButtonDown(c.argument);
                break;
            case Call::Force:
                tabs->ForceToggle(c.argument);
                break;
            case Call::Next:
                tabs->NextTab();
                break;
            case Call::Back:
                tabs->BackTab();
                break;
        }
        EXPECT_EQ(tabs->curIndex, c.selected) << "from " << c.start << " arg " << c.argument;
        EXPECT_EQ(changes.size(), c.events) << "from " << c.start << " arg " << c.argument;
        // Without an event `changes` is empty, and calling back() on it would be undefined;
        // `shownSelected` would still hold a name from an earlier case.
        if (c.events) {
            EXPECT_EQ(changes.back(), c.selected);
            EXPECT_EQ(shownSelected, "tab" + std::to_string(c.selected));
        }
    }
}

TEST_F(TabsTest, ATabSelectsItsPlaceAtTheClickAndInitDropsCodeListeners) {
    UIGroupTab* tabs = MakeTabs(3);
    Node* root = tabs->GetNode();
    Node* last = root->GetChild(2);
    ButtonOf(last)->Press();
    EXPECT_EQ(tabs->curIndex, 2);

    // The set is not told about the move. The same button now selects 0, so the index comes from
    // the tab's place at the moment of the click, not from when it was bound.
    last->SetAsFirstSibling();
    ButtonOf(last)->Press();
    EXPECT_EQ(tabs->curIndex, 0);

    int stray = 0;
    // The listener is added after the set has bound itself, so the rebinding in Init has something
    // foreign to remove. The press must then still select tab 1, which shows that the set's own
    // listener was put back.
    ButtonOf(root->GetChild(1))->onClick.AddListener([&stray] { ++stray; });
    tabs->Init();
    ButtonOf(root->GetChild(1))->Press();
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(tabs->curIndex, 1);
}

TEST_F(TabsTest, AnEmptyTabSetIgnoresEveryCall) {
    // With no tabs there is no last index to clamp to, so curIndex has to stay at 0 and nothing
    // may be reported.
    UIGroupTab* tabs = MakeTabs(0);
    tabs->TabButtonDown(0);
    tabs->ForceToggle(3);
    tabs->NextTab();
    tabs->BackTab();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(tabs->curIndex, 0);
}

TEST_F(TabsTest, SetInteractableReachesInactiveButtons) {
    UIGroupTab* tabs = MakeTabs(2);
    // An inactive tab can be shown again later, so it has to receive the interactable state as
    // well.
    tabs->GetNode()->GetChild(1)->SetActive(false);
    tabs->SetInteractable(false);
    for (Node* child : tabs->GetNode()->Children()) EXPECT_FALSE(ButtonOf(child)->Interactable());
}

TEST_F(TabsTest, ButtonGroupReportsByIndexOrByName) {
    Node* root = Node::Create("group");
    Node::Create("a", root);
    Node::Create("b", root);
    // No frame runs before the first press, so the group has to bind its children as it is added.
    auto* group = root->AddComponent<KluvUI::UIButtonGroup>();
    std::vector<int> indexes;
    std::vector<std::string> names;
    group->OnButtonDownIndex.AddListener([&](int i) { indexes.push_back(i); });
    group->OnButtonDown.AddListener([&](std::string name) { names.push_back(name); });

    ButtonOf(root->GetChild(1))->Press();
    // The mode decides which event a press raises. One entry in each list shows that the other
    // event stayed silent, while the last selection is kept up to date in Name mode too.
    group->mode = KluvUI::UIButtonGroup::Mode::Name;
    ButtonOf(root->GetChild(0))->Press();

    EXPECT_EQ(indexes, std::vector<int>{1});
    EXPECT_EQ(names, std::vector<std::string>{"a"});
    EXPECT_EQ(group->lastSelectIndex, 0);
    EXPECT_EQ(group->lastSelectNode.Get(), root->GetChild(0));
}

TEST_F(TabsTest, ToggleCyclesItsStatesAndShowsTheMarkPastTheFirst) {
    Node* root = Node::Create("toggle");
    auto* toggle = root->AddComponent<KluvUI::UIToggle>();
    toggle->handle = Node::Create("handle", root)->AddComponent<engine::UiImage>();
    toggle->mark = Node::Create("mark", root)->AddComponent<engine::UiImage>();
    // State 0 puts the handle at x -20 and state 1 at x 20. The toggle starts at 0, so three
    // clicks give 1, 0, 1, and each takes effect at once without a frame.
    toggle->handleStates = {{{}, "ui/off", {-20, 0, 0}}, {{}, "ui/on", {20, 0, 0}}};
    std::vector<int> told;
    int raised = 0;
    toggle->onToggle = [&](int i) { told.push_back(i); };
    toggle->onEventToggle.AddListener([&] { ++raised; });

    for (int expected : {1, 0, 1}) {
        toggle->Click();
        EXPECT_EQ(toggle->index(), expected);
        EXPECT_EQ(toggle->mark->GetNode()->ActiveSelf(), expected > 0);
        EXPECT_EQ(toggle->handle->GetNode()->LocalPosition().x, expected ? 20.f : -20.f);
        EXPECT_EQ(toggle->handle->SpriteName(), expected ? "ui/on" : "ui/off");
    }
    EXPECT_EQ(told, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(raised, 3);

    // Setting an index clamps it to the last state, unlike a click, which wraps round.
    toggle->SetIndex(9);
    EXPECT_EQ(toggle->index(), 1);
    // With no states left a click falls back to index 0.
    toggle->handleStates.clear();
    toggle->Click();
    EXPECT_EQ(toggle->index(), 0);
}

// Builds a scroll view whose pages are 100 units wide. The pointers refer to objects in the scene,
// so after the view is destroyed they must not be used until Build has set them again.
class PageViewTest : public engine::SceneTest {
protected:
    static constexpr float kWidth = 100;

    // `fill` is the number of cells an automatic start makes. With `manual` true, the tests call
    // InitPage themselves. Everything is set before the first frame, so a start that runs by
    // itself finds the view complete.
    void Build(int fill, bool manual = true) {
        view = Node::Create("pages");
        view->EnsureRect().SetSizeDelta({kWidth, 80});
        Node* contentNode = Node::Create("content", view);
        auto& rect = contentNode->EnsureRect();
        // The content is pinned by its left edge, so it grows to the right and cell i is centred
        // at 100 * (i + 0.5).
        rect.SetAnchorMin({0, 0.5f});
        rect.SetAnchorMax({0, 0.5f});
        rect.SetPivot({0, 0.5f});
        Node* cell = Node::Create("cell", view);
        auto& cellRect = cell->EnsureRect();
        cellRect.SetSizeDelta({kWidth, 80});
        cellRect.SetAnchorMin({0, 0.5f});  // cells hang from the content's left edge
        cellRect.SetAnchorMax({0, 0.5f});
        cell->SetActive(false);
        Node* dotsNode = Node::Create("dots", view);
        Node::Create("dot", dotsNode)->AddComponent<engine::UiImage>();
        dots = dotsNode->AddComponent<KluvUI::UIPageHandle>();

        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = contentNode;
        scroll->vertical = false;
        // Without inertia the scroll does not coast after a drag, so later movement comes from the
        // page view's own easing.
        scroll->inertia = false;
        // Lets a drag end beyond the first or last page, such as at -0.2 or 1.3, without being
        // pulled back by the scroll view.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        pages = view->AddComponent<KluvUI::UIPageView>();
        pages->content = contentNode;
        pages->cellTemplate = cell;
        pages->cellTemplateFillCount = fill;
        pages->mPageHandle = dots;
        pages->manualInit = manual;
        pages->OnPageChanged = [this](int page) { changed.push_back(page); };
    }
    // The pointer event is left at its defaults, so the outcome rests on where the scroll stands
    // when the drag begins and ends. The start position must therefore be set before OnBeginDrag.
    void Drag(float from, float to) {
        engine::PointerEvent event;
        scroll->SetHorizontalNormalizedPosition(from);
        pages->OnBeginDrag(event);
        scroll->SetHorizontalNormalizedPosition(to);
        pages->OnEndDrag(event);
    }
    // A dot counts as selected when its alpha is exactly 1. The first such dot wins, and -1 means
    // none.
    int SelectedDot() const {
        for (Node* dot : dots->GetNode()->Children())
            if (dot->GetComponent<engine::UiImage>()->Color().a == 1.f) return dot->SiblingIndex();
        return -1;
    }

    Node* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    KluvUI::UIPageView* pages = nullptr;
    KluvUI::UIPageHandle* dots = nullptr;
    std::vector<int> changed;
};

TEST_F(PageViewTest, InitPageLaysOutCellsPositionsAndDots) {
    Build(2);
    // Start page first, then the page count. The count overrides the fill count of 2, so four
    // cells appear, centred at 50, 150, 250 and 350.
    pages->InitPage(2, 4);
    Frames(2);
    Node* content = pages->content.Get();
    ASSERT_EQ(content->ChildCount(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(content->GetChild(i)->LocalPosition().x, kWidth * (i + 0.5f));
    EXPECT_FLOAT_EQ(content->Rect()->Size().x, 4 * kWidth);
    ASSERT_EQ(pages->posList.size(), 4u);
    // Positions are normalised scroll values, i / (pages - 1): 0, 1/3, 2/3 and 1 for four pages.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(pages->posList[i], i / 3.f, 1e-5f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 2 / 3.f, 1e-4f);
    EXPECT_EQ(pages->currentPageIndex, 2);
    EXPECT_EQ(dots->GetNode()->ChildCount(), 4u);
    EXPECT_EQ(SelectedDot(), 2);

    pages->InitPage(0, 2);  // fewer pages: extra cells go, extra dots hide
    Frames();
    EXPECT_EQ(content->ChildCount(), 2u);
    EXPECT_FALSE(dots->GetNode()->GetChild(3)->ActiveSelf());
    EXPECT_EQ(pages->posList, (std::vector<float>{0, 1}));
}

TEST_F(PageViewTest, ADragFlicksOnePageOrSnapsToTheNearest) {
    struct Case {
        float to;
        int page;
    };
    // Each drag starts on page 1 at 0.333. A short but clear move flicks one page even if page 1
    // is still nearest: 0.40 goes to 2 and 0.25 to 0. A move of only about 0.03, to 0.36, snaps
    // back. Farther drags settle on the nearest page, so 1.3 ends on page 3, two pages on.
    for (auto [to, page] : {Case{0.40f, 2}, {0.36f, 1}, {0.55f, 2}, {0.25f, 0}, {1.3f, 3}, {-0.2f, 0}}) {
        changed.clear();
        Build(4);
        pages->InitPage(1, 4);
        Frames(2);
        // Drops anything reported while the view was set up, so only the drag is counted.
        changed.clear();
        Drag(1 / 3.f, to);
        // The page index and the callback change as soon as the drag ends; the scroll position
        // follows over the next frames.
        EXPECT_EQ(pages->currentPageIndex, page) << "drag to " << to;
        EXPECT_EQ(changed, page == 1 ? std::vector<int>{} : std::vector<int>{page}) << "drag to " << to;
        Frames(16);  // the easing lands after 0.25 s
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), page / 3.f, 1e-3f) << "drag to " << to;
        EXPECT_TRUE(pages->stopMove);
        EXPECT_EQ(SelectedDot(), page) << "drag to " << to;
        engine::DestroyImmediate(view);
    }
}

TEST_F(PageViewTest, OutOfRangePagesAndPagelessDragsChangeNothing) {
    Build(3);
    pages->InitPage(1, 3);
    Frames(2);
    const float before = scroll->HorizontalNormalizedPosition();
    changed.clear();
    // Pages run from 0 to 2 here, and a target outside that range is ignored, not clamped.
    pages->PageTo(3);
    pages->PageTo(-1, true);
    // Twenty frames outlast the easing, so a move started by mistake would show up in the
    // position.
    Frames(20);
    EXPECT_EQ(pages->currentPageIndex, 1);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), before);
    EXPECT_TRUE(changed.empty());

    // Without positions there is no page to snap to, yet ending the drag must still clear isDrag.
    pages->posList.clear();
    Drag(0.2f, 0.9f);
    EXPECT_FALSE(pages->isDrag);
    EXPECT_EQ(pages->currentPageIndex, 1);
}

TEST_F(PageViewTest, AnAutomaticStartPagesThroughTheCellsItMakes) {
    // InitPage is never called here: the view starts itself during the frames and takes its page
    // count from the fill count.
    Build(3, false);
    Frames(2);
    EXPECT_TRUE(pages->_isInitFinished);
    EXPECT_EQ(pages->posList.size(), 3u);
    EXPECT_EQ(dots->GetNode()->ChildCount(), 3u);
    EXPECT_EQ(pages->page(), 0);
}

}  // namespace
