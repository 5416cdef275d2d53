// Toasts: each one is its own copy that starts at one spot, rises, fades and is gone two seconds
// after its own call; the label grows with its text up to a fixed one-line box.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "rewards/uisdk_rb_msg_tip.h"
#include "rewards_fixture.h"

namespace {

class ToastsTest : public RewardsScreensTest {};

TEST_F(ToastsTest, ToastsOverlapAtOneSpotRiseFadeAndGoTwoSecondsAfterTheirOwnCall) {
    Start();
    tips->ShowMsg("first");
    tips->ShowMsg("second");
    ASSERT_EQ(Toasts().size(), 2u);
    EXPECT_EQ(TextOf(Toasts()[0]), "first");
    EXPECT_EQ(TextOf(Toasts()[1]), "second");
    EXPECT_FALSE(tips->goMsgTip->ActiveSelf()) << "the template itself stays hidden";

    Frames(27);  // 0.45 s: not moving yet
    for (engine::Node* toast : Toasts()) EXPECT_FLOAT_EQ(toast->LocalPosition().y, 0.f);
    Frames(60);  // 1.45 s: risen, still fully visible
    for (engine::Node* toast : Toasts()) {
        EXPECT_FLOAT_EQ(toast->LocalPosition().y, 200.f);
        EXPECT_FLOAT_EQ(toast->GetComponent<engine::CanvasGroup>()->Alpha(), 1.f);
    }
    tips->ShowMsg("third");
    Frames(21);  // 1.8 s: the first two fade
    ASSERT_EQ(Toasts().size(), 3u);
    EXPECT_LT(Toasts()[0]->GetComponent<engine::CanvasGroup>()->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(Toasts()[2]->GetComponent<engine::CanvasGroup>()->Alpha(), 1.f);
    Frames(15);  // 2.05 s
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(TextOf(Toasts()[0]), "third");
    Frames(87);  // 2.05 s after the third
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(tips->trsRoot->ChildCount(), 0u) << "toasts destroy themselves; nothing is pooled";
}

TEST_F(ToastsTest, LabelHoldsAFixedBoxOnlyPastSevenHundredTwentyUnits) {
    Start();
    // At font size 1 the rule's figure is the text's length in UTF-16 units.
    tips->goMsgTip->FindDeep("label")->GetComponent<engine::TextLabel>()->SetFontSize(1);
    struct Case {
        std::string msg;
        bool fixed;
    };
    const std::string emoji = "\xF0\x9F\x8D\x8A";  // one character, two UTF-16 units
    const Case cases[] = {{std::string(720, 'a'), false},
                          {std::string(721, 'a'), true},
                          {std::string(719, 'a') + emoji, true},
                          {std::string(718, 'a') + emoji, false}};
    for (const Case& c : cases) {
        tips->ShowMsg(c.msg);
        engine::Node* toast = Toasts().back();
        engine::Node* label = toast->FindDeep("label");
        const auto* fitter = label->GetComponent<engine::ContentSizeFitter>();
        EXPECT_EQ(fitter->HorizontalFit(),
                  c.fixed ? engine::FitMode::Unconstrained : engine::FitMode::PreferredSize)
            << Utf16Length(c.msg);
        if (c.fixed) {
            EXPECT_EQ(label->Rect()->SizeDelta(), glm::vec2(720.f, 43.f));
        } else {
            EXPECT_FLOAT_EQ(label->Rect()->SizeDelta().x,
                            label->GetComponent<engine::TextLabel>()->PreferredWidth());
        }
        EXPECT_EQ(TextOf(toast), c.msg) << "never cut";
    }
}

}  // namespace
