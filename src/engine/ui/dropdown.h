#pragma once
// A control that shows one of several options and, when tapped, a list to pick another from.
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Dropdown : public Selectable, public PointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "Dropdown";

    struct Option {
        static constexpr std::string_view kTypeName = "DropdownOption";
        std::string text;
        std::string sprite;  // optional picture name
        static void Describe(TypeInfo<Option>& type) {
            type.Field("text", &Option::text).Field("sprite", &Option::sprite);
        }
    };

    /// An inactive node copied into the list when it opens. Somewhere inside it is the item: the
    /// node with a Toggle (or a Button), copied once per option under the item's parent.
    Ref<Node> listTemplate;
    /// Labels and pictures: the caption shows the chosen option; the item ones sit inside the
    /// template's item and show each option in the list.
    Ref<Node> captionText, captionImage, itemText, itemImage;
    std::vector<Option> options;
    Event<int> onValueChanged;

    static void Describe(TypeInfo<Dropdown>& type);

    int Value() const { return value_; }
    /// Chooses an option (clamped to the list); listeners hear of a change.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Shows the chosen option's text and picture on the caption.
    void RefreshShownValue();

    /// Opens the list at the front of the dropdown's canvas, with a clear blocker over the whole
    /// canvas just behind it; a tap on the blocker closes the list.
    void Show();
    void Hide();
    bool IsExpanded() const { return bool(list_); }
    Node* List() const { return list_.Get(); }
    Node* Blocker() const { return blocker_.Get(); }
    /// The list's item nodes, one per option, while it is open.
    std::vector<Node*> Items() const;

    void OnPointerClick(PointerEvent& event) override;

protected:
    void Wake() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void Pick(int index);
    Node* MakeBlocker(Node* root);
    Node* DrawingCanvasNode() const;

    int value_ = 0;
    Ref<Node> list_, blocker_;
    std::vector<Ref<Node>> items_;
};

}  // namespace engine
