/*
 * Tests how images map a picture onto their rect: sliced, filled, tiled, fitted to its aspect, or
 * cut by a UV rect. Pictures are painted in code in flat colours with nearest filtering, so a
 * probed pixel tells which part of the source landed there. A test sets the image up, draws a
 * frame and compares pixels counted from the bottom-left. The helper that places an image also
 * makes a root canvas for it, and the looping tests destroy that canvas before the next case.
 */
#include "draw_fixture.h"
#include "engine/platform/log.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace engine::test {
namespace {

class ImageDrawTest : public DrawTest {
protected:
    /// A picture `size` pixels square whose pixel colour is `colour(x, y)` (y from the top).
    template <class F>
    static std::shared_ptr<Sprite> Picture(int width, int height, F colour, float ppu = 100.f) {
        // Pixels are appended row by row from the top, four channels each, so y = 0 in `colour` is
        // the upper edge of the picture, opposite to the y of the probes.
        std::vector<uint8_t> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c : colour(x, y)) pixels.push_back(uint8_t(c));
        auto texture = Texture::Create(width, height, pixels.data(), AlphaMode::Straight, {.linear = false});
        return std::make_shared<Sprite>(Sprite::FromTexture(texture, "test/picture", ppu));
    }

    // The canvas is new on each call and reachable only as the image's parent, which is how the
    // loops below remove both.
    UiImage* ImageAt(glm::vec2 corner, glm::vec2 size) {
        Node* canvas = MakeCanvas();
        return Box("image", canvas, corner, size)->AddComponent<UiImage>();
    }
};

TEST_F(ImageDrawTest, SlicedCornersKeepTheirSizeWhileEdgesAndMiddleStretch) {
    // 12 x 12: 4-pixel red corners, green edges, a blue middle.
    auto sprite = Picture(12, 12, [](int x, int y) {
        bool edgeX = x < 4 || x >= 8, edgeY = y < 4 || y >= 8;
        return edgeX && edgeY ? kRed : edgeX || edgeY ? kGreen : kBlue;
    });
    // Marks 4 pixels on each side as fixed, matching the red corners painted above.
    sprite->border = {4, 4, 4, 4};
    struct Case {
        float multiplier;
        int corner;  // pixels the corners take on screen
    };
    // The multiplier divides the size of the border: 4 / 1 = 4 pixels, and 4 / 0.5 = 8.
    for (auto [multiplier, corner] : {Case{1.f, 4}, {0.5f, 8}}) {
        UiImage* image = ImageAt({10, 10}, {120, 80});
        image->SetSprite(sprite);
        image->SetType(ImageType::Sliced);
        image->SetPixelsPerUnitMultiplier(multiplier);
        Image pixels = DrawFrame();
        // The offsets fall just inside and just past a corner. With a corner of 4 it covers x 10
        // to 13, so 13 must be red and 15 green; with 8 it covers 10 to 17, so the probes are 17
        // and 19. The image ends at 129 across and 89 up, from where the far corners are counted
        // back.
        const int in = corner - 1, out = corner + 1;
        struct Probe {
            int x, y;
            Rgba want;
        };
        for (auto [x, y, want] : {Probe{10 + in, 10 + in, kRed},
                                  {129 - in, 89 - in, kRed},
                                  {10 + in, 89 - in, kRed},
                                  {10 + out, 10 + in, kGreen},
                                  {70, 10 + in, kGreen},
                                  {10 + in, 50, kGreen},
                                  {129 - in, 50, kGreen},
                                  {70, 50, kBlue},
                                  {10 + out, 10 + out, kBlue},
                                  {9, 9, kBlack}})
            EXPECT_TRUE(Near(At(pixels, x, y), want))
                << "multiplier " << multiplier << " at " << x << "," << y;
        DestroyImmediate(image->GetNode()->Parent());
    }
}

