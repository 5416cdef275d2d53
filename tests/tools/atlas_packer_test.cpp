/*
 * LayOut is run on seeded random frames and on a few exact sizes, and its result is judged by
 * rules instead of stored positions. RandomFrames supplies the input; ExpectSoundLayout checks the
 * placements, using Claimed and Overlap to compare frames on the same page. A placement's x and y
 * mark the picture itself, so its extruded border begins o.extrude pixels further left and up. A
 * packer may therefore arrange frames differently and still pass.
 */
#include <gtest/gtest.h>

#include <random>

#include "atlas_layout.h"
#include "max_rects_packer.h"

namespace atlas {
namespace {

// Touching edges do not count: a 10 px wide rectangle at x 0 and another at x 10 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// The space a frame claims on its page: its extruded border plus the padding to its right and below.
Rect Claimed(const Placement& p, const FrameSize& f, const LayoutOptions& o) {
    // With extrude 1 and padding 2, a 100 px wide frame at x 1 claims 104 px starting at 0.
    return {p.x - o.extrude, p.y - o.extrude, f.w + 2 * o.extrude + o.padding,
            f.h + 2 * o.extrude + o.padding};
}

// A seed repeats its frames on one standard library, but uniform_int_distribution may give other
// sizes on another. Equal bounds give an exact size.
std::vector<FrameSize> RandomFrames(unsigned seed, int count, int smallest, int largest) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> side(smallest, largest);
    std::vector<FrameSize> frames;
    for (int i = 0; i < count; ++i) frames.push_back({side(random), side(random)});
    return frames;
}

void ExpectSoundLayout(const std::vector<FrameSize>& frames, const Layout& layout, const LayoutOptions& o) {
    // Must come first and stop the check, since the loop indexes placements by frame.
    ASSERT_EQ(layout.placements.size(), frames.size());
    EXPECT_LE(layout.page_width, o.max_size);
    EXPECT_LE(layout.page_height, o.max_size);
    for (size_t i = 0; i < frames.size(); ++i) {
        const Placement& p = layout.placements[i];
        ASSERT_GE(p.page, 0);
        ASSERT_LT(p.page, layout.page_count);
        EXPECT_GE(p.x - o.extrude, 0) << "frame " << i;
        EXPECT_GE(p.y - o.extrude, 0) << "frame " << i;
        // Only the extruded border has to fit here; padding separates frames and may hang over the
        // page's right and bottom edges.
        EXPECT_LE(p.x + frames[i].w + o.extrude, layout.page_width) << "frame " << i;
        EXPECT_LE(p.y + frames[i].h + o.extrude, layout.page_height) << "frame " << i;
        for (size_t j = i + 1; j < frames.size(); ++j) {
            if (layout.placements[j].page != p.page) continue;
            EXPECT_FALSE(Overlap(Claimed(p, frames[i], o), Claimed(layout.placements[j], frames[j], o)))
                << "frames " << i << " and " << j << " on page " << p.page;
        }
    }
}

TEST(AtlasLayoutTest, FramesStayApartAndInsideTheirPage) {
    struct Case {
        unsigned seed;
        int count, smallest, largest;
        LayoutOptions options;
    };
    // The last case is a single 4094 px square, which with one extruded pixel on each side fills a
    // 4096 px page exactly. The second case has neither padding nor extrusion, so its frames may
    // touch.
    for (const Case& c :
         {Case{1, 60, 8, 300, {}}, Case{2, 200, 1, 40, {4096, 0, 0}}, Case{3, 40, 20, 200, {512, 2, 1}},
          Case{4, 25, 50, 120, {256, 3, 2}}, Case{5, 1, 4096 - 2, 4096 - 2, {}}}) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        std::vector<FrameSize> frames = RandomFrames(c.seed, c.count, c.smallest, c.largest);
        LayoutError error;
        std::optional<Layout> layout = LayOut(frames, c.options, error);
        ASSERT_TRUE(layout) << error.reason;
        ExpectSoundLayout(frames, *layout, c.options);
    }
}

TEST(AtlasLayoutTest, OnePageIsFilledWellAndMorePagesOnlyWhenNeeded) {
    LayoutOptions options;
    std::vector<FrameSize> frames = RandomFrames(7, 80, 16, 160);
    LayoutError error;
    std::optional<Layout> layout = LayOut(frames, options, error);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->page_count, 1);
    double used = 0;
    for (const FrameSize& f : frames)
        used += double(f.w + 2 * options.extrude + options.padding) *
                (f.h + 2 * options.extrude + options.padding);
    // The page is enlarged by one padding each way because the padding of the last column and row
    // may lie outside it. Both areas are then measured alike.
    EXPECT_GT(used / (double(layout->page_width + options.padding) * (layout->page_height + options.padding)),
              0.75)
        << layout->page_width << "x" << layout->page_height;

    // Four 100 px frames cannot share a 128 px page: each goes on a page of its own.
    options.max_size = 128;
    // Two of these side by side need 200 px even before borders and padding.
    layout = LayOut(std::vector<FrameSize>(4, {100, 100}), options, error);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->page_count, 4);
    ExpectSoundLayout(std::vector<FrameSize>(4, {100, 100}), *layout, options);
}

TEST(AtlasLayoutTest, FrameLargerThanAPageIsNamed) {
    LayoutOptions options;
    options.max_size = 256;
    LayoutError error;
    // 255 px plus one pixel of extrusion each side no longer fits.
    EXPECT_FALSE(LayOut({{10, 10}, {20, 255}, {5, 5}}, options, error));
    // The index counts from zero, so 1 is the 20x255 frame.
    EXPECT_EQ(error.frame, 1u);
    EXPECT_TRUE(LayOut({{10, 10}, {20, 254}, {5, 5}}, options, error));
}

}  // namespace
}  // namespace atlas
