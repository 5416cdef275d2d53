/*
 * Gives the text tests one common TextSystem, a filter over a layout's quads, and a small software
 * painter that shows a layout as a PNG. The painter walks the layout's quads, finds each one's
 * texels in the glyph atlas through its page and uv, and blends them over a grey picture of the
 * box. Page numbers and uvs mean something only in the atlas they came from, so the painter needs
 * the same TextSystem that made the layout.
 */
#include "engine/text/text_test_support.h"

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <iterator>

// Fontconfig leaks a few bytes parsing the machine's configuration once, in a thread Pango starts;
// the stack ends inside the library, so only the library can be named here.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace engine::test {

// Built on the first call and kept until the program ends, so its caches and atlas carry over from
// one test to the next.
TextSystem& SharedText() {
    static TextSystem text;
    return text;
}

// Returns copies in layout order, which lets tests use front() and back() as the first and last
// quad of a kind.
std::vector<GlyphQuad> QuadsOfKind(const TextLayout& layout, GlyphKind kind) {
    std::vector<GlyphQuad> out;
    std::copy_if(layout.quads.begin(), layout.quads.end(), std::back_inserter(out),
                 [kind](const GlyphQuad& quad) { return quad.kind == kind; });
    return out;
}

void DumpLayout(const TextSystem& text, const TextLayout& layout, float boxWidth, float boxHeight,
                const std::string& name) {
    const char* folder = std::getenv("TJ_TEXT_DUMP");
    if (!folder || !*folder) return;
    constexpr int kMargin = 16;
    // Takes the larger of box and text, so overflowing text is still in the picture and a box of 0
    // works. Text 600.5 wide in a 250 box gives 601 + 32 = 633 pixels.
    const int width = static_cast<int>(std::ceil(std::max(boxWidth, layout.width))) + 2 * kMargin;
    const int height = static_cast<int>(std::ceil(std::max(boxHeight, layout.height))) + 2 * kMargin;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool inBox =
                x >= kMargin && y >= kMargin && x < kMargin + boxWidth && y < kMargin + boxHeight;
            const unsigned char grey = inBox ? 0x70 : 0x40;
            // RGB24 still takes four bytes a pixel, and rows are stride bytes apart, which may be
            // more than width * 4.
            unsigned char* px = data + y * stride + x * 4;
            px[0] = px[1] = px[2] = grey;
        }
    const GlyphAtlas& atlas = text.Atlas();
    for (const auto& quad : layout.quads) {
        if (!quad.visible || quad.page < 0 || quad.page >= atlas.PageCount()) continue;
        const AtlasPage& page = atlas.GetPage(quad.page);
        // uv is a fraction of the page, so 0.25 of a 1024 page is texel 256. Rounding keeps a
        // float just under 256 from landing on 255.
        const int u0 = static_cast<int>(std::lround(quad.uv.left * page.Width()));
        const int v0 = static_cast<int>(std::lround(quad.uv.top * page.Height()));
        const int x0 = static_cast<int>(std::lround(quad.dst.left)) + kMargin;
        const int y0 = static_cast<int>(std::lround(quad.dst.top)) + kMargin;
        // Copies one texel to one pixel, without scaling.
        for (int row = 0; row < static_cast<int>(quad.dst.Height()); ++row)
            for (int col = 0; col < static_cast<int>(quad.dst.Width()); ++col) {
                const int x = x0 + col, y = y0 + row;
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                const size_t texel = static_cast<size_t>(v0 + row) * page.Width() + u0 + col;
                const float alpha = page.Pixels()[texel] / 255.f * quad.color.a;
                unsigned char* px = data + y * stride + x * 4;
                const float rgb[3] = {quad.color.b, quad.color.g, quad.color.r};  // cairo's byte order
                // Blends over what is already there: grey 112 under full white at alpha 0.5
                // becomes 56 + 127.5, stored as 183. Later quads therefore cover earlier ones.
                for (int c = 0; c < 3; ++c)
                    px[c] = static_cast<unsigned char>(px[c] * (1.f - alpha) + rgb[c] * 255.f * alpha);
            }
    }
    // The pixels were written behind cairo's back, so it has to be told before it reads the
    // surface again.
    cairo_surface_mark_dirty(surface);
    cairo_surface_write_to_png(surface, (std::string(folder) + "/" + name + ".png").c_str());
    cairo_surface_destroy(surface);
}

}  // namespace engine::test