// No sprite is set, so the filled part is plain white on the black window. A case names one pixel
// the sweep has reached and one it has not, which checks origin, direction and amount together.
TEST_F(ImageDrawTest, FilledImagesShowTheSweptPartOnly) {
    struct Case {
        ImageFillMethod method;
        int origin;
        float amount;
        bool clockwise;
        glm::ivec2 shown, hidden;
    };
    // The rect is 200 x 200. A quarter filled horizontally is 50 pixels: from origin 0 that takes
    // in x = 20 but not 60, and from origin 1 it starts at 150, taking in 180 but not 140. At a
    // full amount nothing inside is hidden, so those cases probe x = 210, beyond the right edge. A
    // shown point of {-1, -1} means there is none, as with an amount of 0.
    const Case cases[] = {
        {ImageFillMethod::Horizontal, 0, 0.25f, true, {20, 100}, {60, 100}},
        {ImageFillMethod::Horizontal, 1, 0.25f, true, {180, 100}, {140, 100}},
        {ImageFillMethod::Vertical, 1, 0.5f, true, {100, 150}, {100, 50}},
        // About the bottom-left corner, clockwise starts up the left edge.
        {ImageFillMethod::Radial90, 0, 0.5f, true, {50, 150}, {150, 50}},
        {ImageFillMethod::Radial90, 0, 0.5f, false, {150, 50}, {50, 150}},
        {ImageFillMethod::Radial90, 2, 0.5f, true, {150, 50}, {50, 150}},
        // About the bottom edge's middle, clockwise starts pointing left.
        {ImageFillMethod::Radial180, 0, 0.5f, true, {50, 100}, {150, 100}},
        {ImageFillMethod::Radial180, 0, 0.5f, false, {150, 100}, {50, 100}},
        {ImageFillMethod::Radial180, 2, 0.75f, true, {180, 150}, {20, 180}},
        // Full turns start along an edge and reach the far corner.
        {ImageFillMethod::Radial90, 1, 1.f, true, {190, 10}, {210, 100}},
        {ImageFillMethod::Radial180, 3, 1.f, false, {10, 190}, {210, 100}},
        // From the bottom edge's middle about the centre: a quarter clockwise is the lower left.
        {ImageFillMethod::Radial360, 0, 0.25f, true, {50, 50}, {150, 50}},
        {ImageFillMethod::Radial360, 0, 0.f, true, {-1, -1}, {100, 100}},
    };
    for (const Case& c : cases) {
        UiImage* image = ImageAt({0, 0}, {200, 200});
        image->SetType(ImageType::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        image->SetFillClockwise(c.clockwise);
        Image pixels = DrawFrame();
        std::string what = "method " + std::to_string(int(c.method)) + " origin " + std::to_string(c.origin) +
                           " amount " + std::to_string(c.amount) + (c.clockwise ? " cw" : " ccw");
        // Skips the cases without a shown pixel; -1 is no position in the image and must not reach
        // At().
        if (c.shown.x >= 0) EXPECT_TRUE(Near(At(pixels, c.shown.x, c.shown.y), kWhite)) << what;
        EXPECT_TRUE(Near(At(pixels, c.hidden.x, c.hidden.y), kBlack)) << what;
        DestroyImmediate(image->GetNode()->Parent());
    }
}

// Twenty pixels hold two whole tiles of 8 and half of a third. The last one is cut, not squeezed:
// x = 18 falls in its red half, and 21 is past the rect.
TEST_F(ImageDrawTest, TiledRepeatsThePictureAtItsOwnSize) {
    auto sprite = Picture(8, 8, [](int x, int) { return x < 4 ? kRed : kBlue; });
    UiImage* image = ImageAt({0, 0}, {20, 8});
    image->SetSprite(sprite);
    image->SetType(ImageType::Tiled);
    Image pixels = DrawFrame();
    struct Probe {
        int x;
        Rgba want;
    };
    for (auto [x, want] : {Probe{2, kRed}, {6, kBlue}, {10, kRed}, {14, kBlue}, {18, kRed}, {21, kBlack}})
        EXPECT_TRUE(Near(At(pixels, x, 4), want)) << x;

    // A sprite made in code has no path to load again: a copy shares it.
    Node* copy = Clone(image->GetNode(), image->GetNode()->Parent());
    // Lifts the copy to rows 20 to 27, clear of the original in rows 0 to 7. At x = 10 the second
    // tile has begun, so red is expected again.
    copy->Rect()->SetAnchoredPosition({0, 20});
    pixels = DrawFrame();
    EXPECT_EQ(copy->GetComponent<UiImage>()->GetSprite(), sprite.get());
    EXPECT_TRUE(Near(At(pixels, 10, 24), kRed));
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(Problems::All().empty()) << Problems::All().front();
}

// A picture twice as wide as high fits a 200 x 200 rect as 200 x 100, leaving the other half of
// the height empty.
TEST_F(ImageDrawTest, PreserveAspectAndNativeSizeFollowTheSprite) {
    auto wide = Picture(100, 50, [](int, int) { return kWhite; }, 50.f);
    UiImage* image = ImageAt({0, 0}, {200, 200});
    image->SetSprite(wide);
    image->SetPreserveAspect(true);
    Image pixels = DrawFrame();
    // The rect's pivot is its bottom-left corner, so the picture sits at the bottom.
    EXPECT_TRUE(Near(At(pixels, 100, 50), kWhite));
    EXPECT_TRUE(Near(At(pixels, 100, 150), kBlack));
    // 100 x 50 pixels at 50 pixels a unit are 200 x 100 on the 100-a-unit reference.
    image->SetNativeSize();
    EXPECT_EQ(image->GetNode()->Rect()->Size(), glm::vec2(200, 100));
    // Axis 0 is the width, and the preferred size follows the sprite just as the native size does.
    EXPECT_EQ(image->PreferredSize(0), 200.f);
}

TEST_F(ImageDrawTest, RawImageShowsThePartOfItsTextureTheUvRectPicks) {
    // Two texels: red on the left, blue on the right.
    const uint8_t texels[] = {255, 0, 0, 255, 0, 0, 255, 255};
    // Stretched over 100 pixels, each texel covers 50, so the probes at 25 and 75 fall in the
    // middle of one.
    auto texture = Texture::Create(2, 1, texels, AlphaMode::Straight, {.linear = false});
    auto* raw = Box("raw", MakeCanvas(), {0, 0}, {100, 50})->AddComponent<RawImage>();
    raw->SetTexture(texture);
    Image pixels = DrawFrame();
    EXPECT_TRUE(Near(At(pixels, 25, 25), kRed));
    EXPECT_TRUE(Near(At(pixels, 75, 25), kBlue));
    // Starts halfway across and takes half the width, so the blue texel alone fills the rect.
    raw->SetUvRect({0.5f, 0, 0.5f, 1});
    pixels = DrawFrame();
    EXPECT_TRUE(Near(At(pixels, 25, 25), kBlue));
    // The native size counts only the part picked: half of 2 texels by 1 gives 1 x 1.
    raw->SetNativeSize();
    EXPECT_EQ(raw->GetNode()->Rect()->Size(), glm::vec2(1, 1));
}

}  // namespace
}  // namespace engine::test
