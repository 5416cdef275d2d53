#pragma once
// Sprite atlases as the asset builder writes them: one picture and a JSON file naming its frames.
//
//   {"image": "ui.png", "width": W, "height": H,
//    "frames": {"close": {"x": 0, "y": 0, "w": 96, "h": 96,
//                         "pivot": [0.5, 0.5], "border": [l, b, r, t], "ppu": 100}}}
//
// x, y are the frame's top-left corner in picture pixels, rows from the top; pivot is 0..1 from
// the frame's bottom-left; border is in pixels. pivot, border and ppu may be left out.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

class SpriteAtlas {
public:
    /// Reads the JSON file and the picture it names (a path relative to the JSON's folder). Errors
    /// name the file and the key at fault.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& jsonPath, std::string* error);

    /// Reads only the description. `sourceName` is the file named in errors and gives the atlas its
    /// name (the file name without folder and extension). The frames get `texture`, which may be
    /// null where nothing is drawn.
    static std::shared_ptr<SpriteAtlas> Parse(std::string_view json, const std::string& sourceName,
                                              std::shared_ptr<Texture> texture, std::string* error);

    /// "ui" for ui.json; frames are known to others as "ui/close".
    const std::string& Name() const { return name_; }
    /// The picture's path as written in the JSON.
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::shared_ptr<Texture>& AtlasTexture() const { return texture_; }

    /// A frame by its own name ("close"), or null.
    const Sprite* Find(std::string_view frame) const;
    const std::map<std::string, Sprite, std::less<>>& Frames() const { return frames_; }

private:
    std::string name_;
    std::string image_;
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<Texture> texture_;
    std::map<std::string, Sprite, std::less<>> frames_;
};

}  // namespace engine
