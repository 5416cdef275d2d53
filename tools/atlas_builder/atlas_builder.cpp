/*
 * Turns a set of SVG files into packed PNG pages and JSON frame lists. The options and names are
 * checked first, then each file is rasterised into a frame, the frame sizes are laid out, and only
 * then is the output folder touched. Frames, sizes and placements share one index from loading to
 * writing, so none of them may be reordered alone. Several atlases can share one picture, in which
 * case each still gets its own frame list. Failures return false with the reason in the caller's
 * error string.
 */
#include "atlas_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <system_error>

#include "file_io.h"
#include "image.h"
#include "rasterizer.h"
#include "svg_info.h"

namespace atlas {
namespace {

struct Frame {
    std::string atlas;  // the atlas the frame belongs to
    std::string name;
    std::filesystem::path source;
    Image pixels;
    std::array<double, 2> pivot{};
    std::array<int, 4> border{};  // left, bottom, right, top
};

// Names become file names, so path separators are refused, and the rule on the first character
// also rules out "..".
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '.' || name.front() == '-') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

// Reads the SVG's size, pivot and slice, then rasterises it at the scaled size. On failure it
// returns nothing and sets the error with the path in front. The atlas field is left for the
// caller to fill.
std::optional<Frame> LoadFrame(const AtlasOptions& options, const std::filesystem::path& path,
                               std::string& error) {
    std::string why;
    std::optional<std::string> text = ReadTextFile(path, why);
    // Parsing is skipped when reading failed, so the reason still holds the read error.
    std::optional<SvgInfo> info = text ? ReadSvgInfo(*text, why) : std::nullopt;
    if (!text) {
        error = fmt::format("{}: {}", path.string(), why);
        return std::nullopt;
    }
    if (!info) {
        // A broken root is usually a broken file: the rasteriser's own words say where.
        std::string rsvg_error;
        // Run at size 0 by 0 only for its message. If it succeeds or says nothing, the parser's
        // own reason is used.
        if (!Rasterize(options.rsvg, path, 0, 0, rsvg_error) && !rsvg_error.empty())
            error = fmt::format("{}: {}", path.string(), rsvg_error);
        else
            error = fmt::format("{}: {}", path.string(), why);
        return std::nullopt;
    }
    double exact_w = info->width * options.scale, exact_h = info->height * options.scale;
    // Written as a negated range so that NaN fails too. From 0.5 up a side rounds to at least 1
    // pixel, and the upper bound keeps the conversion to int in range.
    if (!(exact_w >= 0.5 && exact_h >= 0.5 && exact_w < 16384 && exact_h < 16384)) {
        error = fmt::format("{}: {}x{} px at scale {} is not a picture size", path.string(), exact_w, exact_h,
                            options.scale);
        return std::nullopt;
    }
    int w = static_cast<int>(std::lround(exact_w)), h = static_cast<int>(std::lround(exact_h));
    Frame frame;
    frame.name = path.stem().string();
    frame.source = path;
    std::optional<Image> pixels = Rasterize(options.rsvg, path, w, h, why);
    if (!pixels) {
        error = fmt::format("{}: {}", path.string(), why);
        return std::nullopt;
    }
    frame.pixels = std::move(*pixels);
    frame.pivot = info->pivot;
    // Slice borders are in user units; the viewBox, when there is one, sets how many pixels those are.
    double user_w = info->view_box_size ? (*info->view_box_size)[0] : info->width;
    double user_h = info->view_box_size ? (*info->view_box_size)[1] : info->height;
    // Uses the rounded bitmap size, so borders match the real pixels. A 100 px wide SVG with a
    // viewBox 50 wide at scale 2 gives w = 200 and fx = 4, so a left slice of 5 becomes 20 pixels.
    double fx = w / user_w, fy = h / user_h;
    const auto& s = info->slice;
    frame.border = {static_cast<int>(std::lround(s[0] * fx)), static_cast<int>(std::lround(s[1] * fy)),
                    static_cast<int>(std::lround(s[2] * fx)), static_cast<int>(std::lround(s[3] * fy))};
    return frame;
}

// The first page has no number: hero.png, then hero_1.png, hero_2.png.
std::string PageFile(const std::string& name, int page) {
    return page == 0 ? name + ".png" : fmt::format("{}_{}.png", name, page);
}

// Pivots and ppu print in their shortest form; a whole ppu prints as an integer.
nlohmann::ordered_json Number(double v) {
    // The bound keeps the cast in range even where long has 32 bits. A double of 200 would
    // otherwise print as 200.0.
    if (v == std::floor(v) && std::fabs(v) < 1e9) return static_cast<long>(v);
    return v;
}

// The frame list of one atlas: the frames of `frames` that belong to it.
std::string FrameList(const AtlasOptions& options, const std::string& pageName, const std::string& atlas,
                      const std::vector<Frame>& frames, const Layout& layout) {
    // The outer object is put together by hand so that each frame takes one line; names still go
    // through the JSON library for quoting and escaping.
    std::string out = "{\n";
    out += fmt::format("  \"image\": {},\n", nlohmann::json(PageFile(pageName, 0)).dump());
    // The "images" list, and "page" in each frame, appear only when there are several pages;
    // "image" is always the first page.
    if (layout.page_count > 1) {
        nlohmann::json images = nlohmann::json::array();
        for (int p = 0; p < layout.page_count; ++p) images.push_back(PageFile(pageName, p));
        out += fmt::format("  \"images\": {},\n", images.dump());
    }
    out += fmt::format("  \"width\": {},\n  \"height\": {},\n  \"frames\": {{", layout.page_width,
                       layout.page_height);
    bool first = true;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        // Skipped frames still advance the index, because placements cover the frames of all
        // atlases.
        if (f.atlas != atlas) continue;
        const Placement& at = layout.placements[i];
        nlohmann::ordered_json j;
        j["x"] = at.x;
        j["y"] = at.y;
        j["w"] = f.pixels.width;
        j["h"] = f.pixels.height;
        j["pivot"] = {Number(f.pivot[0]), Number(f.pivot[1])};
        j["border"] = f.border;
        // Scale 2 gives 200 pixels per unit where scale 1 gives 100, so a frame with twice the
        // pixels keeps its size in units.
        j["ppu"] = Number(100 * options.scale);
        if (layout.page_count > 1) j["page"] = at.page;
        out += fmt::format("{}\n    {}: {}", first ? "" : ",", nlohmann::json(f.name).dump(), j.dump());
        first = false;
    }
    // With no frames the brace closes on the line that opened it.
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

bool WriteText(const std::filesystem::path& path, const std::string& text, std::string& error) {
    return WriteFileAtomically(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error);
}

}  // namespace

