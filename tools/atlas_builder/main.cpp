// atlas_builder --name NAME --out-dir DIR [--scale S] file1.svg file2.svg ...
// atlas_builder --page PAGE --out-dir DIR fruit/101.svg customer/bear.svg ...  (one picture, an
// atlas per folder)
#include <CLI/CLI.hpp>
#include <cstdio>

#include "atlas_builder.h"

// Exit codes: 1 when the build fails, 2 when neither --name nor --page is given, and the parser's
// own code when it ends the run itself.
int main(int argc, char** argv) {
    atlas::AtlasOptions options;
    std::vector<std::string> files;
    std::string out_dir;
    CLI::App app{
        "Rasterises SVG files and packs them into an atlas: NAME.png (NAME_1.png ...) and NAME.json."};
    auto* name = app.add_option("--name", options.name, "atlas name");
    auto* page =
        app.add_option("--page", options.page,
                       "one picture PAGE.png for several atlases, each named for the folder of its SVGs");
    // Giving both options is refused during parsing; giving neither passes the parser and is
    // caught by the check after it.
    name->excludes(page);
    page->excludes(name);
    app.add_option("--out-dir", out_dir, "output folder")->required();
    // The help text shows whatever default AtlasOptions holds at this point, so a changed default
    // needs no edit here.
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
    // The variables bound above are filled in here, so nothing may read them earlier. The macro
    // returns from main on bad arguments and also after printing --help.
    CLI11_PARSE(app, argc, argv);
    if (options.name.empty() && options.page.empty()) {
        std::fprintf(stderr, "atlas_builder: --name or --page is required\n");
        return 2;
    }

    // The folder and the files are parsed as plain strings and turned into paths here, with the
    // files kept in command-line order.
    options.out_dir = out_dir;
    for (const std::string& f : files) options.svgs.emplace_back(f);
    std::string error;
    if (!atlas::BuildAtlas(options, error)) {
        std::fprintf(stderr, "atlas_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
