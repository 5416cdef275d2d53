// Frame time of the renderer with 400 fruit-sized sprites of one atlas at the playtest size,
// headless. Prints milliseconds a frame; it is a measurement, not a test.
#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <random>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

// LeakSanitizer looks this hook up by name, so it needs C linkage. The pattern drops leak reports
// whose stack passes through a module with _dri.so in its name.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\n"; }

namespace {

using namespace engine;

/// An atlas of eight round frames of 64 pixels, as fruit pictures are laid out.
std::shared_ptr<Texture> MakeAtlas(std::vector<Sprite>& frames) {
    // The frames lie side by side in one strip, 512 x 64 pixels, so a row is size * count pixels
    // long.
    const int size = 64, count = 8;
    std::vector<uint8_t> pixels(size_t(size * count) * size * 4, 0);
    for (int f = 0; f < count; ++f) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                float dx = float(x) + 0.5f - size / 2.f, dy = float(y) + 0.5f - size / 2.f;
                // Alpha is 30 minus the distance from the frame's centre, clamped: solid up to 29
                // pixels, clear from 30, a one-pixel ramp between. The border pixels stay clear,
                // so neighbouring frames do not bleed into each other under filtering.
                float a = std::clamp(size / 2.f - 2.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                uint8_t* p = &pixels[(size_t(y) * size * count + size_t(f * size + x)) * 4];
                // The last frame, f = 7, gives 235, 60 and 110, so no channel leaves the byte
                // range.
                p[0] = uint8_t(60 + 25 * f);
                p[1] = uint8_t(200 - 20 * f);
                p[2] = uint8_t(40 + 10 * f);
                p[3] = uint8_t(a * 255.f);
            }
        }
    }
    auto texture = Texture::Create(size * count, size, pixels.data(), AlphaMode::Straight);
    for (int f = 0; f < count; ++f) {
        Sprite s = Sprite::FromTexture(texture, "fruit", 100.f);
        s.size = {float(size), float(size)};
        // Narrows the sprite from the whole strip to one frame: frame 3 starts at u = 0.375 and is
        // 0.125 wide. The negative height runs v from 1 down to 0.
        s.uv = {float(f) / count, 1.f, 1.f / count, -1.f};
        frames.push_back(s);
    }
    return texture;
}

struct Result {
    double mean, p50, p99;
    int drawCalls;
};

// Times whole frames, each sprite submitted on its own. `frames` needs at least eight entries,
// because fruit i uses frame i % 8, and `framesToTime` must be at least 1, or there is no time to
// average or index.
Result Run(Renderer& renderer, const std::vector<Sprite>& frames, const std::shared_ptr<Material>& material,
           int count, int framesToTime) {
    // The fixed seed gives each call the same places and spins, so two materials are compared on
    // the same scene.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-2.5f, 2.5f), y(-6.f, 8.f), spin(-3.f, 3.f);
    struct Fruit {
        glm::vec2 at;
        float angle, speed;
        int frame;
    };
    std::vector<Fruit> fruit;
    for (int i = 0; i < count; ++i) fruit.push_back({{x(random), y(random)}, 0.f, spin(random), i % 8});

    Camera camera;
    camera.SetAspect(540.f / 960.f);
    Mesh2D mesh;
    std::vector<double> times;
    for (int frame = 0; frame < framesToTime + 30; ++frame) {
        auto start = std::chrono::steady_clock::now();
        renderer.BeginFrame({.clearColour = {1.f, 0.95f, 0.86f, 1.f}});
        renderer.BeginPass(camera.ViewProjection());
        for (auto& f : fruit) {
            // The angle advances by a fixed sixtieth of a second, whatever the frame really took,
            // so the drawn work does not depend on the speed measured.
            f.angle += f.speed / 60.f;
            const Sprite& sprite = frames[size_t(f.frame)];
            glm::mat4 transform = glm::rotate(glm::translate(glm::mat4(1.f), glm::vec3(f.at, 0.f)), f.angle,
                                              glm::vec3(0, 0, 1));
            // A fruit is 1.1 units across.
            FloatRect rect{-0.55f, -0.55f, 1.1f, 1.1f};
            mesh.Clear();
            AppendSimple(mesh, sprite, {rect, glm::vec4(1.f), transform});
            renderer.Submit(DrawItem::Of(mesh, material, sprite.texture));
        }
        renderer.EndFrame();
        glFinish();  // count the rasteriser's work, not only the submission
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The first 30 frames are drawn but not recorded, which keeps one-off start-up costs out
        // of the figures.
        if (frame >= 30) times.push_back(ms);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double t : times) sum += t;
    // With 300 times, p50 is sorted[150] and p99 is sorted[297], leaving two slower frames above
    // it.
    return {sum / double(times.size()), sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100],
            renderer.DrawCalls()};
}

}  // namespace

int main() {
    std::string error;
    auto window = Window::Create({.width = 540, .height = 960, .headless = true}, &error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Declared after the window, so it is destroyed before the window it was made from.
    auto renderer = Renderer::Create(*window, &error);
    if (!renderer) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<Sprite> frames;
    auto atlas = MakeAtlas(frames);
    auto plain = renderer->Materials().Shared("sprite");
    // A material of its own, so that the keywords do not change the shared one used for the plain
    // run.
    auto fruitLook = Material::Create("sprite");
    fruitLook->EnableKeyword("OUTBASE_ON");
    fruitLook->EnableKeyword("GLOW_ON");

    const int count = 400, timed = 300;
    for (auto [name, material] : {std::pair{"plain sprite", plain}, std::pair{"outline+glow", fruitLook}}) {
        Result r = Run(*renderer, frames, material, count, timed);
        std::printf("%d sprites at 540x960, %s: %.2f ms a frame (p50 %.2f, p99 %.2f), %d draw call(s)\n",
                    count, name, r.mean, r.p50, r.p99, r.drawCalls);
    }
    return 0;
}
