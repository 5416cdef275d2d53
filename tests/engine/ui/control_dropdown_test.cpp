// Dropdowns: opening, picking, closing, and the blocker that guards what lies behind.
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "input_test_fixture.h"

namespace engine {
namespace {

// On a real canvas with images, so the list and its blocker are ordered as they are drawn.
class DropdownTest : public InputTest {
protected:
    DropdownTest() {
        screen = Node::Create("screen");
        screen->AddComponent<Canvas>();
        behind = Image("behind", screen, {540, 1100}, {1080, 400})->AddComponent<Button>();
        Node* node = Image("language", screen, {540, 1500}, {400, 100});
        dropdown = node->AddComponent<Dropdown>();
        caption = Label(Box("caption", node, {540, 1500}, {380, 90}));
        // The template hangs below the dropdown: a panel, its content, one item with a label.
        Node* templ = Image("template", node, {540, 1250}, {400, 400});
        Node* content = Box("content", templ, {540, 1400}, {400, 100});
        Node* item = Image("item", content, {540, 1400}, {400, 100});
        item->AddComponent<Toggle>();
        Node* itemLabel = Box("label", item, {540, 1400}, {380, 90});
        Label(itemLabel);
        // Drawn after the dropdown, so it would cover an open list that stayed where it was made.
        Image("footer", screen, {540, 1300}, {1080, 100});
        dropdown->listTemplate.Reset(templ);
        dropdown->captionText.Reset(caption->GetNode());
        dropdown->itemText.Reset(itemLabel);
        dropdown->AddOptions({"English", "Deutsch", "Espa\xC3\xB1ol"});
        templ->SetActive(false);
        dropdown->onValueChanged.AddListener([this](int v) { picked.push_back(v); });
    }
    Node* Image(const std::string& name, Node* parent, glm::vec2 centre, glm::vec2 size) {
        Node* node = Box(name, parent, centre, size);
        node->AddComponent<UiImage>();
        return node;
    }
    Node* screen = nullptr;
    Dropdown* dropdown = nullptr;
    TestLabel* caption = nullptr;
    Button* behind = nullptr;
    std::vector<int> picked;
};

TEST_F(DropdownTest, ATapOpensAListOfTheOptionsInFrontOfABlocker) {
    EXPECT_EQ(caption->text, "English");
    Tap({540, 1500});
    ASSERT_TRUE(dropdown->IsExpanded());
    std::vector<Node*> items = dropdown->Items();
    ASSERT_EQ(items.size(), 3u);
    std::vector<std::string> labels;
    for (Node* item : items) labels.push_back(item->Find("label")->GetComponent<TestLabel>()->text);
    EXPECT_THAT(labels, ::testing::ElementsAre("English", "Deutsch", "Espa\xC3\xB1ol"));
    // One item under another, the chosen one marked.
    EXPECT_FLOAT_EQ(ScreenCenter(items[0]).y - ScreenCenter(items[1]).y, 100.f);
    EXPECT_TRUE(items[0]->GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(items[2]->GetComponent<Toggle>()->IsOn());
    // The list is the last thing under the root, the blocker just before it; the template stays.
    EXPECT_EQ(dropdown->List()->Parent(), screen);
    EXPECT_EQ(dropdown->Blocker()->SiblingIndex() + 1, dropdown->List()->SiblingIndex());
    EXPECT_FALSE(dropdown->listTemplate->ActiveSelf());
    EXPECT_TRUE(events->WouldReceiveTap(items[1]));
    EXPECT_FALSE(events->WouldReceiveTap(behind->GetNode()));
    EXPECT_FALSE(events->WouldReceiveTap(dropdown->GetNode()));
}

TEST_F(DropdownTest, PickingAnItemSetsTheValueAndCloses) {
    Tap({540, 1500});
    Ref<Node> list(dropdown->List());
    Tap(ScreenCenter(dropdown->Items()[2]));
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_THAT(picked, ::testing::ElementsAre(2));
    EXPECT_EQ(caption->text, "Espa\xC3\xB1ol");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(list);  // gone by the end of the frame
    // Picking the chosen one again closes without a change.
    Tap({540, 1500});
    Tap(ScreenCenter(dropdown->Items()[2]));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(DropdownTest, ATapOutsideClosesWithoutReachingWhatIsBehind) {
    Tap({540, 1500});
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({540, 1000});  // on the button behind
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(behind->ClickCount(), 0u);
    EXPECT_TRUE(picked.empty());
    Frames();
    EXPECT_EQ(dropdown->Blocker(), nullptr);
    Tap({540, 1000});
    EXPECT_EQ(behind->ClickCount(), 1u);
}

TEST_F(DropdownTest, ValuesFromCodeAreClampedAndAMissingTemplateIsReported) {
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->SetValueWithoutNotify(-3);
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->text, "English");
    EXPECT_THAT(picked, ::testing::ElementsAre(2));
    Problems::Clear();
    dropdown->listTemplate.Reset();
    Tap({540, 1500});
    EXPECT_FALSE(dropdown->IsExpanded());
    ASSERT_EQ(Problems::All().size(), 1u);
    EXPECT_NE(Problems::All().front().find("language"), std::string::npos);
}

}  // namespace
}  // namespace engine
