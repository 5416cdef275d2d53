#include "atlas_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "max_rects_packer.h"

namespace atlas {
namespace {

struct Cell {
    int w = 0, h = 0;  // frame plus extrusion on both sides plus padding on the right and bottom
};

struct Pass {
    std::vector<std::optional<Rect>> cells;  // by position in `order`
    int used_w = 0, used_h = 0;
    size_t placed = 0;
};

// The bin is one padding larger than the page: the padding after the last cell in a row or
// column lies outside the page.
Pass Pack(const std::vector<size_t>& order, const std::vector<Cell>& cells, int page_w, int page_h,
          const LayoutOptions& options) {
    MaxRectsPacker packer(page_w + options.padding, page_h + options.padding);
    Pass pass;
    pass.cells.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const Cell& c = cells[order[i]];
        pass.cells[i] = packer.Insert(c.w, c.h);
        if (!pass.cells[i]) continue;
        ++pass.placed;
        pass.used_w = std::max(pass.used_w, pass.cells[i]->Right() - options.padding);
        pass.used_h = std::max(pass.used_h, pass.cells[i]->Bottom() - options.padding);
    }
    return pass;
}

// Tries page widths from a little under the square root of the total area to a few times it, and
// keeps the smallest page that holds everything; nothing when no width of at most max_size does.
std::optional<Pass> PackOnOnePage(const std::vector<size_t>& order, const std::vector<Cell>& cells,
                                  const LayoutOptions& options) {
    int widest = 0, tallest = 0;
    double area = 0;
    for (size_t i : order) {
        widest = std::max(widest, cells[i].w - options.padding);
        tallest = std::max(tallest, cells[i].h - options.padding);
        area += static_cast<double>(cells[i].w) * cells[i].h;
    }
    int first = std::max(widest, static_cast<int>(std::sqrt(area) * 0.8));
    int last = std::max(first, static_cast<int>(std::sqrt(area) * 3));
    std::optional<Pass> best;
    long best_area = 0;
    for (int width = first;; width = std::max(width + 1, static_cast<int>(width * 1.06))) {
        width = std::min({width, last, options.max_size});
        Pass pass = Pack(order, cells, width, options.max_size, options);
        if (pass.placed == order.size()) {
            long pass_area = static_cast<long>(pass.used_w) * pass.used_h;
            if (!best || pass_area < best_area ||
                (pass_area == best_area &&
                 std::max(pass.used_w, pass.used_h) < std::max(best->used_w, best->used_h))) {
                best = std::move(pass);
                best_area = pass_area;
            }
            // Everything in one row: a wider page cannot do better.
            if (best->used_h == tallest) break;
        }
        if (width >= std::min(last, options.max_size)) break;
    }
    if (!best && last < options.max_size) {
        // Tall frames can need the widest page even when the area says otherwise.
        Pass pass = Pack(order, cells, options.max_size, options.max_size, options);
        if (pass.placed == order.size()) best = std::move(pass);
    }
    return best;
}

}  // namespace

std::optional<Layout> LayOut(const std::vector<FrameSize>& frames, const LayoutOptions& options,
                             LayoutError& error) {
    std::vector<Cell> cells;
    for (size_t i = 0; i < frames.size(); ++i) {
        const FrameSize& f = frames[i];
        Cell c{f.w + 2 * options.extrude + options.padding, f.h + 2 * options.extrude + options.padding};
        if (f.w <= 0 || f.h <= 0 || c.w - options.padding > options.max_size ||
            c.h - options.padding > options.max_size) {
            error = {i, fmt::format("{}x{} px with {} px extrusion does not fit a page of {} px", f.w, f.h,
                                    options.extrude, options.max_size)};
            return std::nullopt;
        }
        cells.push_back(c);
    }
    // Big frames first; the index breaks ties so the same input always gives the same page.
    std::vector<size_t> remaining(frames.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::sort(remaining.begin(), remaining.end(), [&](size_t a, size_t b) {
        int side_a = std::max(cells[a].w, cells[a].h), side_b = std::max(cells[b].w, cells[b].h);
        if (side_a != side_b) return side_a > side_b;
        int area_a = cells[a].w * cells[a].h, area_b = cells[b].w * cells[b].h;
        if (area_a != area_b) return area_a > area_b;
        return a < b;
    });

    Layout layout;
    layout.placements.resize(frames.size());
    while (!remaining.empty()) {
        std::optional<Pass> pass = PackOnOnePage(remaining, cells, options);
        if (!pass) pass = Pack(remaining, cells, options.max_size, options.max_size, options);
        std::vector<size_t> left_over;
        for (size_t i = 0; i < remaining.size(); ++i) {
            if (!pass->cells[i]) {
                left_over.push_back(remaining[i]);
                continue;
            }
            layout.placements[remaining[i]] = {layout.page_count, pass->cells[i]->x + options.extrude,
                                               pass->cells[i]->y + options.extrude};
        }
        layout.page_width = std::max(layout.page_width, pass->used_w);
        layout.page_height = std::max(layout.page_height, pass->used_h);
        ++layout.page_count;
        remaining = std::move(left_over);
    }
    return layout;
}

}  // namespace atlas
