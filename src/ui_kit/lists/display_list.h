#pragma once
// Components that treat the direct children of their node as a list: show a chosen subset, fill
// a layout to a number of entries from a template, lay children out on a grid pattern, and a
// drop-down area that grows and shrinks with its button.
#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/button.h"

namespace KluvUI {

/// Shows the children picked by name or sibling index and hides the rest.
class UIDisplayList : public engine::Component {
public:
    std::vector<int> _indexList;  // kept for scene data; nothing reads it

    void SetDisplay(const std::vector<std::string>& names);
    void SetDisplay(const std::string& name) { SetDisplay(std::vector<std::string>{name}); }
    void SetDisplay(const std::vector<int>& indices);
    void SetDisplay(int index) { SetDisplay(std::vector<int>{index}); }
    /// Every direct child that is active itself, in child order.
    void ForEachDisplayChild(const std::function<void(engine::Node*)>& action) const;
    std::vector<engine::Node*> GetDisplayObjects() const;
    engine::Node* GetDisplayFirst() const;
    void UpdateDisplayChild(const std::function<void(engine::Node*)>&) {}

    static void Describe(engine::TypeInfo<UIDisplayList>& type);
};

/// Makes the node hold exactly N shown entries, cloning its template child as needed.
class UILayoutFill : public engine::Component {
public:
    int maxCount = 8;
    engine::Ref<engine::Node> _template;  // "template" in data
    bool fillAwake = true;

    void FillChild(int count);
    /// The callback gets each shown child with its place among the shown ones, from 0.
    void ForEachChild(const std::function<void(int, engine::Node*)>& callback) const;

    static void Describe(engine::TypeInfo<UILayoutFill>& type);
    void Wake() override;
};

/// Lays the children out on the cells of a pattern such as "111,000,111" (rows split by commas,
/// a digit above 0 marks a cell), centred on the node.
class UIGridPattern : public engine::Component {
public:
    using Rows = std::vector<std::vector<int>>;

    std::string pattern = "111,000,111";
    int angle = 0;
    float gridSize = 70;
    std::vector<glm::vec2> patternPos;

    void LoadFromData(const std::string& text, int degrees);
    /// Shows child k at cell k (in cell units times gridSize) and hides the children beyond.
    void UpdateDisplay();

    /// The cell centres in cell units, rows from the top, cells in row order.
    static std::vector<glm::vec2> GetArrayPos(const std::string& text, int degrees);
    /// The rows of digits, turned by a multiple of 90 degrees when `degrees` is not 0.
    static Rows GetArrayData(const std::string& text, int degrees);
    static Rows ConvertToIntArray2D(const std::string& text);
    static std::vector<std::vector<std::string>> ConvertToCharArray2D(const std::string& text);

    static void Describe(engine::TypeInfo<UIGridPattern>& type);
};

/// A content area that a button expands to its designed height and collapses to `minSize`.
class UIDropList : public engine::Component {
public:
    engine::Ref<engine::Node> contentLayout;  // kept for scene data; nothing reads it
    engine::Ref<engine::Node> contentArea;
    engine::Ref<engine::Button> m_Button;
    using DisplayChangeEvent = engine::Event<bool>;
    /// Raised as a toggle begins, with the state before it: true means it is about to collapse.
    DisplayChangeEvent onChangeDisplay;
    glm::vec2 _dropListSize{0.f};
    bool isMoving = false;
    float minSize = 128;

    bool isShow() const { return isShow_; }
    void SetIsShow(bool show) { isShow_ = show; }
    void OnClick();

    static void Describe(engine::TypeInfo<UIDropList>& type);
    void Wake() override;
    void OnDestroy() override;

private:
    bool isShow_ = false;
    uint64_t clickListener_ = 0;  // removed with the list, since the button may outlive it
};

/// Registers the list components by name.
void RegisterUiKitListComponents();

}  // namespace KluvUI
