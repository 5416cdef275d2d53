/*
 * Builds an atlas of named sprites from a JSON description and the picture it names. Parse checks
 * the description through a Reader, which keeps the first fault, and turns each frame's pixel
 * rectangle into texture coordinates using the stated width and height. Load runs Parse without a
 * texture, fetches the picture, compares its real size with the stated one and then puts the
 * texture into each frame. Atlases naming the same unchanged picture share one texture for as long
 * as something holds it.
 */
#include "engine/render/sprite_atlas.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

/// Reads typed values out of one JSON object, remembering the first fault with its key path.
class Reader {
public:
    // Keeps a reference to the file name and the bare error pointer, so both must outlive the
    // reader.
    Reader(const std::string& file, std::string* error) : file_(file), error_(error) {}

    // Later faults leave the first message in place. The constant false lets a check end in
    // `return Fail(...)`.
    bool Fail(const std::string& key, std::string_view what) {
        if (ok_ && error_) *error_ = fmt::format("{}: '{}' {}", file_, key, what);
        ok_ = false;
        return false;
    }
    bool Ok() const { return ok_; }

    const json* Member(const json& object, const std::string& name, const std::string& key, bool required) {
        auto it = object.find(name);
        if (it == object.end()) {
            if (required) Fail(key, "is missing");
            return nullptr;
        }
        return &*it;
    }

    // An optional member that is absent counts as success and leaves `out` alone, so callers put
    // the default there first. A present value of the wrong kind fails even when optional.
    bool Number(const json& object, const std::string& name, const std::string& key, double& out,
                bool required) {
        const json* value = Member(object, name, key, required);
        if (!value) return !required;
        if (!value->is_number() || !std::isfinite(value->get<double>())) return Fail(key, "must be a number");
        out = value->get<double>();
        return true;
    }

    bool Integer(const json& object, const std::string& name, const std::string& key, int& out, int minimum) {
        double value = 0;
        if (!Number(object, name, key, value, true)) return false;
        // The value is a double here: 96.0 passes, 96.5 does not. The upper limit of 1048576 also
        // keeps a sum such as x + w well inside an int.
        if (value != std::floor(value) || value < minimum || value > 1 << 20)
            return Fail(key, fmt::format("must be a whole number of at least {}", minimum));
        out = int(value);
        return true;
    }

    template <size_t N>
    bool Numbers(const json& object, const std::string& name, const std::string& key,
                 std::array<double, N>& out) {
        // The list is optional, and its absence keeps the defaults in `out`. A bad element fails
        // after earlier ones have been written, so `out` may be half filled on failure.
        const json* value = Member(object, name, key, false);
        if (!value) return true;
        if (!value->is_array() || value->size() != N)
            return Fail(key, fmt::format("must be a list of {} numbers", N));
        for (size_t i = 0; i < N; ++i) {
            if (!(*value)[i].is_number() || !std::isfinite((*value)[i].get<double>()))
                return Fail(key, fmt::format("must be a list of {} numbers", N));
            out[i] = (*value)[i].get<double>();
        }
        return true;
    }

private:
    const std::string& file_;
    std::string* error_;
    bool ok_ = true;
};

/// The picture must lie beside or below the JSON file, never elsewhere on the disk.
bool SafeRelativePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    std::filesystem::path p(path);
    // On Windows "C:ui.png" is not absolute but has a root name, and "/ui.png" has just a root
    // directory, hence the three tests.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole components are compared, so "a..b.png" passes, while "art/../ui.png" is refused even
    // though it would stay in the folder.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

