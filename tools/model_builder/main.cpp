// model_builder RECIPE.json... [-o OUT.obj] [--preview OUT.png --yaw D --pitch D --fov D --size PX]
// Several recipes are put together into one model, so a whole room can be looked at at once.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>

#include "obj_writer.h"
#include "preview.h"
#include "recipe_reader.h"

int main(int argc, char** argv) {
    std::vector<std::string> recipes;
    std::string objPath, previewPath;
    models::PreviewOptions view;
    CLI::App app{
        "Builds a low-polygon model from JSON recipes: an OBJ with vertex colours, and a preview picture."};
    app.add_option("recipes", recipes, "recipe files")->required();
    app.add_option("-o,--out", objPath, "the OBJ file to write");
    app.add_option("--preview", previewPath, "a PNG picture of the model to write");
    app.add_option("--yaw", view.yaw, "degrees the preview camera swings round")->capture_default_str();
    // Straight up or down is shut out because the preview takes its right axis from the cross
    // product of world up and the view direction, which vanishes when the two are parallel.
    app.add_option("--pitch", view.pitch, "degrees the preview camera looks down")
        ->capture_default_str()
        ->check(CLI::Range(-89.f, 89.f));
    app.add_option("--fov", view.fov, "vertical field of view in degrees")
        ->capture_default_str()
        ->check(CLI::Range(5.f, 120.f));
    // The preview draws at twice this side, so 4096 means 8192 by 8192 samples, about 1 GiB for
    // colour and depth together.
    app.add_option("--size", view.size, "preview side in pixels")
        ->capture_default_str()
        ->check(CLI::Range(16, 4096));
    // On a bad option or --help this macro prints the message and returns from main itself.
    CLI11_PARSE(app, argc, argv);
    if (objPath.empty() && previewPath.empty()) {
        std::fprintf(stderr, "model_builder: nothing to write: give -o and/or --preview\n");
        return 2;
    }

    models::Mesh mesh;
    // Recipes join in command-line order, and the first that fails ends the run before any output
    // is opened.
    for (const std::string& recipe : recipes) {
        models::ReadResult read = models::ReadRecipe(recipe);
        if (!read.mesh) {
            std::fprintf(stderr, "model_builder: %s\n", read.error.c_str());
            return 1;
        }
        mesh.Append(*read.mesh);
    }
    if (!objPath.empty()) {
        // The object is named after the file without folder or extension: "out/room.obj" gives
        // "room".
        const std::string name = std::filesystem::path(objPath).stem().string();
        std::ofstream out(objPath, std::ios::binary);
        out << models::ToObj(mesh, name);
        // Flushing first pushes the buffered text out, so a full disk shows up in this test and
        // not unnoticed in the destructor.
        if (!out.flush()) {
            std::fprintf(stderr, "model_builder: cannot write %s\n", objPath.c_str());
            return 1;
        }
    }
    // An OBJ written above stays in place even when the picture fails.
    if (!previewPath.empty()) {
        std::string error;
        if (!models::WritePng(models::RenderPreview(mesh, view), previewPath, error)) {
            std::fprintf(stderr, "model_builder: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
