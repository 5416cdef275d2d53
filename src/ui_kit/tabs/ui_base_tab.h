#pragma once
// Tab sets built from the direct children of a node: each child is a tab button and one of them is
// selected. A tab's index is its sibling index at the moment it is pressed.
//
//   {"name": "tabs", "UIGroupTab": {"curIndex": 0}, "children": [{"use": "ui/tab"}, {"use": "ui/tab"}]}
#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace KluvUI {

class UIBaseTab : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIBaseTab";
    using TabChangeEvent = engine::Event<int>;
    /// Declared for tab sets that report each redrawn tab; nothing raises it.
    using TabUpdateEvent = engine::Event<engine::Node*, bool>;

    /// Raised with the new index whenever the selection changes (or is forced).
    TabChangeEvent onTabChange;
    int curIndex = 0;

    static void Describe(engine::TypeInfo<UIBaseTab>& type);

    /// Draws the selection and binds every tab button.
    virtual void Init();
    /// Draws one tab as selected or not.
    virtual void UpdateTabState(engine::Node* tab, bool selected) = 0;
    /// Runs after the selection changed, with the new index.
    virtual void OnButtonDown(int index);

    /// Gives each child a button (added when missing) whose click selects that child. Listeners
    /// added in code before are dropped; those bound in data stay.
    void UpdateBindEvent();
    /// Selects the tab at the index, clamped to the tabs there are; the same tab again does nothing.
    void TabButtonDown(int index);
    /// Selects and redraws even when the tab is already selected.
    void ForceToggle(int index);
    void ToggleTab(int index) { TabButtonDown(index); }
    void NextTab() { TabButtonDown(curIndex + 1); }
    void BackTab() { TabButtonDown(curIndex - 1); }
    /// Redraws every tab with `index` as the selected one, changing nothing else.
    void ForceUpdateDisplay(int index) { UpdateTabs(index); }
    void UpdateTabs(int index);

protected:
    /// False when there is no tab; otherwise clamps the index into the tabs.
    bool ClampIndex(int& index) const;
};

/// The tab set the screens use; the screen draws each tab through `onRefreshCell`.
class UIGroupTab : public UIBaseTab {
public:
    static constexpr std::string_view kTypeName = "UIGroupTab";

    std::function<void(engine::Node*, bool)> onRefreshCell;

    static void Describe(engine::TypeInfo<UIGroupTab>& type);

    void UpdateTabState(engine::Node* tab, bool selected) override;
    /// Every button on the node and below it, inactive ones included.
    void SetInteractable(bool interactable);

    void Start() override { Init(); }
};

/// A tab set drawn as page dots: the selected dot is opaque, the others faded.
class UIPageHandle : public UIBaseTab {
public:
    static constexpr std::string_view kTypeName = "UIPageHandle";

    static void Describe(engine::TypeInfo<UIPageHandle>& type);

    using UIBaseTab::Init;
    /// Shows `count` dots (cloning the first dot or hiding the extra ones) and binds them. The dots
    /// show `curIndex`; `page` is not read.
    void Init(int page, int count);
    void UpdateTabState(engine::Node* dot, bool selected) override;
    void OnButtonDown(int index) override;
};

}  // namespace KluvUI
