/*
 * Runs the closed caption and the open list of a dropdown. Show clones the template, fills one row
 * per option and moves the finished list to the drawing canvas with a blocker behind it. A row's
 * listener leads to Pick, which sets the value and then hides the list. The list and blocker live
 * outside the dropdown's own subtree, so Hide must remove them, also when the dropdown is
 * disabled.
 */
#include "engine/ui/dropdown.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/tween/targets.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown_blocker.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

void SetText(Node* node, const std::string& text) {
    if (TextTarget* target = node ? node->GetComponent<TextTarget>() : nullptr) target->SetTweenText(text);
}

/// The path of child names from `ancestor` down to `node` ("" for the node itself), or nothing
/// when the node is not below it.
std::optional<std::string> PathBelow(const Node* ancestor, const Node* node) {
    // Built from the bottom up: a label under "Row" in the item gives "Label", then "Row/Label". A
    // null node skips the loop and gives nothing.
    std::string path;
    for (const Node* n = node; n; n = n->Parent()) {
        if (n == ancestor) return path;
        path = path.empty() ? n->Name() : n->Name() + "/" + path;
    }
    return std::nullopt;
}

Node* FindBelow(Node* root, const std::optional<std::string>& path) {
    if (!root || !path) return nullptr;
    return path->empty() ? root : root->Find(*path);
}

// A Toggle anywhere in the list wins over a Button; the row listeners in Show choose in the same
// order.
Node* ItemOf(Node* list) {
    if (auto* toggle = list->GetComponentInChildren<Toggle>(true)) return toggle->GetNode();
    if (auto* button = list->GetComponentInChildren<Button>(true)) return button->GetNode();
    return nullptr;
}

/// Gives a node that sits under one parent the same rectangle on the screen under another.
void MoveKeepingRect(Node* node, Node* parent) {
    RectTransform* rect = node->Rect();
    // Measured before the move, since the new parent changes what the rect works out to.
    auto corners = rect ? rect->WorldCorners() : std::array<glm::vec3, 4>{};
    node->SetParent(parent, false);
    if (!rect) return;
    glm::vec3 scale = parent->LossyScale();
    // Corners 0 to 3 span the width and 0 to 1 the height. Dividing by the parent's scale turns
    // world lengths into local ones: 300 across under scale 2 is a size of 150.
    glm::vec2 size(glm::length(corners[3] - corners[0]) / (scale.x != 0 ? scale.x : 1.f),
                   glm::length(corners[1] - corners[0]) / (scale.y != 0 ? scale.y : 1.f));
    rect->SetAnchorMin(glm::vec2(0.5f));
    rect->SetAnchorMax(glm::vec2(0.5f));
    rect->SetSizeDelta(size);
    glm::vec2 pivot = rect->Pivot();
    // The node's position is its pivot, so that point is found along the two edges: pivot (0.5, 1)
    // gives the middle of the top edge.
    glm::vec3 at = corners[0] + (corners[3] - corners[0]) * pivot.x + (corners[1] - corners[0]) * pivot.y;
    node->SetPosition(at);
}

}  // namespace

void Dropdown::Describe(TypeInfo<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("template", &Dropdown::listTemplate)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("itemText", &Dropdown::itemText)
        .Field("itemImage", &Dropdown::itemImage)
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value_)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

void Dropdown::Wake() {
    if (Node* templ = listTemplate.Get()) templ->SetActive(false);
    // Brings a value loaded from data into range without telling listeners.
    Set(value_, false);
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; with none the value is 0.
    int clamped = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    bool changed = clamped != value_;
    value_ = clamped;
    RefreshShownValue();
    // Value and caption are already updated here, so a listener reads the new state.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({text, {}});
    RefreshShownValue();
}

// Resets the value without calling listeners, even if it was not 0.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const Option* shown =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    SetText(captionText.Get(), shown ? shown->text : std::string());
    if (Node* image = captionImage.Get()) {
        bool hasSprite = shown && !shown->sprite.empty();
        if (hasSprite) SetSpriteName(image, shown->sprite);
        // The picture node is switched off for an option without a sprite, so the previous one
        // does not linger.
        image->SetActive(hasSprite);
    }
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) Show();
}

