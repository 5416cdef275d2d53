/*
 * Draws text labels and judges them by counting coloured pixels, and reads the labels' own
 * counters and sizes where pixels can't tell. Most tests build a label with Label, draw a frame
 * and pass the picture to Count, which sorts pixels into white, red, green and other within or
 * around a rectangle. Fills, outlines and shadows therefore use pure colours that Count can tell
 * apart. The remaining tests cover reuse of layouts and meshes, glyphs on a second page, best fit,
 * and the sizes that labels report to layout groups.
 */
#include "draw_fixture.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_linear_group.h"
#include "engine/ui/text_label.h"
#include "engine/ui/text_label_system.h"

namespace engine::test {
namespace {

// Result of one Count call. The lowest rows start at 1 << 20, far above any picture row, so the
// first matching pixel always replaces them; a colour that wasn't found keeps that value.
struct Counts {
    int white = 0, red = 0, green = 0, other = 0;
    int lowestWhite = 1 << 20, lowestGreen = 1 << 20;  // rows from the bottom
};

class TextDrawTest : public DrawTest {
protected:
    // Without a parent the label gets a canvas of its own, which a caller that wants to remove
    // everything must destroy through the label's parent.
    TextLabel* Label(const std::string& text, glm::vec2 corner, glm::vec2 size, Node* parent = nullptr) {
        auto* label = Box("label", parent ? parent : MakeCanvas(), corner, size)->AddComponent<TextLabel>();
        label->SetText(text);
        label->SetFont("body");
        label->SetFontSize(40);
        return label;
    }
    /// Classifies the pixels inside (or, with `outside`, around) a screen rect.
    static Counts Count(const Image& image, glm::vec4 rect, Rgba background, bool outside = false) {
        Counts counts;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                // The rectangle is x, y, width, height and half open: with x 20 and width 216 it
                // takes columns 20 to 235.
                bool in = x >= rect.x && x < rect.x + rect.z && y >= rect.y && y < rect.y + rect.w;
                // Skips the pixel when it lies on the side that wasn't asked for: outside pixels
                // by default, inside ones when outside is true.
                if (in == outside) continue;
                Rgba p = At(image, x, y);
                // The thresholds leave gaps on purpose-made colours: a half-covered edge of a
                // white letter on grey 128 is about 191, too dark for white and too far from the
                // background, so it counts as other.
                if (p[0] > 230 && p[1] > 230 && p[2] > 230)
                    ++counts.white, counts.lowestWhite = std::min(counts.lowestWhite, y);
                else if (p[0] > 200 && p[1] < 60 && p[2] < 60)
                    ++counts.red;
                else if (p[1] > 200 && p[0] < 60 && p[2] < 60)
                    ++counts.green, counts.lowestGreen = std::min(counts.lowestGreen, y);
                else if (!Near(p, background, 2))
                    ++counts.other;
            }
        return counts;
    }
};

TEST_F(TextDrawTest, LabelDrawsInsideItsRectWithItsOutline) {
    Node* canvas = MakeCanvas();
    Box("grey", canvas, {0, 0}, {256, 256})->AddComponent<UiImage>()->SetColor({0.5f, 0.5f, 0.5f, 1});
    TextLabel* label = Label("HELLO", {20, 100}, {216, 60}, canvas);
    label->SetAlignment(Alignment::MiddleCenter);
    const Rgba grey{128, 128, 128, 255};
    const glm::vec4 rect{20, 100, 216, 60};

    Image plain = DrawFrame();
    Counts inside = Count(plain, rect, grey);
    EXPECT_GT(inside.white, 100);
    EXPECT_EQ(inside.red, 0);
    Counts around = Count(plain, rect, grey, true);
    // The sum includes other, so even a faint letter edge outside the label's rectangle fails the
    // check.
    EXPECT_EQ(around.white + around.red + around.other, 0);

    label->SetOutlineWidth(3);
    label->SetOutlineColor({1, 0, 0, 1});
    Image outlined = DrawFrame();
    Counts withOutline = Count(outlined, rect, grey);
    EXPECT_GT(withOutline.red, 100);
    EXPECT_GT(withOutline.white, 50);

    // A shadow three pixels right and down shows below the letters.
    label->SetOutlineWidth(0);
    label->SetShadowColor({0, 1, 0, 1});
    // Screen y points up, so -3 moves the shadow down. If the lowest white row is 110, the lowest
    // green one must be 107.
    label->SetShadowOffset({3, -3});
    Counts shadowed = Count(DrawFrame(), rect, grey);
    EXPECT_GT(shadowed.green, 50);
    EXPECT_EQ(shadowed.lowestGreen, shadowed.lowestWhite - 3);
}

TEST_F(TextDrawTest, LabelColourAndColourTagsTintTheFill) {
    // The tag's colour has to replace the label's red and not multiply with it: red times green
    // would be black, and no green pixel would be counted.
    TextLabel* label = Label("RR<color=#00FF00>GG</color>", {0, 100}, {256, 60});
    label->SetColor({1, 0, 0, 1});
    Counts counts = Count(DrawFrame(), {0, 100, 256, 60}, {0, 0, 0, 255});
    EXPECT_GT(counts.red, 50);
    EXPECT_GT(counts.green, 50);
    EXPECT_EQ(counts.white, 0);

    // A hook that hides the tagged letters leaves only the label's own colour.
    label->SetGlyphHook([](GlyphQuad& quad, const TextLayout&) { quad.visible = quad.charIndex < 2; });
    counts = Count(DrawFrame(), {0, 100, 256, 60}, {0, 0, 0, 255});
    EXPECT_GT(counts.red, 50);
    EXPECT_EQ(counts.green, 0);
}

TEST_F(TextDrawTest, UnchangedLabelIsNotLaidOutOrUploadedAgain) {
    TextLabel* label = Label("Steady", {0, 100}, {256, 60});
    DrawFrame();
    // The first frame has done the initial work, so its counts are the baseline. Comparing against
    // them avoids fixing how many layouts or uploads that first frame takes.
    const int layouts = label->LayoutCount();
    const int64_t uploads = TextLabelSystem::Current()->UploadCount();
    const int meshes = label->MeshBuildCount();
    EXPECT_GE(layouts, 1);
    for (int i = 0; i < 4; ++i) DrawFrame();
    EXPECT_EQ(label->LayoutCount(), layouts);
    EXPECT_EQ(TextLabelSystem::Current()->UploadCount(), uploads);
    EXPECT_EQ(label->MeshBuildCount(), meshes);

    // A new colour makes the mesh again from the same layout.
    label->SetColor({0, 1, 0, 1});
    Counts counts = Count(DrawFrame(), {0, 100, 256, 60}, {0, 0, 0, 255});
    EXPECT_GT(counts.green, 50);
    EXPECT_EQ(label->LayoutCount(), layouts);
    // Exactly one more mesh: the colour is part of the mesh but has no effect on where the glyphs
    // go, so the layout count stays.
    EXPECT_EQ(label->MeshBuildCount(), meshes + 1);

    label->SetText("Moved on");
    DrawFrame();
    EXPECT_EQ(label->LayoutCount(), layouts + 1);
}

// Fills the first glyph page until a second one opens, then checks that glyphs draw both in the
// frame that opens the page and in a later one.
TEST_F(TextDrawTest, GlyphsAddedInLaterFramesAndOnALaterPageDraw) {
    // Pages count from 0, so page 1 is the second.
    auto onSecondPage = [](TextLabel* of) {
        for (const GlyphQuad& quad : of->CurrentLayout().quads)
            if (quad.page == 1) return true;
        return false;
    };
    // One large outlined letter a frame, until one opens the second page. Only what lies on that
    // page is shown: it was written in the frame its page was made.
    TextLabel* filler = Label("", {0, 0}, {256, 256});
    filler->SetAlignment(Alignment::MiddleCenter);
    filler->SetFontSize(180);
    filler->SetOutlineWidth(4);
    filler->SetOutlineColor({1, 0, 0, 1});
    filler->SetGlyphHook([](GlyphQuad& quad, const TextLayout&) { quad.visible = quad.page == 1; });
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    Image image;
    // The condition is tested before the next letter is set, so when the loop stops on a page hit,
    // image still holds the very frame in which that page opened.
    for (size_t i = 0; i < letters.size() && !onSecondPage(filler); ++i) {
        filler->SetText(letters.substr(i, 1));
        image = DrawFrame();
    }
    // Tells a page hit apart from a loop that simply ran out of letters.
    ASSERT_TRUE(onSecondPage(filler));
    const Counts opening = Count(image, {0, 0, 256, 256}, {0, 0, 0, 255});
    EXPECT_GT(opening.white + opening.red, 500);
    // Hides the filler so that its white and red pixels don't count towards the label tested next.
    filler->GetNode()->SetActive(false);

    // New glyphs in a later frame go up into the page's texture as well.
    TextLabel* label = Label("", {20, 20}, {216, 216});
    label->SetAlignment(Alignment::MiddleCenter);
    label->SetFontSize(180);
    // None of these symbols is among the filler's letters, so each one needs a glyph that hasn't
    // been drawn before. Some may still land on the first page, hence the loop.
    for (const char* symbol : {"&", "?", "%", "#", "@", "$"}) {
        label->SetText(symbol);
        image = DrawFrame();
        if (onSecondPage(label)) break;
    }
    ASSERT_TRUE(onSecondPage(label));
    EXPECT_GT(Count(image, {20, 20, 216, 216}, {0, 0, 0, 255}).white, 500);
    const Counts around = Count(image, {20, 20, 216, 216}, {0, 0, 0, 255}, true);
    EXPECT_EQ(around.white + around.red + around.other, 0);
}

TEST_F(TextDrawTest, BestFitShrinksToTheRectAndOverflowIsReported) {
    struct Case {
        const char* text;
        glm::vec2 box;
        bool bestFit;
        bool overflow;
        float size;  // expected used size; 0: anything below the largest
    };
    // The third case can't fit even at the minimum, so it stops at 10 and still overflows. The
    // fourth has best fit off, so it keeps the 40 that Label set and overflows.
    for (auto [text, box, bestFit, overflow, size] :
         {Case{"Hi", {200, 60}, true, false, 40},
          {"A line far too long for it", {200, 40}, true, false, 0},
          {"A line far too long for it", {20, 10}, true, true, 10},
          {"A line far too long for it", {200, 60}, false, true, 40},
          {"Hi", {200, 60}, false, false, 40}}) {
        TextLabel* label = Label(text, {0, 0}, box);
        // With wrapping off the long text stays on one line, which makes the box's width the
        // limit.
        label->SetWrap(false);
        label->SetBestFit(bestFit);
        label->SetBestFitMin(10);
        label->SetBestFitMax(40);
        // No frame runs after the setters, so the label has to answer for its new settings on
        // request.
        EXPECT_EQ(label->Overflowing(), overflow) << text << " in " << box.x << "x" << box.y;
        if (size > 0)
            EXPECT_EQ(label->UsedFontSize(), size) << text << " in " << box.x << "x" << box.y;
        else
            EXPECT_LT(label->UsedFontSize(), 40) << text << " in " << box.x << "x" << box.y;
        // Removes the canvas that Label made for this case, and the label with it.
        DestroyImmediate(label->GetNode()->Parent());
    }
}

TEST_F(TextDrawTest, PreferredSizeDrivesFittersAndGroups) {
    Node* canvas = MakeCanvas();
    Node* row = Box("row", canvas, {0, 0}, {10, 60});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetSpacing(10);
    row->AddComponent<ContentSizeFitter>()->SetHorizontalFit(FitMode::PreferredSize);
    // Both labels start one unit wide, so a width equal to PreferredWidth can only have come from
    // the group.
    TextLabel* a = Label("Short", {0, 0}, {1, 60}, row);
    TextLabel* b = Label("A longer one", {0, 0}, {1, 60}, row);
    Frames();
    EXPECT_GT(b->PreferredWidth(), a->PreferredWidth());
    EXPECT_FLOAT_EQ(a->GetNode()->Rect()->Size().x, a->PreferredWidth());
    // The row's width is both labels plus the spacing: preferred widths of 90 and 200 would give
    // 90 + 10 + 200 = 300.
    EXPECT_FLOAT_EQ(row->Rect()->Size().x, a->PreferredWidth() + 10 + b->PreferredWidth());

    const float before = a->PreferredWidth();
    a->SetText("Short, then longer");
    Frames();
    EXPECT_GT(a->PreferredWidth(), before);
    EXPECT_FLOAT_EQ(a->GetNode()->Rect()->Size().x, a->PreferredWidth());
    // The change to a has to move its neighbour too: the row starts at 0, so b begins after a's
    // new width and the spacing of 10.
    EXPECT_FLOAT_EQ(ScreenRect(b->GetNode()).x, a->PreferredWidth() + 10);
    EXPECT_FLOAT_EQ(row->Rect()->Size().x, a->PreferredWidth() + 10 + b->PreferredWidth());
}

}  // namespace
}  // namespace engine::test