bool BuildAtlas(const AtlasOptions& options, std::string& error) {
    const bool shared = !options.page.empty();
    const std::string& pageName = shared ? options.page : options.name;
    if (!IsSafeName(pageName)) {
        error = fmt::format("atlas name '{}' must be letters, digits, '_', '-' or '.'", pageName);
        return false;
    }
    if (options.svgs.empty()) {
        error = fmt::format("atlas {}: no SVG files given", pageName);
        return false;
    }
    // With a shared page, ui/star.svg belongs to atlas "ui". A bare file name has no folder, gives
    // an empty name and is refused below.
    auto atlasOf = [&](const std::filesystem::path& svg) {
        return shared ? svg.parent_path().filename().string() : options.name;
    };
    // The negated comparison also catches NaN, and the second test catches infinity.
    if (!(options.scale > 0) || !std::isfinite(options.scale)) {
        error = fmt::format("scale {} must be a positive number", options.scale);
        return false;
    }
    std::vector<std::filesystem::path> sources = options.svgs;
    // Sorting by atlas and then by frame name keeps the result independent of the order in which
    // files were given.
    std::sort(sources.begin(), sources.end(), [&](const auto& a, const auto& b) {
        return std::pair(atlasOf(a), a.stem().string()) < std::pair(atlasOf(b), b.stem().string());
    });
    std::vector<Frame> frames;
    std::set<std::string> atlases;
    // Frame names must be unique within an atlas: a/star.svg and b/star.svg clash in a single
    // atlas, but not on a shared page, where the folders are separate atlases.
    std::map<std::pair<std::string, std::string>, std::filesystem::path> seen;
    for (const std::filesystem::path& path : sources) {
        std::string stem = path.stem().string();
        const std::string atlas = atlasOf(path);
        if (!IsSafeName(atlas)) {
            error = fmt::format("{}: atlas name '{}' must be letters, digits, '_', '-' or '.'", path.string(),
                                atlas);
            return false;
        }
        atlases.insert(atlas);
        if (auto [it, fresh] = seen.emplace(std::pair(atlas, stem), path); !fresh) {
            error =
                fmt::format("{}: frame '{}' already comes from {}", path.string(), stem, it->second.string());
            return false;
        }
        std::optional<Frame> frame = LoadFrame(options, path, error);
        if (!frame) return false;
        frame->atlas = atlas;
        frames.push_back(std::move(*frame));
    }

    std::vector<FrameSize> sizes;
    // Same order as the frames, so placement i and the frame index in a layout error both point
    // back into them.
    for (const Frame& f : frames) sizes.push_back({f.pixels.width, f.pixels.height});
    LayoutError why;
    std::optional<Layout> layout = LayOut(sizes, options.layout, why);
    if (!layout) {
        error = fmt::format("{}: {}", frames[why.frame].source.string(), why.reason);
        return false;
    }
    // Atlases on one picture spilling onto more would draw apart again, which is what they share
    // it to avoid.
    if (shared && layout->page_count > 1) {
        error = fmt::format("page {}: its atlases need {} pictures of at most {} px; share fewer", pageName,
                            layout->page_count, options.layout.max_size);
        return false;
    }

    // Nothing has been written to the output folder before this point. A folder that already
    // exists is not an error.
    std::error_code ec;
    std::filesystem::create_directories(options.out_dir, ec);
    if (ec) {
        error = fmt::format("cannot create {}: {}", options.out_dir.string(), ec.message());
        return false;
    }
    for (int p = 0; p < layout->page_count; ++p) {
        Image page(layout->page_width, layout->page_height);
        for (size_t i = 0; i < frames.size(); ++i) {
            const Placement& at = layout->placements[i];
            // The position is that of the frame's own corner; the layout has already left room
            // around it for the repeated edge pixels.
            if (at.page == p) BlitExtruded(page, frames[i].pixels, at.x, at.y, options.layout.extrude);
        }
        std::vector<uint8_t> png = EncodePng(page);
        if (!WriteFileAtomically(options.out_dir / PageFile(pageName, p), png, error)) return false;
    }
    // Pages left from an earlier, larger build would be read as part of this one, and the pictures
    // an atlas had before it moved onto a shared one would only take room.
    for (int p = layout->page_count;; ++p) {
        // Removal returns false when the file does not exist, which ends the loop at the first
        // unused number. If an older build had three pages and this one has one, _1 and _2 go and
        // _3 stops it.
        if (!std::filesystem::remove(options.out_dir / PageFile(pageName, p), ec)) break;
    }
    for (const std::string& atlas : atlases) {
        // The atlas named like the page owns the pictures just written. Without a shared page that
        // is the only atlas, so nothing is removed here.
        if (atlas == pageName) continue;
        for (int p = 0;; ++p) {
            if (!std::filesystem::remove(options.out_dir / PageFile(atlas, p), ec)) break;
        }
    }
    // The lists come after the pages, so the pictures they name are already on disk.
    for (const std::string& atlas : atlases) {
        if (!WriteText(options.out_dir / (atlas + ".json"),
                       FrameList(options, pageName, atlas, frames, *layout), error))
            return false;
    }
    return true;
}

}  // namespace atlas