Node* Dropdown::MakeBlocker(Node* root) {
    Node* blocker = Node::Create("Blocker", root);
    RectTransform& rect = blocker->EnsureRect();
    rect.SetAnchorPreset("stretch");
    rect.SetSizeDelta(glm::vec2(0.f));
    rect.SetAnchoredPosition(glm::vec2(0.f));
    // Clear images are hit but never drawn.
    blocker->AddComponent<UiImage>()->SetColor(glm::vec4(1.f, 1.f, 1.f, 0.f));
    blocker->AddComponent<DropdownBlocker>()->owner.Reset(this);
    return blocker;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    Node* templ = listTemplate.Get();
    if (!templ || !templ->Parent()) {
        Problems::Report("Dropdown " + GetNode()->Name() + " has no list template to open");
        return;
    }
    // Cloned beside the template so that its rect resolves against the same parent until
    // MoveKeepingRect measures it.
    Node* list = Clone(templ, templ->Parent());
    list->SetName("Dropdown List");
    list->SetActive(true);
    Node* item = ItemOf(list);
    if (!item) {
        Problems::Report("Dropdown " + GetNode()->Name() + ": its template holds no Toggle or Button item");
        // The list is not stored in list_ yet, so Hide could not remove it.
        DestroyImmediate(list);
        return;
    }
    // Where the item's label and picture sit inside it, to find them in each copy.
    Node* templItem = ItemOf(templ);
    // itemText and itemImage point into the template, not the clone, so their paths are taken from
    // the template's item.
    auto textPath = templItem ? PathBelow(templItem, itemText.Get()) : std::nullopt;
    auto imagePath = templItem ? PathBelow(templItem, itemImage.Get()) : std::nullopt;

    items_.clear();
    Node* content = item->Parent();
    float step = item->Rect() ? item->Rect()->Size().y : 0.f;
    glm::vec2 first = item->Rect() ? item->Rect()->AnchoredPosition() : glm::vec2(0.f);
    Ref<Dropdown> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        // The item itself becomes row 0 and later rows are cloned from it already filled in, so
        // each pass must set name, text and picture anew.
        Node* copy = i == 0 ? item : Clone(item, content);
        copy->SetName("Item " + std::to_string(i) + ": " + options[i].text);
        copy->SetActive(true);
        if (RectTransform* rect = copy->Rect())
            rect->SetAnchoredPosition(first - glm::vec2(0.f, step * float(i)));
        SetText(FindBelow(copy, textPath), options[i].text);
        if (Node* image = FindBelow(copy, imagePath)) {
            if (!options[i].sprite.empty()) SetSpriteName(image, options[i].sprite);
            image->SetActive(!options[i].sprite.empty());
        }
        int index = static_cast<int>(i);
        if (auto* toggle = copy->GetComponent<Toggle>()) {
            // Set silently and before the listener is added, so opening the list does not count as
            // a pick.
            toggle->SetIsOnWithoutNotify(index == value_);
            // The toggle's new state is ignored: tapping the chosen row, which may switch it off,
            // still picks it and closes the list.
            toggle->onValueChanged.AddListener([self, index](bool) {
                if (self) self->Pick(index);
            });
        } else if (auto* button = copy->GetComponent<Button>()) {
            button->onClick.AddListener([self, index] {
                if (self) self->Pick(index);
            });
        }
        items_.emplace_back(copy);
    }
    // The loop never ran, so the lone item is still showing. The content below keeps the height of
    // one row.
    if (options.empty()) item->SetActive(false);
    // When the items sit directly in the list, its own height is left alone. Otherwise five rows
    // of 80 make the content 400 high.
    if (content && content != list && content->Rect() && step > 0)
        content->Rect()->SetSize(1, step * float(std::max<size_t>(1, options.size())));

    // The list goes to the front of the canvas that draws the dropdown, with the blocker just
    // behind it; both are drawn (and hit) in that order.
    Node* root = DrawingCanvasNode();
    MoveKeepingRect(list, root);
    list_.Reset(list);
    blocker_.Reset(MakeBlocker(root));
    // The order of these two calls matters: the list goes last and so ends up in front of the
    // blocker.
    blocker_->SetAsLastSibling();
    list->SetAsLastSibling();
    Canvas::StructureChanged();
}

// Passes over nested canvases that are drawn as part of another one, and falls back to the top of
// the tree when no canvas qualifies.
Node* Dropdown::DrawingCanvasNode() const {
    for (Node* node = GetNode(); node; node = node->Parent())
        for (Canvas* canvas : node->GetComponents<Canvas>())
            if (canvas->Enabled() && canvas->DrawsItself()) return node;
    return GetNode()->Root();
}

std::vector<Node*> Dropdown::Items() const {
    std::vector<Node*> items;
    for (const Ref<Node>& ref : items_)
        if (Node* item = ref.Get()) items.push_back(item);
    return items;
}

// Does nothing once the list is closed. Listeners run inside SetValue, while the list is still
// open.
void Dropdown::Pick(int index) {
    if (!IsExpanded()) return;
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    // Switched off at once so this frame's taps already miss them; gone at the end of the frame.
    for (Ref<Node>* ref : {&list_, &blocker_}) {
        if (Node* node = ref->Get()) {
            node->SetActive(false);
            Destroy(node);
        }
        // Clearing the reference makes IsExpanded false at once, so Show can open a new list
        // before the old nodes are gone.
        ref->Reset();
    }
    items_.clear();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine
