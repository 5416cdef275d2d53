#include "engine/text/glyph_raster.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/log.h"

namespace engine {
namespace {

// One clear pixel on every side keeps filtering inside the glyph's own raster.
constexpr int kPadding = 1;

FT_Pos To26Dot6(double value) { return static_cast<FT_Pos>(std::lround(value * 64.0)); }

// The glyph's outline as cairo traces it, with the face's shape change applied, in FreeType's form:
// 26.6 fixed point, y up.
struct OutlineData {
    std::vector<FT_Vector> points;
    std::vector<char> tags;
    std::vector<short> contours;

    void Close() {
        const size_t start = contours.empty() ? 0 : static_cast<size_t>(contours.back()) + 1;
        if (points.size() <= start) return;
        // A closing point on top of the first is implied by FreeType; a duplicate breaks its joins.
        if (points.size() - start > 1 && points.back().x == points[start].x &&
            points.back().y == points[start].y && tags.back() == FT_CURVE_TAG_ON) {
            points.pop_back();
            tags.pop_back();
        }
        contours.push_back(static_cast<short>(points.size() - 1));
    }

    // FreeType's view of the points, valid while this lives and does not change.
    FT_Outline View() {
        FT_Outline outline{};
        outline.n_contours = static_cast<short>(contours.size());
        outline.n_points = static_cast<short>(points.size());
        outline.points = points.data();
        outline.tags = tags.data();
        outline.contours = contours.data();
        return outline;
    }

    // (x, y) in cairo's space: pixels, y down, the pen at (originX, 0).
    void Add(double x, double y, char tag) {
        const double fx = x - originX, fy = -y;
        points.push_back(
            {To26Dot6(originX + shape.xx * fx + shape.xy * fy), To26Dot6(shape.yx * fx + shape.yy * fy)});
        tags.push_back(tag);
    }

    GlyphShape shape;
    double originX = 0.0;
};

OutlineData GlyphOutline(cairo_scaled_font_t* font, uint32_t glyph, float subpixelX,
                         const GlyphShape& shape) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_scaled_font(cr, font);
    const cairo_glyph_t g{glyph, subpixelX, 0.0};
    cairo_glyph_path(cr, &g, 1);
    cairo_path_t* path = cairo_copy_path(cr);
    OutlineData out;
    out.shape = shape;
    out.originX = subpixelX;
    struct {
        double x = 0.0, y = 0.0;
    } last;
    for (int i = 0; path->status == CAIRO_STATUS_SUCCESS && i < path->num_data;
         i += path->data[i].header.length) {
        const cairo_path_data_t* data = &path->data[i];
        switch (data->header.type) {
            case CAIRO_PATH_MOVE_TO:
                out.Close();
                out.Add(data[1].point.x, data[1].point.y, FT_CURVE_TAG_ON);
                break;
            case CAIRO_PATH_LINE_TO:
                out.Add(data[1].point.x, data[1].point.y, FT_CURVE_TAG_ON);
                break;
            case CAIRO_PATH_CURVE_TO: {
                // TrueType quadratics reach us raised to cubics; FreeType strokes a quadratic several
                // times faster, so lower the curve again when it is exactly a raised quadratic.
                const auto& p0 = last;
                const auto& c1 = data[1].point;
                const auto& c2 = data[2].point;
                const auto& p3 = data[3].point;
                const double qx = (3.0 * c1.x - p0.x) / 2.0, qy = (3.0 * c1.y - p0.y) / 2.0;
                const double rx = (3.0 * c2.x - p3.x) / 2.0, ry = (3.0 * c2.y - p3.y) / 2.0;
                if (std::abs(qx - rx) < 1.0 / 128.0 && std::abs(qy - ry) < 1.0 / 128.0) {
                    out.Add((qx + rx) / 2.0, (qy + ry) / 2.0, FT_CURVE_TAG_CONIC);
                } else {
                    out.Add(c1.x, c1.y, FT_CURVE_TAG_CUBIC);
                    out.Add(c2.x, c2.y, FT_CURVE_TAG_CUBIC);
                }
                out.Add(p3.x, p3.y, FT_CURVE_TAG_ON);
                break;
            }
            case CAIRO_PATH_CLOSE_PATH:
                out.Close();
                break;
        }
        if (data->header.type != CAIRO_PATH_CLOSE_PATH) {
            const auto& end = data[data->header.length - 1].point;
            last.x = end.x, last.y = end.y;
        }
    }
    out.Close();
    cairo_path_destroy(path);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return out;
}

// Coverage of the outline's inside (non-zero winding), in a raster just large enough for it.
GlyphBitmap RasterOutline(FT_Library library, FT_Outline& outline) {
    GlyphBitmap bitmap;
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const int xMin = static_cast<int>(std::floor(box.xMin / 64.0)) - kPadding;
    const int yMin = static_cast<int>(std::floor(box.yMin / 64.0)) - kPadding;
    const int xMax = static_cast<int>(std::ceil(box.xMax / 64.0)) + kPadding;
    const int yMax = static_cast<int>(std::ceil(box.yMax / 64.0)) + kPadding;
    bitmap.width = xMax - xMin;
    bitmap.height = yMax - yMin;
    bitmap.offsetX = xMin;
    bitmap.offsetY = -yMax;  // back to y down
    bitmap.coverage.assign(static_cast<size_t>(bitmap.width) * bitmap.height, 0);

    FT_Outline_Translate(&outline, -xMin * 64, -yMin * 64);
    FT_Bitmap target{};
    target.rows = static_cast<unsigned>(bitmap.height);
    target.width = static_cast<unsigned>(bitmap.width);
    target.pitch = bitmap.width;
    target.buffer = bitmap.coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    const bool drawn = FT_Outline_Get_Bitmap(library, &outline, &target) == 0;
    FT_Outline_Translate(&outline, xMin * 64, yMin * 64);
    return drawn ? bitmap : GlyphBitmap{};
}

// For a glyph with no outline to trace (a bitmap-only face): cairo draws whatever the face has.
GlyphBitmap CairoFill(cairo_scaled_font_t* font, uint32_t glyph, float subpixelX) {
    GlyphBitmap bitmap;
    cairo_glyph_t g{glyph, 0.0, 0.0};
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(font, &g, 1, &ink);
    if (ink.width <= 0.0 || ink.height <= 0.0) return bitmap;

    const int x0 = static_cast<int>(std::floor(ink.x_bearing + subpixelX)) - kPadding;
    const int y0 = static_cast<int>(std::floor(ink.y_bearing)) - kPadding;
    const int x1 = static_cast<int>(std::ceil(ink.x_bearing + ink.width + subpixelX)) + kPadding;
    const int y1 = static_cast<int>(std::ceil(ink.y_bearing + ink.height)) + kPadding;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.offsetX = x0;
    bitmap.offsetY = y0;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, bitmap.width, bitmap.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return {};
    }
    cairo_t* cr = cairo_create(surface);
    cairo_set_scaled_font(cr, font);
    g.x = subpixelX - x0;
    g.y = -y0;
    cairo_show_glyphs(cr, &g, 1);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    for (int row = 0; row < bitmap.height; ++row)
        std::memcpy(&bitmap.coverage[static_cast<size_t>(row) * bitmap.width], data + row * stride,
                    bitmap.width);
    cairo_surface_destroy(surface);
    return bitmap;
}

GlyphBitmap Fill(FT_Library library, const GlyphJob& job) {
    OutlineData data = GlyphOutline(job.font, job.glyph, job.subpixelX, job.shape);
    if (library && !data.points.empty() && data.points.size() <= 32767) {
        FT_Outline source = data.View();
        return RasterOutline(library, source);
    }
    return CairoFill(job.font, job.glyph, job.subpixelX);
}

// Cairo's own stroker takes about twice as long as FreeType's on the same outline (48 px glyphs).
GlyphBitmap Outline(FT_Library library, const GlyphJob& job) {
    GlyphBitmap bitmap;
    OutlineData data = GlyphOutline(job.font, job.glyph, job.subpixelX, job.shape);
    if (!library || data.points.empty() || data.points.size() > 32767) return bitmap;
    FT_Outline source = data.View();

    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return bitmap;
    FT_Stroker_Set(stroker, To26Dot6(job.outlineWidth), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    FT_Outline grown{};
    FT_UInt points = 0, contours = 0;
    // The outside border of every contour: outer shapes grow, holes shrink.
    const FT_StrokerBorder border = FT_Outline_GetOutsideBorder(&source);
    if (FT_Stroker_ParseOutline(stroker, &source, false) == 0 &&
        FT_Stroker_GetBorderCounts(stroker, border, &points, &contours) == 0 && points > 0 &&
        FT_Outline_New(library, points, static_cast<FT_Int>(contours), &grown) == 0) {
        grown.n_points = 0;
        grown.n_contours = 0;
        FT_Stroker_ExportBorder(stroker, border, &grown);
        bitmap = RasterOutline(library, grown);
        FT_Outline_Done(library, &grown);
    }
    FT_Stroker_Done(stroker);
    return bitmap;
}

GlyphBitmap RasterizeWith(FT_Library library, const GlyphJob& job) {
    cairo_glyph_t g{job.glyph, 0.0, 0.0};
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(job.font, &g, 1, &ink);
    const double grow = 2.0 * (std::max(0.f, job.outlineWidth) + kPadding + 1);
    if (ink.width + grow > job.maxSide || ink.height + grow > job.maxSide) {
        GlyphBitmap tooLarge;
        tooLarge.width = static_cast<int>(std::ceil(ink.width + grow));
        tooLarge.height = static_cast<int>(std::ceil(ink.height + grow));
        return tooLarge;
    }
    return job.outlineWidth > 0.f ? Outline(library, job) : Fill(library, job);
}

FT_Library StartFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    return library;
}

// Fewer glyphs than this are rasterised on the calling thread: waking the workers costs more.
constexpr size_t kBatchFromJobs = 4;
constexpr unsigned kMaxWorkers = 3;

}  // namespace

// Workers that wait for a batch, take its jobs one at a time, and say when they are done with it.
struct GlyphRasterizer::Pool {
    std::mutex mutex;
    std::condition_variable wake, done;
    const std::vector<GlyphJob>* jobs = nullptr;
    std::vector<GlyphBitmap>* results = nullptr;
    std::atomic<size_t> next{0};
    size_t working = 0;
    uint64_t batch = 0;
    bool stopping = false;
    std::vector<std::thread> threads;

    void TakeJobs(FT_Library library) {
        for (size_t i = next.fetch_add(1); i < jobs->size(); i = next.fetch_add(1))
            (*results)[i] = RasterizeWith(library, (*jobs)[i]);
    }

    void Work() {
        FT_Library library = StartFreeType();
        uint64_t seen = 0;
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return stopping || batch != seen; });
            if (stopping) break;
            seen = batch;
            lock.unlock();
            TakeJobs(library);
            lock.lock();
            if (--working == 0) done.notify_one();
        }
        lock.unlock();
        if (library) FT_Done_FreeType(library);
    }
};

GlyphRasterizer::GlyphRasterizer() : library_(StartFreeType()) {
    if (!library_) Log::Error("Text: FreeType did not start; text outlines are not drawn");
}

GlyphRasterizer::~GlyphRasterizer() {
    if (pool_) {
        {
            std::lock_guard lock(pool_->mutex);
            pool_->stopping = true;
        }
        pool_->wake.notify_all();
        for (std::thread& thread : pool_->threads) thread.join();
    }
    if (library_) FT_Done_FreeType(library_);
}

GlyphBitmap GlyphRasterizer::Rasterize(const GlyphJob& job) { return RasterizeWith(library_, job); }

std::vector<GlyphBitmap> GlyphRasterizer::RasterizeAll(const std::vector<GlyphJob>& jobs) {
    std::vector<GlyphBitmap> results(jobs.size());
    // Asking costs a read of the system's file of online cores, so once is enough.
    static const unsigned cores = std::thread::hardware_concurrency();
    if (jobs.size() < kBatchFromJobs || cores < 2) {
        for (size_t i = 0; i < jobs.size(); ++i) results[i] = Rasterize(jobs[i]);
        return results;
    }
    if (!pool_) {
        pool_ = std::make_unique<Pool>();
        for (unsigned i = 0; i < std::min(kMaxWorkers, cores - 1); ++i)
            pool_->threads.emplace_back([pool = pool_.get()] { pool->Work(); });
    }
    Pool& pool = *pool_;
    {
        std::lock_guard lock(pool.mutex);
        pool.jobs = &jobs;
        pool.results = &results;
        pool.next = 0;
        pool.working = pool.threads.size();
        ++pool.batch;
    }
    pool.wake.notify_all();
    pool.TakeJobs(library_);
    // Every worker checks in, even one that woke too late to find a job, before the batch goes.
    std::unique_lock lock(pool.mutex);
    pool.done.wait(lock, [&] { return pool.working == 0; });
    pool.jobs = nullptr;
    pool.results = nullptr;
    return results;
}

}  // namespace engine
