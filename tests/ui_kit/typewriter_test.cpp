/*
 * Types text onto labels step by step in simulated time and checks what a label shows at each
 * moment. One fixture makes a label with a typewriter whose events append the label's text to a
 * list and count normal ends; a test then sets a text, passes time and compares. The first step
 * happens inside SetText and the last is followed by one more wait, so "ab" at 0.2 s a letter is
 * full after 0.2 s and ends after 0.4 s. A second fixture builds on the first and measures how far
 * a spacing effect moves each glyph.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/text_label.h"
#include "ui_kit/text/text_layout_registration.h"
#include "ui_kit/text/ui_text_spacing.h"
#include "ui_kit/text/ui_text_type.h"

namespace KluvUI {
namespace {

using engine::Node;
using engine::TextLabel;

// `label` is the label made last, while `shown` and `completions` gather from all typers of a
// test. Tests that make several typers therefore clear what they compare, and let one typing end
// before the next typer is made.
class TypewriterTest : public engine::SceneTest {
protected:
    TypewriterTest() { RegisterUiKitTextLayoutComponents(); }

    /// A label with a typewriter that does not type at start, recording what the label shows.
    UITextType* MakeTyper(const std::string& text = {}) {
        Node* node = Node::Create("label");
        label = node->AddComponent<TextLabel>();
        label->SetText(text);
        auto* typer = node->AddComponent<UITextType>(false);
        typer->OnTyping.AddListener([this] { shown.push_back(label->Text()); });
        typer->OnTypeComplete.AddListener([this] { ++completions; });
        return typer;
    }

    /// Runs frames of 5 ms: a typing step waits at least one frame.
    void Pass(double seconds) {
        // The small threshold absorbs rounding: 0.21 s is 42 frames, and a leftover of about 1e-17
        // must not add another.
        for (double left = seconds; left > 1e-9; left -= kFrame) {
            clock.Advance(kFrame);
            engine->Frame(kFrame, false);
        }
    }
    static constexpr double kFrame = 0.005;

    TextLabel* label = nullptr;
    std::vector<std::string> shown;
    int completions = 0;
};

TEST_F(TypewriterTest, SpeedMarkChangesThePaceAndSkipShowsTheTextWithoutIt) {
    UITextType* typer = MakeTyper();
    // "b" is due at 0.2 s and "c" at 0.4 s. The mark then makes the wait 0.5 s, so "d" comes at
    // about 0.9 s and the end at about 1.4 s.
    typer->SetText("ab[speed=0.5]cd", 0.2f);
    EXPECT_EQ(label->Text(), "a");
    Pass(0.21);
    EXPECT_EQ(label->Text(), "ab");
    Pass(0.21);  // the mark takes no time of its own
    EXPECT_EQ(label->Text(), "abc");
    Pass(0.21);
    EXPECT_EQ(label->Text(), "abc");
    Pass(0.3);
    EXPECT_EQ(label->Text(), "abcd");
    EXPECT_TRUE(typer->IsSkipable());
    EXPECT_EQ(completions, 0);
    Pass(0.51);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(typer->IsSkipable());

    int called = 0;
    typer->SetOnComplete([&] { ++called; });
    typer->SetText("xy[speed=1]z");
    // A skip runs the callback given to SetOnComplete but not OnTypeComplete, and it shows the
    // text with the speed mark taken out.
    typer->SkipTypeText();
    EXPECT_EQ(label->Text(), "xyz");
    EXPECT_EQ(called, 1);
    EXPECT_EQ(completions, 1);  // a skip is not a normal end
    EXPECT_FALSE(typer->IsSkipable());
    Pass(2);
    EXPECT_EQ(label->Text(), "xyz");
    EXPECT_EQ(called, 1);
}

TEST_F(TypewriterTest, PartialTextAlwaysClosesTheOpenTag) {
    struct Case {
        // `steps` lists what the label shows at each OnTyping, with closers added for tags still
        // open.
        const char* text;
        std::vector<std::string> steps;
    };
    for (const auto& [text, steps] : {
             Case{"<b>xy</b>", {"<b>x</b>", "<b>xy</b>"}},
             // Any known closer ends the open run, whichever tag opened it.
             Case{"<i>c</i>d", {"<i>c</i>", "<i>c</i>d"}},
             Case{"<b>e</size>f", {"<b>e</b>", "<b>e</size>f"}},
             // The colour tag's ">" is a step of its own: first an empty coloured run.
             Case{"<color=#FF0000FF>z</color>", {"<color=#FF0000FF></color>", "<color=#FF0000FF>z</color>"}},
             Case{"a<size=40>b</size>", {"a", "a<size=40>b</size>"}},
             // Not a tag the typing knows: each character is typed.
             Case{"<color=#F00>z</color>",
                  {"<", "<c", "<co", "<col", "<colo", "<color", "<color=", "<color=#", "<color=#F",
                   "<color=#F0", "<color=#F00", "<color=#F00>", "<color=#F00>z"}},
             Case{"<size=big>q",
                  {"<", "<s", "<si", "<siz", "<size", "<size=", "<size=b", "<size=bi", "<size=big",
                   "<size=big>", "<size=big>q"}},
         }) {
        shown.clear();
        UITextType* typer = MakeTyper();
        typer->SetText(text, 0.1f);
        // With n steps the last one comes at (n - 1) x 0.1 s and the end at n x 0.1 s, so 0.11 s a
        // step reaches the end too.
        Pass(0.11 * static_cast<double>(steps.size()));
        EXPECT_EQ(shown, steps) << text;
        // The end puts in the full source text. "<color=#F00>z" thus gains its closer here,
        // without an OnTyping, since `shown` still matches the steps.
        EXPECT_EQ(label->Text(), text) << text;
    }
}

TEST_F(TypewriterTest, TextWithNothingToTypeCompletesInsideSetText) {
    for (const char* text : {"", "<b></b>", "[speed=0.3]", "[abcdef]"}) {
        UITextType* typer = MakeTyper();
        int called = 0;
        typer->SetOnComplete([&] { ++called; });
        // No time passes in this test: both the event and the callback have to run before SetText
        // returns.
        typer->SetText(text);
        EXPECT_EQ(completions, 1) << text;
        EXPECT_EQ(called, 1) << text;
        EXPECT_FALSE(typer->IsSkipable()) << text;
        EXPECT_EQ(label->Text(), UITextType::ReplaceSpeed(text)) << text;
        completions = 0;
    }
}

TEST_F(TypewriterTest, CompletionHandlerCanStartTheNextText) {
    UITextType* typer = MakeTyper();
    bool chained = false;
    typer->SetOnComplete([&] {
        // The skip below runs this handler again for "next"; without the guard it would start the
        // typing anew.
        if (chained) return;
        chained = true;
        typer->SetText("next", 0.1f);
    });
    // There is no letter to type, so the handler runs inside this call and starts "next" from
    // there. The outer call must not end or clear that new typing on its way out.
    typer->SetText("<b></b>");
    EXPECT_EQ(label->Text(), "n");
    EXPECT_TRUE(typer->IsSkipable()) << "the chained typing is the one under way";
    typer->SkipTypeText();
    EXPECT_EQ(label->Text(), "next");
}

TEST_F(TypewriterTest, CompletionShowsWhatFollowsTheLastLetter) {
    UITextType* typer = MakeTyper();
    // The bracketed token has no letter after it to arrive with, so it gets no step of its own and
    // appears at the end, about 0.2 s in.
    typer->SetText("hi[smile1]", 0.1f);
    Pass(0.11);
    EXPECT_EQ(label->Text(), "hi");
    Pass(0.11);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(label->Text(), "hi[smile1]");
}

TEST_F(TypewriterTest, MarksCountCharactersNotBytes) {
    UITextType* typer = MakeTyper();
    // Six two-byte letters between brackets are one token, put in at once.
    typer->SetText("é[äöüäöü]ß", 0.1f);
    EXPECT_EQ(label->Text(), "é");
    Pass(0.11);
    EXPECT_EQ(label->Text(), "é[äöüäöü]ß");
    // Two steps: "é", then the token together with "ß". Counted in bytes the token would hold 12
    // units in UTF-8, not 6.
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(TypewriterTest, SpeedsFallBackAndAGivenSpeedBecomesTheDefault) {
    struct Case {
        const char* text;
        float speed;
    };
    for (auto [text, speed] :
         {Case{"[speed=fast]ab", 0.05f}, {"[speed=]ab", 0.05f}, {"[speed=0.3]ab", 0.3f}}) {
        UITextType* typer = MakeTyper();
        // The mark at the front beats the speed of 1 given here. A mark that can't be read as a
        // number gives 0.05, not this 1.
        typer->SetText(text, 1);
        Pass(speed - 0.01);
        EXPECT_EQ(label->Text(), "a") << text;
        Pass(0.02);
        EXPECT_EQ(label->Text(), "ab") << text;
        // Lets the typing run past its end, so that this typer no longer writes when the next one
        // is made.
        Pass(speed);
    }
    completions = 0;
    UITextType* typer = MakeTyper();
    // The typers above were given a speed of 1, yet a new one starts from 0.05: the default
    // belongs to each typer.
    EXPECT_FLOAT_EQ(typer->_defaultSpeed, 0.05f);
    typer->SetText("ab", 0.2f);
    typer->SetText("cd");
    EXPECT_FLOAT_EQ(typer->_defaultSpeed, 0.2f);
    Pass(0.19);
    EXPECT_EQ(label->Text(), "c");
    Pass(0.02);
    EXPECT_EQ(label->Text(), "cd");
    // A new text replaces the one being typed.
    typer->SetText("ef");
    Pass(0.5);
    EXPECT_EQ(label->Text(), "ef");
    // "ab" and "cd" were replaced before their ends, so "ef" alone counts.
    EXPECT_EQ(completions, 1);
}

TEST_F(TypewriterTest, StartUpTypesTheLabelsOwnTextAfterTheDelay) {
    Node* node = Node::Create("label");
    label = node->AddComponent<TextLabel>();
    label->SetText("hey");
    // Added without `false`, the typer takes the label's text, blanks the label at once and starts
    // typing after about 0.1 s.
    auto* typer = node->AddComponent<UITextType>();
    EXPECT_EQ(label->Text(), "");
    Pass(0.09);
    EXPECT_EQ(label->Text(), "");
    Pass(0.02);
    EXPECT_EQ(label->Text(), "h");
    EXPECT_TRUE(typer->IsSkipable());
}

TEST_F(TypewriterTest, UtilityTypesTheCallersTextOnAPlainLabel) {
    Node* node = Node::Create("label");
    label = node->AddComponent<TextLabel>();
    label->SetText("old");
    int called = 0;
    UITextTypeUtility::TypeText(label, "new", 0.1f, [&] { ++called; });
    EXPECT_EQ(node->GetComponents<UITextType>().size(), 1u);
    EXPECT_EQ(label->Text(), "n");
    EXPECT_TRUE(UITextTypeUtility::IsSkipable(label));
    Pass(0.35);
    EXPECT_EQ(label->Text(), "new");
    EXPECT_EQ(called, 1);
    Pass(1);
    EXPECT_EQ(label->Text(), "new");

    // The callbacks add 1, 10 and 100, so the total tells which of them ran: 11 and then 111 show
    // that no earlier one ran again.
    UITextTypeUtility::TypeText(label, "again", 0.1f, [&] { called += 10; });
    UITextTypeUtility::SkipTypeText(label);
    EXPECT_EQ(label->Text(), "again");
    EXPECT_EQ(called, 11);
    EXPECT_EQ(node->GetComponents<UITextType>().size(), 1u);
    UITextTypeUtility::TypeText(label, "", 0.1f, [&] { called += 100; });
    EXPECT_EQ(called, 111);
    UITextTypeUtility::TypeText(nullptr, "x");  // nothing to type into
}

class TextSpacingTest : public TypewriterTest {
protected:
    /// The left edge of every fill quad, by character, without and with the spacing.
    std::vector<std::pair<int, float>> Lefts() {
        std::vector<std::pair<int, float>> lefts;
        for (const engine::GlyphQuad& quad : label->CurrentLayout().quads)
            if (quad.kind == engine::GlyphKind::Fill) lefts.emplace_back(quad.charIndex, quad.dst.left);
        // Sorting by character index lines up the two measurements whatever order the quads come
        // in.
        std::sort(lefts.begin(), lefts.end());
        return lefts;
    }
    std::vector<float> Moves(const std::string& text, engine::Alignment alignment, float spacing) {
        Node* node = Node::Create("spaced");
        node->EnsureRect().SetSize({600, 300});
        label = node->AddComponent<TextLabel>();
        label->SetFont("body");
        // Without wrapping, lines break at line feeds alone, so the expected moves do not depend
        // on glyph widths.
        label->SetWrap(false);
        label->SetText(text);
        label->SetAlignment(alignment);
        const auto before = Lefts();
        auto* effect = node->AddComponent<UITextSpacing>();
        effect->Spacing = spacing;
        effect->Refresh();
        const auto after = Lefts();
        std::vector<float> moves;
        for (size_t i = 0; i < before.size() && i < after.size(); ++i)
            moves.push_back(after[i].second - before[i].second);
        effect->SetEnabled(false);
        EXPECT_EQ(Lefts(), before) << "a disabled effect leaves the text alone";
        return moves;
    }
};

// For glyph k of n the move is 2k when left aligned, 2k - (n - 1) when centred and 2k - 2(n - 1)
// when right aligned. "ABCD" centred gives -3, -1, 1, 3. Tags do not count as glyphs.
TEST_F(TextSpacingTest, LinesSpreadFromWhereTheyAreAligned) {
    using A = engine::Alignment;
    struct Case {
        const char* text;
        A alignment;
        std::vector<float> moves;
    };
    for (const auto& [text, alignment, moves] : {
             Case{"ABC", A::MiddleCenter, {-2, 0, 2}},
             Case{"ABCD", A::UpperCenter, {-3, -1, 1, 3}},
             Case{"ABC", A::LowerRight, {-4, -2, 0}},
             Case{"ABC", A::MiddleLeft, {0, 2, 4}},
             // Each line on its own: the line feed has no quad, the second line starts again.
             Case{"ABC\nDE", A::UpperLeft, {0, 2, 4, 0, 2}},
             Case{"ABC\nDEFG", A::MiddleCenter, {-2, 0, 2, -3, -1, 1, 3}},
             Case{"<b>AB</b>C", A::UpperRight, {-4, -2, 0}},
         }) {
        const std::vector<float> got = Moves(text, alignment, 2);
        ASSERT_EQ(got.size(), moves.size()) << text;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], moves[i], 1e-4) << text << " #" << i;
    }
}

TEST_F(TextSpacingTest, WithoutALabelItSaysSoAndDoesNothing) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Node::Create("bare")->AddComponent<UITextSpacing>();
    // The sink refers to the local `lines`, so it is removed before that goes out of scope.
    engine::Log::SetSink({});
    EXPECT_EQ(lines, std::vector<std::string>{"Missing Text component"});
}

}  // namespace
}  // namespace KluvUI
