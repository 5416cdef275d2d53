/*
 * Cuts a packed atlas into separate PNG byte strings, held in memory by frame name. Load reads the
 * frame list, decodes the pages it names, copies each frame out row by row and encodes it through
 * a scratch file. Find then answers from memory, so it gives null for every name until Load has
 * stored something.
 */
#include "standins/demo_backend/demo_pictures.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/render/image.h"

namespace demo {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The engine writes PNG to files only; a scratch file per process turns a frame into bytes.
std::optional<std::string> PngOf(const engine::Image& image, std::string* error) {
    const fs::path scratch =
        fs::temp_directory_path() / fmt::format("demo_backend_picture_{}.png", ::getpid());
    if (!engine::SavePng(scratch.string(), image, error)) return std::nullopt;
    std::string bytes = ReadBytes(scratch);
    std::error_code ec;
    // Failing to remove the scratch file is ignored, since its bytes have been read by now.
    fs::remove(scratch, ec);
    return bytes;
}

}  // namespace

bool Pictures::Load(const fs::path& atlasJson, std::string* error) {
    std::ifstream in(atlasJson);
    if (!in) {
        if (error) *error = fmt::format("no picture atlas at {}", atlasJson.string());
        return false;
    }
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_object() || !list.contains("frames") || !list["frames"].is_object()) {
        if (error) *error = fmt::format("{} is not an atlas frame list", atlasJson.string());
        return false;
    }
    // A list may name several pages under "images" or a single one under "image"; a frame's "page"
    // is an index into this order.
    std::vector<std::string> pageFiles;
    if (list.contains("images") && list["images"].is_array()) {
        for (const auto& image : list["images"])
            if (image.is_string()) pageFiles.push_back(image.get<std::string>());
    } else if (list.contains("image") && list["image"].is_string()) {
        pageFiles.push_back(list["image"].get<std::string>());
    }
    std::vector<engine::Image> pages;
    for (const std::string& file : pageFiles) {
        // Page names are taken relative to the folder of the frame list.
        std::optional<engine::Image> page =
            engine::LoadImageFile((atlasJson.parent_path() / file).string(), error);
        if (!page) return false;
        pages.push_back(std::move(*page));
    }
    for (const auto& [name, frame] : list["frames"].items()) {
        const int x = frame.value("x", 0), y = frame.value("y", 0);
        // A missing width or height becomes 0 and is refused below, while a missing "page" means
        // the first one.
        const int w = frame.value("w", 0), h = frame.value("h", 0);
        const size_t page = frame.value("page", size_t(0));
        // On a page 256 wide, a frame at x 200 may be 56 wide, as 200 + 56 just reaches the edge;
        // 57 is refused.
        if (page >= pages.size() || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > pages[page].width ||
            y + h > pages[page].height) {
            if (error) *error = fmt::format("{}: frame '{}' lies outside its page", atlasJson.string(), name);
            return false;
        }
        engine::Image cut{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
        for (int row = 0; row < h; ++row) {
            const uint8_t* from = pages[page].At(x, y + row);
            // Four bytes a pixel: in a frame 10 wide, row 2 starts at byte 80.
            std::copy(from, from + size_t(w) * 4,
                      cut.pixels.begin() + ptrdiff_t(size_t(row) * size_t(w) * 4));
        }
        std::optional<std::string> png = PngOf(cut, error);
        if (!png) return false;
        png_[name] = std::move(*png);
    }
    return true;
}

// The map's std::less<> lets a string_view be looked up without making a string.
const std::string* Pictures::Find(std::string_view name) const {
    auto it = png_.find(name);
    return it == png_.end() ? nullptr : &it->second;
}

fs::path Pictures::DefaultAtlas() {
    std::error_code ec;
    // Linux keeps a link to the running program here; if it cannot be read, the current folder is
    // used instead.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return (ec ? fs::current_path() : program.parent_path()) / "assets" / "atlases" / "demo_backend.json";
}

}  // namespace demo
