// Typing into input fields: focus, characters (not bytes), limits, content types, ending edits.
#include <gmock/gmock.h>

#include "engine/ui/input_field.h"
#include "input_test_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Sets up one field with its label and placeholder and records what it reports: value changes,
// ended edits and requests to show or hide the keyboard.
class InputFieldTest : public InputTest {
protected:
    InputFieldTest() {
        Input().SetTextInputHook([this](bool on) { keyboard.push_back(on); });
        Node* node = Box("name", nullptr, {540, 1200}, {600, 100}, 1);
        field = node->AddComponent<InputField>();
        label = Label(Box("text", node, {540, 1200}, {580, 90}));
        hint = Box("hint", node, {540, 1200}, {580, 90});
        field->textComponent.Reset(label->GetNode());
        field->placeholder.Reset(hint);
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        // A second target well away from the field, tapped to take the focus from it.
        Box("elsewhere", nullptr, {540, 300}, {600, 100}, 1);
    }
    // The field's listeners point here: the engine (and a field still editing) goes first.
    ~InputFieldTest() override { engine.reset(); }
    // Typed input is handled when a frame runs, so the text is queued first and the frame follows.
    void TypeFrame(const std::string& text) {
        Type(text);
        Frames();
    }

    InputField* field = nullptr;
    TestLabel* label = nullptr;
    Node* hint = nullptr;
    std::vector<bool> keyboard;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, ATapFocusesTypingFillsItAndATapElsewhereEndsTheEdit) {
    TypeFrame("ignored");  // not focused yet
    EXPECT_EQ(field->Text(), "");
    Tap({540, 1200});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_THAT(keyboard, ElementsAre(true));
    // Focus alone does not hide the placeholder; it goes when there is text. The text typed before
    // the focus was dropped, not kept for later.
    EXPECT_TRUE(hint->ActiveSelf());
    TypeFrame("ab");
    TypeFrame("c");
    EXPECT_EQ(label->text, "abc");
    EXPECT_FALSE(hint->ActiveSelf());
    // Two letters typed within one frame give a single report.
    EXPECT_THAT(changes, ElementsAre("ab", "abc"));
    Tap({540, 300});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_THAT(keyboard, ElementsAre(true, false));
    EXPECT_THAT(ends, ElementsAre("abc"));
    TypeFrame("d");
    EXPECT_EQ(field->Text(), "abc");
}

TEST_F(InputFieldTest, TextIsCountedAndErasedByCharactersNotBytes) {
    field->characterLimit = 5;
    Tap({540, 1200});
    // A hex escape takes in every hex digit that follows it, so the letter right after each one
    // here must not be one from a to f.
    TypeFrame("h\xC3\xA9llo w\xC3\xB6rld");  // héllo wörld
    EXPECT_EQ(field->Text(), "h\xC3\xA9llo");
    Press(Key::Backspace);
    // The backspace before it leaves four characters, so there is room for one more under the
    // limit of five; counted in bytes it would not fit.
    Type("\xF0\x9F\x8D\x93");  // a strawberry, four bytes
    Frames();
    EXPECT_EQ(field->Text(), "h\xC3\xA9ll\xF0\x9F\x8D\x93");
    // Four presses remove the strawberry, both l's and the two-byte é, one whole character each.
    Press(Key::Backspace);
    Press(Key::Backspace);
    Press(Key::Backspace);
    Press(Key::Backspace);
    Frames();
    EXPECT_EQ(field->Text(), "h");
    // Broken bytes never get in.
    TypeFrame("\xC3x\xFF");
    // A lead byte with no continuation and a byte that UTF-8 never uses are both dropped, while
    // the x between them is kept.
    EXPECT_EQ(field->Text(), "hx");
}

TEST_F(InputFieldTest, KeysAndTextKeepTheirOrderWithinAFrame) {
    Tap({540, 1200});
    Type("ab");
    Press(Key::Backspace);
    Type("c");
    Press(Key::Return);
    Type("zz");  // after Return the field is no longer editing
    Frames();
    // The backspace must fall between "ab" and "c" to give "ac"; handling all text first and the
    // keys afterwards would give a different result.
    EXPECT_EQ(field->Text(), "ac");
    EXPECT_THAT(ends, ElementsAre("ac"));
    EXPECT_FALSE(field->IsFocused());
    // Return gives up the selection in the event system as well as the field's own focus.
    EXPECT_EQ(events->CurrentSelected(), nullptr);
}

TEST_F(InputFieldTest, ContentTypesKeepOnlyWhatTheyAllow) {
    using T = InputField::ContentType;
    struct Case {
        T type;
        const char* typed;
        const char* kept;
        const char* shown;
    };
    // A minus counts just at the start and a decimal takes one dot. Alphanumeric drops the é, so
    // it means ASCII. Name removes the leading and the doubled space and capitalises after a space
    // but not after an apostrophe. A password keeps its text and shows one star per character,
    // three for four bytes.
    for (auto [type, typed, kept, shown] : {Case{T::Standard, "Hi there!", "Hi there!", "Hi there!"},
                                            {T::IntegerNumber, "-12a3-4", "-1234", "-1234"},
                                            {T::DecimalNumber, "-1.2.3x", "-1.23", "-1.23"},
                                            {T::Alphanumeric, "ab c_1\xC3\xA9", "abc1", "abc1"},
                                            {T::Name, " john  o'neil", "John O'neil", "John O'neil"},
                                            {T::EmailAddress, "a..b@@c.d", "a.b@c.d", "a.b@c.d"},
                                            {T::Password, "p\xC3\xA9!", "p\xC3\xA9!", "***"}}) {
        field->contentType = type;
        // Clears the last case's text, which would otherwise change what the filter accepts, such
        // as a leading minus.
        field->SetTextWithoutNotify("");
        Tap({540, 1200});
        TypeFrame(typed);
        EXPECT_EQ(field->Text(), kept) << typed;
        EXPECT_EQ(label->text, shown) << typed;
        // Text set from code goes through the same filter.
        field->SetText(typed);
        EXPECT_EQ(field->Text(), kept) << typed;
        // Ends the edit so that the next type starts with an unfocused field.
        Tap({540, 300});
    }
}

TEST_F(InputFieldTest, ReadOnlyAndNonInteractableFieldsTakeNothing) {
    field->readOnly = true;
    Tap({540, 1200});
    TypeFrame("abc");
    EXPECT_EQ(field->Text(), "");
    // Ends any edit before the second half, so that the focus check there starts from an unfocused
    // field.
    Tap({540, 300});
    field->readOnly = false;
    field->SetInteractable(false);
    Tap({540, 1200});
    EXPECT_FALSE(field->IsFocused());
    TypeFrame("abc");
    EXPECT_EQ(field->Text(), "");
}

TEST_F(InputFieldTest, DisablingAFocusedFieldEndsTheEditAndTheKeyboard) {
    Tap({540, 1200});
    TypeFrame("x");
    field->GetNode()->SetActive(false);
    // No frame runs in between: the edit must end during the SetActive call itself.
    EXPECT_THAT(ends, ElementsAre("x"));
    EXPECT_THAT(keyboard, ElementsAre(true, false));
    EXPECT_FALSE(Input().TextInputOn());
}

}  // namespace
}  // namespace engine
