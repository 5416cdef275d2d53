// atlas_builder --name NAME --out-dir DIR [--scale S] file1.svg file2.svg ...
#include <CLI/CLI.hpp>
#include <cstdio>

#include "atlas_builder.h"

int main(int argc, char** argv) {
    atlas::AtlasOptions options;
    std::vector<std::string> files;
    std::string out_dir;
    CLI::App app{
        "Rasterises SVG files and packs them into an atlas: NAME.png (NAME_1.png ...) and NAME.json."};
    app.add_option("--name", options.name, "atlas name")->required();
    app.add_option("--out-dir", out_dir, "output folder")->required();
    app.add_option("--scale", options.scale, "pixels per SVG pixel")->capture_default_str();
    app.add_option("--max-size", options.layout.max_size, "largest page side in pixels")
        ->capture_default_str()
        ->check(CLI::Range(16, 16384));
    app.add_option("--padding", options.layout.padding, "clear pixels between frames")
        ->capture_default_str()
        ->check(CLI::Range(0, 64));
    app.add_option("--extrude", options.layout.extrude, "edge pixels repeated around each frame")
        ->capture_default_str()
        ->check(CLI::Range(0, 64));
    app.add_option("--rsvg", options.rsvg, "the SVG rasteriser program")->capture_default_str();
    app.add_option("files", files, "SVG files; each becomes a frame named for its stem")->required();
    CLI11_PARSE(app, argc, argv);

    options.out_dir = out_dir;
    for (const std::string& f : files) options.svgs.emplace_back(f);
    std::string error;
    if (!atlas::BuildAtlas(options, error)) {
        std::fprintf(stderr, "atlas_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
