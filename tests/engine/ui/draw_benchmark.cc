// Frame times of a busy canvas: 400 images in a grid and 40 outlined labels in a column, drawn
// headless. Not a test (nothing is asserted); its .cc suffix keeps it out of the test binary.
// Build it with: add_executable(engine_ui_benchmark ${CMAKE_SOURCE_DIR}/tests/engine/ui/draw_benchmark.cc)
//                target_link_libraries(engine_ui_benchmark PRIVATE engine_ui)
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_grid_group.h"
#include "engine/ui/layout_linear_group.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_components.h"

using namespace engine;

// Builds one tree and times a series of runs over it, changing a single kind of input in each, so
// that a cost can be read against the run where nothing changes. The order matters: the opening
// frame takes the first-time work out of the later figures, and what one run sets is still there
// in the next.
int main() {
    std::string error;
    auto window = Window::Create({.width = 540, .height = 960, .headless = true}, &error);
    // The renderer is tried only when there is a window, so the one check below covers both steps
    // and `error` holds the message of whichever failed.
    auto renderer = window ? Renderer::Create(*window, &error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "no renderer: %s\n", error.c_str());
        return 1;
    }
    SimulatedClock clock(0);
    EngineServices services;
    services.clock = &clock;
    auto game = std::make_unique<Engine>(services);
    RenderSystem render(*window, *renderer);
    RegisterUiDrawingComponents();

    Node* canvas = Node::Create("canvas");
    canvas->AddComponent<Canvas>();
    Node* gridNode = Node::Create("grid", canvas);
    gridNode->EnsureRect().SetSizeDelta({1000, 1800});
    auto* grid = gridNode->AddComponent<GridLayoutGroup>();
    // Twenty cells of 45 with gaps of 4 need 976 of the 1000 pixels across, while a 21st would
    // need 1025.
    grid->SetCellSize({45, 45});
    grid->SetSpacing({4, 4});
    std::vector<UiImage*> images;
    for (int i = 0; i < 400; ++i) {
        Node* node = Node::Create("image", gridNode);
        images.push_back(node->AddComponent<UiImage>());
        images.back()->SetColor({float(i % 7) / 7, 0.5f, 0.5f, 1});
    }
    Node* column = Node::Create("column", canvas);
    column->EnsureRect().SetSizeDelta({600, 1800});
    column->AddComponent<VerticalLayoutGroup>()->SetChildControlHeight(true);
    std::vector<TextLabel*> labels;
    for (int i = 0; i < 40; ++i) {
        Node* node = Node::Create("label", column);
        node->EnsureRect().SetSizeDelta({600, 40});
        auto* label = node->AddComponent<TextLabel>();
        label->SetText("Label number " + std::to_string(i));
        label->SetFont("body");
        label->SetFontSize(28);
        label->SetOutlineWidth(2);
        labels.push_back(label);
    }

    // `change` gets the frame number and runs inside the timed span, so the cost of the setters
    // counts too. The time is a mean over the frames; the draw call count is read once, after the
    // last of them.
    auto run = [&](const char* what, int frames, auto change) {
        auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            change(frame);
            // Engine time moves by a fixed sixtieth however long the frame really took; only the
            // measurement uses the real clock.
            clock.Advance(1.0 / 60);
            game->Frame(1.0 / 60, true);
        }
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-36s %7.2f ms a frame, %d draw calls\n", what, ms / frames, render.DrawCalls());
    };
    run("first frame (fonts, glyphs, layout)", 1, [](int) {});
    run("nothing changes", 200, [](int) {});
    run("400 images recoloured", 200, [&](int f) {
        // The red steps through 0, 0.1 up to 0.9 and back to 0, so no two frames in a row set the
        // same colour.
        for (auto* image : images) image->SetColor({float(f % 10) / 10, 1, 1, 1});
    });
    run("40 labels recoloured", 200, [&](int f) {
        for (auto* label : labels) label->SetColor({float(f % 10) / 10, 1, 1, 1});
    });
    run("40 labels given new text", 50, [&](int f) {
        for (auto* label : labels) label->SetText("Count " + std::to_string(f));
    });
    // The gap alternates between 4 and 5. Twenty columns need 976 or 995 pixels, so both layouts
    // fit 20 across and differ only in where the cells sit.
    run("grid laid out again", 200, [&](int f) { grid->SetSpacing({4.f + float(f % 2), 4}); });
    // Ends the engine while the render system, renderer and window still exist. Left to scope
    // exit, `render` would go first, as it was declared after `game`.
    game.reset();
    return 0;
}
