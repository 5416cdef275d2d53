/*
 * Checks what canvases put on the screen by building small trees, drawing them headless and
 * comparing single pixels. The trees come from MakeCanvas, Box and Rect, DrawFrame turns them into
 * an Image, and At and Near judge a pixel counted from the bottom-left. An Image is a snapshot, so
 * after a change to the tree a new frame must be drawn before probing again. Probes keep clear of
 * blended edges or sit on whole-pixel borders, which lets them expect plain colours.
 */
#include "draw_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask.h"

namespace engine::test {
namespace {

class CanvasDrawTest : public DrawTest {
protected:
    // The corner is relative to the parent, so a child at {20, 20} moves with it. The image is
    // returned rather than the node; callers that need a parent for more boxes go through
    // GetNode().
    UiImage* Rect(const std::string& name, Node* parent, glm::vec2 corner, glm::vec2 size, glm::vec4 colour) {
        auto* image = Box(name, parent, corner, size)->AddComponent<UiImage>();
        image->SetColor(colour);
        return image;
    }
};

// Red covers 0 to 99, green 20 to 59 and blue 50 to 149 on both axes. At (55, 55) the three
// overlap and the last drawn, blue, must win; (99, 40) and (100, 40) lie on either side of red's
// right edge.
TEST_F(CanvasDrawTest, ChildrenCoverParentsAndLaterSiblingsCoverEarlierOnes) {
    Node* canvas = MakeCanvas();
    Node* back = Rect("back", canvas, {0, 0}, {100, 100}, {1, 0, 0, 1})->GetNode();
    Rect("child", back, {20, 20}, {40, 40}, {0, 1, 0, 1});
    Node* front = Rect("front", canvas, {50, 50}, {100, 100}, {0, 0, 1, 1})->GetNode();
    struct Case {
        int x, y;
        Rgba want;
    };
    Image image = DrawFrame();
    for (auto [x, y, want] : {Case{10, 10, kRed},
                              {30, 30, kGreen},
                              {55, 55, kBlue},
                              {120, 120, kBlue},
                              {200, 200, kBlack},
                              {99, 40, kRed},
                              {100, 40, kBlack}})
        EXPECT_TRUE(Near(At(image, x, y), want)) << x << "," << y;

    // Blue is now drawn first: (55, 55) shows the green child, (95, 95) the red parent, and blue
    // remains only where neither reaches.
    front->SetAsFirstSibling();
    image = DrawFrame();
    for (auto [x, y, want] : {Case{55, 55, kGreen}, {95, 95, kRed}, {120, 120, kBlue}})
        EXPECT_TRUE(Near(At(image, x, y), want)) << "reordered " << x << "," << y;
}

// White over black makes the grey equal to the effective alpha times 255: 0.5 x 0.5 gives 63.75,
// so 64, and 0.5 alone, with the outer group ignored, gives 127.5, so 128. An outer alpha of 0
// hides the inner group even at 1.
TEST_F(CanvasDrawTest, GroupAlphaMultipliesDownTheTreeUntilAGroupIgnoresItsParents) {
    struct Case {
        float outer, inner;
        bool ignoreParents;
        int grey;
    };
    for (auto [outer, inner, ignoreParents, grey] :
         {Case{1, 1, false, 255}, {0.5f, 0.5f, false, 64}, {0.5f, 0.5f, true, 128}, {0, 1, false, 0}}) {
        Node* canvas = MakeCanvas();
        Node* a = Box("a", canvas, {0, 0}, {256, 256});
        a->AddComponent<CanvasGroup>()->SetAlpha(outer);
        Node* b = Box("b", a, {0, 0}, {256, 256});
        auto* group = b->AddComponent<CanvasGroup>();
        group->SetAlpha(inner);
        group->SetIgnoreParentGroups(ignoreParents);
        Rect("white", b, {0, 0}, {256, 256}, {1, 1, 1, 1});
        Image image = DrawFrame();
        EXPECT_TRUE(Near(At(image, 128, 128), {grey, grey, grey, 255}))
            << outer << " x " << inner << (ignoreParents ? " ignoring parents" : "");
        // The next case builds a canvas of its own; this one would otherwise still be drawn along
        // with it.
        DestroyImmediate(canvas);
    }
}

// The outer mask spans 50 to 149. The white image starts at -50 inside it, which is screen 0, and
// would fill the whole window if nothing clipped it.
TEST_F(CanvasDrawTest, MasksClipTheirDescendantsToTheIntersectionOfTheirRects) {
    Node* canvas = MakeCanvas();
    Node* outer = Box("outer", canvas, {50, 50}, {100, 100});
    outer->AddComponent<RectMask2D>();
    Rect("wide", outer, {-50, -50}, {256, 256}, {1, 1, 1, 1});
    struct Case {
        int x, y;
        Rgba want;
    };
    Image image = DrawFrame();
    for (auto [x, y, want] :
         {Case{45, 100, kBlack}, {55, 55, kWhite}, {145, 145, kWhite}, {155, 100, kBlack}})
        EXPECT_TRUE(Near(At(image, x, y), want)) << x << "," << y;

    // A mask inside the first one clips to what both let through; a hidden mask picture is not drawn.
    Node* inner = Box("inner", outer, {50, 50}, {150, 150});
    // The inner box starts at 50 + 50 = 100 and would reach 249, but the outer mask ends at 149,
    // so blue shows from 100 to 149 only. (155, 155) is inside the inner mask and outside the
    // outer one; (90, 90) is the reverse and keeps the white.
    auto* mask = inner->AddComponent<Mask>();
    mask->SetShowMaskGraphic(false);
    inner->AddComponent<UiImage>()->SetColor({1, 0, 0, 1});
    Rect("blue", inner, {0, 0}, {150, 150}, {0, 0, 1, 1});
    image = DrawFrame();
    for (auto [x, y, want] : {Case{120, 120, kBlue}, {145, 145, kBlue}, {155, 155, kBlack}, {90, 90, kWhite}})
        EXPECT_TRUE(Near(At(image, x, y), want)) << "nested " << x << "," << y;
}

// The popup is made before the cover, so as an ordinary part of canvas `a` it is drawn underneath.
// Canvas `b` occupies the top-right corner from 150 up, clear of the popup, so one frame can test
// both relations.
TEST_F(CanvasDrawTest, CanvasesDrawBySortingOrderAndANestedOverrideDrawsItself) {
    Node* a = MakeCanvas("a");
    Node* popup = Box("popup", a, {0, 0}, {100, 100});
    auto* nested = popup->AddComponent<Canvas>();
    Rect("green", popup, {0, 0}, {100, 100}, {0, 1, 0, 1});
    Rect("cover", a, {0, 0}, {256, 256}, {1, 0, 0, 1});
    Node* b = MakeCanvas("b");
    b->GetComponent<Canvas>()->SetSortingOrder(1);
    Rect("blue", b, {150, 150}, {106, 106}, {0, 0, 1, 1});

    // Without its own sorting the nested canvas is part of its parent and the cover hides it.
    Image image = DrawFrame();
    EXPECT_TRUE(Near(At(image, 50, 50), kRed));
    EXPECT_TRUE(Near(At(image, 200, 200), kBlue));

    // At order 2 the popup is drawn apart from its parent and above both other canvases. It is 100
    // pixels wide, so (120, 120) still shows the cover.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(2);
    image = DrawFrame();
    EXPECT_TRUE(Near(At(image, 50, 50), kGreen));
    EXPECT_TRUE(Near(At(image, 120, 120), kRed));
    EXPECT_TRUE(Near(At(image, 200, 200), kBlue));

    // `a` keeps its default order, which lies between 1 and -1, so this puts `b` beneath the red
    // cover.
    b->GetComponent<Canvas>()->SetSortingOrder(-1);
    image = DrawFrame();
    EXPECT_TRUE(Near(At(image, 200, 200), kRed));

    // A canvas component destroyed on its own stops drawing; its freed memory is never visited.
    DestroyImmediate(a->GetComponent<Canvas>());
    DrawFrame();
    image = DrawFrame();
    EXPECT_TRUE(Near(At(image, 50, 50), kGreen));  // the popup is a root canvas now
    // The cover has no canvas above it any more and is not drawn, which uncovers `b` although its
    // order is still -1.
    EXPECT_TRUE(Near(At(image, 200, 200), kBlue));
}

// A 512 reference on a 256 window gives a factor of 0.5, while the canvas rect keeps the reference
// size. The box at 256 therefore starts at screen pixel 128, between the probes at 120 and 136.
TEST_F(CanvasDrawTest, ScalerFitsTheReferenceLayoutToTheScreen) {
    Node* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({512, 512});
    Rect("quarter", canvas, {256, 256}, {256, 256}, {1, 1, 1, 1});
    Image image = DrawFrame();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    EXPECT_EQ(canvas->Rect()->Size(), glm::vec2(512, 512));
    EXPECT_TRUE(Near(At(image, 120, 120), kBlack));
    EXPECT_TRUE(Near(At(image, 136, 136), kWhite));
    EXPECT_TRUE(Near(At(image, 250, 250), kWhite));

    // A reference four times too wide but of the right height: matching width halves twice,
    // matching height keeps 1, halfway between is their geometric mean.
    scaler->SetReferenceResolution({1024, 256});
    // The width ratio is 256 / 1024 = 0.25 and the height ratio 256 / 256 = 1. Halfway gives the
    // square root of 0.25 x 1, which is 0.5; a plain average would give 0.625 and fail.
    scaler->SetMatchWidthOrHeight(1);
    DrawFrame();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 1.f);
    scaler->SetMatchWidthOrHeight(0.5f);
    DrawFrame();
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f, 1e-5f);
}

