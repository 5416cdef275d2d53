#include "max_rects_packer.h"

#include <limits>

namespace atlas {
namespace {

bool Intersects(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

}  // namespace

MaxRectsPacker::MaxRectsPacker(int width, int height) { free_.push_back({0, 0, width, height}); }

std::optional<Rect> MaxRectsPacker::Insert(int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    // Lowest bottom edge first keeps the used height small when the bin's width is what is fixed.
    std::optional<Rect> best;
    int best_bottom = std::numeric_limits<int>::max();
    int best_x = std::numeric_limits<int>::max();
    for (const Rect& f : free_) {
        if (f.w < w || f.h < h) continue;
        int bottom = f.y + h;
        if (bottom < best_bottom || (bottom == best_bottom && f.x < best_x)) {
            best = Rect{f.x, f.y, w, h};
            best_bottom = bottom;
            best_x = f.x;
        }
    }
    if (!best) return std::nullopt;
    SplitFreeRects(*best);
    PruneFreeRects();
    return best;
}

void MaxRectsPacker::SplitFreeRects(const Rect& used) {
    std::vector<Rect> kept;
    kept.reserve(free_.size() + 4);
    pieces_.clear();
    for (const Rect& f : free_) {
        if (!Intersects(f, used)) {
            kept.push_back(f);
            continue;
        }
        // Each side of `used` that cuts through `f` leaves a maximal free rectangle.
        if (used.x > f.x) pieces_.push_back({f.x, f.y, used.x - f.x, f.h});
        if (used.Right() < f.Right()) pieces_.push_back({used.Right(), f.y, f.Right() - used.Right(), f.h});
        if (used.y > f.y) pieces_.push_back({f.x, f.y, f.w, used.y - f.y});
        if (used.Bottom() < f.Bottom())
            pieces_.push_back({f.x, used.Bottom(), f.w, f.Bottom() - used.Bottom()});
    }
    free_ = std::move(kept);
}

// Only the new pieces can be redundant: each lies inside a rectangle that was maximal, so no
// untouched rectangle can lie inside a piece, but a piece can lie inside an untouched one or in
// another piece.
void MaxRectsPacker::PruneFreeRects() {
    size_t untouched = free_.size();
    for (size_t i = 0; i < pieces_.size(); ++i) {
        bool redundant = false;
        for (size_t j = 0; j < untouched && !redundant; ++j) redundant = Contains(free_[j], pieces_[i]);
        for (size_t j = 0; j < pieces_.size() && !redundant; ++j) {
            if (j == i || !Contains(pieces_[j], pieces_[i])) continue;
            // Of two equal pieces keep the first.
            bool equal = Contains(pieces_[i], pieces_[j]);
            redundant = !equal || j < i;
        }
        if (!redundant) free_.push_back(pieces_[i]);
    }
}

}  // namespace atlas
