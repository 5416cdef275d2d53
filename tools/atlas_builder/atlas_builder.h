#pragma once
// Builds one atlas: rasterises SVG files, packs them on pages and writes the pages and their frame list.
#include <filesystem>
#include <string>
#include <vector>

#include "atlas_layout.h"

namespace atlas {

struct AtlasOptions {
    std::string name;  // the atlas's name: NAME.png, NAME_1.png ..., NAME.json
    std::filesystem::path out_dir;
    double scale = 1;  // pixels per SVG pixel; the frame's ppu grows with it so sizes on screen stay
    std::vector<std::filesystem::path> svgs;
    LayoutOptions layout;
    std::string rsvg = "rsvg-convert";
    // When set, the SVGs come from several folders and share one picture, PAGE.png: each folder
    // becomes an atlas of its own name (FOLDER.json) whose frames lie on that picture, so sprites
    // keep their names while pictures drawn one after another draw from one texture.
    std::string page;
};

/// Writes nothing unless every file rasterises; on failure `error` is one line naming the file.
bool BuildAtlas(const AtlasOptions& options, std::string& error);

}  // namespace atlas