// The build count is cumulative, so the steps depend on their order: one build for three unchanged
// frames, none for the group's alpha, then one for the colour and one for the move.
TEST_F(CanvasDrawTest, MeshIsMadeAgainOnlyWhenItsInputsChange) {
    Node* canvas = MakeCanvas();
    Node* holder = Box("holder", canvas, {0, 0}, {200, 200});
    auto* group = holder->AddComponent<CanvasGroup>();
    UiImage* image = Rect("image", holder, {10, 10}, {50, 50}, {1, 1, 1, 1});
    for (int i = 0; i < 3; ++i) DrawFrame();
    EXPECT_EQ(image->MeshBuildCount(), 1);
    group->SetAlpha(0.5f);  // fading reuses the mesh
    DrawFrame();
    EXPECT_EQ(image->MeshBuildCount(), 1);
    image->SetColor({1, 0, 0, 1});
    DrawFrame();
    EXPECT_EQ(image->MeshBuildCount(), 2);
    // Moving the parent by 20 shifts the image from 10-59 to 30-79 across. (35, 30) is inside it,
    // in red at the group's alpha of 0.5, so 128; (25, 30) was covered before and must now be
    // black.
    holder->Rect()->SetAnchoredPosition({20, 0});
    Image pixels = DrawFrame();
    EXPECT_EQ(image->MeshBuildCount(), 3);
    EXPECT_TRUE(Near(At(pixels, 35, 30), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(At(pixels, 25, 30), kBlack));
}

}  // namespace
}  // namespace engine::test
