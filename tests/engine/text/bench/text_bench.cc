// Cost of laying out an outlined label: cold (new glyphs to rasterise), warm atlas with a new
// layout, and a repeated identical call served from the layout cache. A plain program, no gtest.
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/text/text_system.h"

// Fontconfig leaks a few bytes parsing the machine's configuration once (sanitised builds).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main() {
    auto start = Clock::now();
    engine::TextSystem text;
    std::printf("font library and Pango set-up: %.2f ms\n", MillisecondsSince(start));

    engine::TextStyle style;
    style.size = 48.f;
    style.outlineWidth = 3.f;
    style.shadowColor = engine::TextColor{0.f, 0.f, 0.f, 0.5f};
    style.shadowOffsetY = 4.f;
    style.align = engine::HorizontalAlign::Center;
    style.verticalAlign = engine::VerticalAlign::Middle;
    const std::string label = "Level 12 complete!!";  // 19 characters + the digit below = 20
    const float boxWidth = 900.f, boxHeight = 120.f;

    // Cold: every label has different letters, so each call shapes and rasterises anew.
    const char* colds[] = {"ABCDEFGHIJKLMNOPQRST", "abcdefghijklmnopqrst", "UVWXYZuvwxyz01234567",
                           "Привет мир, как дела", "89!?&%$#@()[]{};:.,-"};
    for (const char* text20 : colds) {
        start = Clock::now();
        const auto layout = text.Layout(text20, style, boxWidth, boxHeight);
        std::printf("cold  %-24s %7.3f ms  (%zu quads)\n", text20, MillisecondsSince(start),
                    layout.quads.size());
    }

    engine::TextStyle plain = style;
    plain.outlineWidth = 0.f;
    plain.shadowColor.a = 0.f;
    for (const char* text20 : {"KLMNOPQRSTUVWXYZ3456", "klmnopqrstuvwxyz89?!"}) {
        start = Clock::now();
        const auto layout = text.Layout(text20, plain, boxWidth, boxHeight);
        std::printf("cold, no outline or shadow  %-24s %7.3f ms  (%zu quads)\n", text20,
                    MillisecondsSince(start), layout.quads.size());
    }

    constexpr int kRounds = 2000;
    const std::string warmText = label + "1";
    text.Layout(warmText, style, boxWidth, boxHeight);  // glyphs now in the atlas
    start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        text.ClearLayoutCache();
        text.Layout(warmText, style, boxWidth, boxHeight);
    }
    std::printf("warm atlas, new layout: %.4f ms a label\n", MillisecondsSince(start) / kRounds);

    style.bestFit = true;
    style.bestFitMin = 12.f;
    style.bestFitMax = 96.f;
    text.Layout(warmText, style, 300.f, 60.f);
    start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        text.ClearLayoutCache();
        text.Layout(warmText, style, 300.f, 60.f);
    }
    std::printf("warm atlas, new layout with best fit (12..96 into 300x60): %.4f ms a label\n",
                MillisecondsSince(start) / kRounds);
    style.bestFit = false;

    start = Clock::now();
    for (int i = 0; i < kRounds * 10; ++i) text.Layout(warmText, style, boxWidth, boxHeight);
    std::printf("cached layout: %.4f ms a label\n", MillisecondsSince(start) / (kRounds * 10));

    std::printf("atlas: %d page(s), %zu glyph rasters\n", text.Atlas().PageCount(),
                text.Atlas().GlyphCount());
    return 0;
}