bool ReadFrame(Reader& in, const json& frame, const std::string& key, int atlasW, int atlasH,
               Sprite& sprite) {
    if (!frame.is_object()) return in.Fail(key, "must be an object");
    int x = 0, y = 0, w = 0, h = 0;
    if (!in.Integer(frame, "x", key + ".x", x, 0) || !in.Integer(frame, "y", key + ".y", y, 0) ||
        !in.Integer(frame, "w", key + ".w", w, 1) || !in.Integer(frame, "h", key + ".h", h, 1))
        return false;
    if (x + w > atlasW || y + h > atlasH)
        return in.Fail(key, fmt::format("reaches outside the {}x{} picture", atlasW, atlasH));
    std::array<double, 2> pivot{0.5, 0.5};
    std::array<double, 4> border{0, 0, 0, 0};
    double ppu = 100;
    if (!in.Numbers(frame, "pivot", key + ".pivot", pivot) ||
        !in.Numbers(frame, "border", key + ".border", border) ||
        !in.Number(frame, "ppu", key + ".ppu", ppu, false))
        return false;
    for (double b : border)
        if (b < 0) return in.Fail(key + ".border", "must not be negative");
    // Opposite borders may meet but not overlap: in a frame 96 wide, left 48 and right 48 pass, 48
    // and 49 fail.
    if (border[0] + border[2] > w || border[1] + border[3] > h)
        return in.Fail(key + ".border", fmt::format("is wider than the {}x{} frame", w, h));
    if (ppu <= 0) return in.Fail(key + ".ppu", "must be above 0");

    float fw = float(atlasW), fh = float(atlasH);
    // v runs down the picture, so the uv starts at the frame's bottom edge and has a negative
    // height. A 64x32 frame at x 64, y 32 in a 256x256 picture gets {0.25, 0.25, 0.25, -0.125}:
    // fraction 0 is row 64, fraction 1 is row 32.
    sprite.uv = {float(x) / fw, float(y + h) / fh, float(w) / fw, -float(h) / fh};
    sprite.size = {float(w), float(h)};
    sprite.pivot = {float(pivot[0]), float(pivot[1])};
    sprite.border = {float(border[0]), float(border[1]), float(border[2]), float(border[3])};
    sprite.pixelsPerUnit = float(ppu);
    return true;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view text, const std::string& sourceName,
                                                std::shared_ptr<Texture> texture, std::string* error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        if (error) *error = fmt::format("{}: not valid JSON ({})", sourceName, e.what());
        return nullptr;
    }
    Reader in(sourceName, error);
    if (!root.is_object()) {
        in.Fail("(top)", "must be an object");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = std::filesystem::path(sourceName).stem().string();
    const json* image = in.Member(root, "image", "image", true);
    if (!image) return nullptr;
    // The type is tested first because get<std::string>() throws on anything but a string.
    if (!image->is_string() || !SafeRelativePath(image->get<std::string>())) {
        in.Fail("image", "must be a relative path inside the atlas folder");
        return nullptr;
    }
    atlas->image_ = image->get<std::string>();
    if (!in.Integer(root, "width", "width", atlas->width_, 1) ||
        !in.Integer(root, "height", "height", atlas->height_, 1))
        return nullptr;
    const json* frames = in.Member(root, "frames", "frames", true);
    if (!frames) return nullptr;
    if (!frames->is_object()) {
        in.Fail("frames", "must be an object");
        return nullptr;
    }
    for (const auto& [frameName, frame] : frames->items()) {
        Sprite sprite;
        // The slash separates atlas and frame in a full name such as "ui/close", so a frame name
        // may not hold one.
        if (frameName.empty() || frameName.find('/') != std::string::npos) {
            in.Fail("frames." + frameName, "is not a usable frame name (empty or holding '/')");
            return nullptr;
        }
        if (!ReadFrame(in, frame, "frames." + frameName, atlas->width_, atlas->height_, sprite))
            return nullptr;
        sprite.name = atlas->name_ + "/" + frameName;
        sprite.texture = texture;
        atlas->frames_.emplace(frameName, std::move(sprite));
    }
    // Moved only after the loop, which copies the pointer into each frame.
    atlas->texture_ = std::move(texture);
    return atlas;
}

namespace {

// Atlases whose frames lie on one picture take one texture, so that their sprites draw together.
// Keyed by the file and its time and size, so a rewritten picture is read again.
std::shared_ptr<Texture> SharedPicture(const std::string& imagePath, std::string* why) {
    // Weak pointers let a picture go when its last holder drops it. The map is shared by all calls
    // without a lock, so they must not run at the same time.
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    // With dead entries gone first, a key found below still has a live texture to lock.
    std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
    std::error_code pathError, sizeError, timeError;
    const std::filesystem::path path = std::filesystem::absolute(imagePath, pathError).lexically_normal();
    const auto size = std::filesystem::file_size(path, sizeError);
    const auto time = std::filesystem::last_write_time(path, timeError);
    // A file that cannot be looked at is not shared; loading it reports why.
    const std::string key =
        pathError || sizeError || timeError
            ? std::string()
            : fmt::format("{} {} {}", path.string(), size, time.time_since_epoch().count());
    if (!key.empty()) {
        if (auto it = loaded.find(key); it != loaded.end()) return it->second.lock();
    }
    auto texture = Texture::Load(imagePath, {}, why);
    if (texture && !key.empty()) loaded[key] = texture;
    return texture;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& jsonPath, std::string* error) {
    std::ifstream file(jsonPath, std::ios::binary);
    if (!file) {
        if (error) *error = fmt::format("{}: cannot open", jsonPath);
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    // The frames get a null texture for now, since the picture's path is known only once the
    // description is parsed.
    auto atlas = Parse(text.str(), jsonPath, nullptr, error);
    if (!atlas) return nullptr;

    std::string imagePath = (std::filesystem::path(jsonPath).parent_path() / atlas->image_).string();
    std::string why;
    auto texture = SharedPicture(imagePath, &why);
    if (!texture) {
        if (error) *error = fmt::format("{}: 'image' {}", jsonPath, why);
        return nullptr;
    }
    // The uvs were divided by the stated size, and the frames were checked against it, so both
    // hold only for a picture of that size.
    if (texture->Width() != atlas->width_ || texture->Height() != atlas->height_) {
        if (error)
            *error = fmt::format("{}: 'width'/'height' say {}x{} but {} is {}x{}", jsonPath, atlas->width_,
                                 atlas->height_, imagePath, texture->Width(), texture->Height());
        return nullptr;
    }
    for (auto& [name, sprite] : atlas->frames_) sprite.texture = texture;
    atlas->texture_ = std::move(texture);
    return atlas;
}

// The pointer leads into the atlas's own map, so it must not be used after the atlas is gone.
const Sprite* SpriteAtlas::Find(std::string_view frame) const {
    auto it = frames_.find(frame);
    return it == frames_.end() ? nullptr : &it->second;
}

}  // namespace engine
