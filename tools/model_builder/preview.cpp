/*
 * Draws a mesh in software into an RGBA picture and saves it as PNG. RenderPreview fills an
 * oversized canvas with a sky, places the camera from the mesh's bounds, then projects, shades and
 * depth-tests each triangle pixel by pixel. The canvas is averaged down to the requested size
 * last, which smooths the edges.
 */
#include "preview.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace models {
namespace {

// Samples per pixel along each side: a 512 picture is drawn at 1024 and every pixel averages four
// samples.
constexpr int kSupersample = 2;

struct View {
    glm::vec3 eye, right, up, forward;
    float focal;  // pixels at unit depth
    float half;   // half the image side, pixels
};

View MakeView(const Mesh& mesh, const PreviewOptions& o, int pixels) {
    const glm::vec3 low = mesh.Min(), high = mesh.Max();
    const glm::vec3 centre = (low + high) * 0.5f;
    // Half the box's diagonal is the radius of a sphere around the whole mesh; the floor keeps the
    // camera off the centre when all corners coincide.
    const float radius = std::max(0.01f, glm::length(high - low) * 0.5f);
    const float yaw = glm::radians(o.yaw), pitch = glm::radians(o.pitch);
    const float halfFov = glm::radians(o.fov) * 0.5f;
    // The world is left-handed like the game's: x right, y up, the camera at -z looking along +z.
    const glm::vec3 back(std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch));
    View v;
    // At this distance the sphere just touches the edges of the view: a 60 degree field has a half
    // angle of 30, whose sine is 0.5, so the eye stands two radii away.
    v.eye = centre + back * (radius / std::sin(halfFov));
    v.forward = glm::normalize(centre - v.eye);
    // Up cross forward, in this order, gives +x when looking along +z; swapping them would mirror
    // the picture.
    v.right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), v.forward));
    v.up = glm::cross(v.forward, v.right);
    v.half = float(pixels) * 0.5f;
    v.focal = v.half / std::tan(halfFov);
    return v;
}

}  // namespace

Picture RenderPreview(const Mesh& mesh, const PreviewOptions& options) {
    const int big = options.size * kSupersample;
    std::vector<glm::vec3> colour(size_t(big) * big);
    // Starting at the largest float lets the first surface on a pixel pass the depth test.
    std::vector<float> depth(colour.size(), std::numeric_limits<float>::max());
    for (int y = 0; y < big; ++y) {
        // A warm sky fading to cream, like the game's panels.
        const float t = float(y) / float(big);
        const glm::vec3 sky = glm::mix(glm::vec3(0.78f, 0.90f, 0.98f), glm::vec3(1.f, 0.96f, 0.86f), t);
        std::fill_n(colour.begin() + ptrdiff_t(y) * big, big, sky);
    }
    Picture picture{options.size, options.size,
                    std::vector<uint8_t>(size_t(options.size) * options.size * 4)};
    // An empty mesh has no usable bounds for the camera, so its picture is just the sky.
    if (!mesh.triangles.empty()) {
        const View v = MakeView(mesh, options, big);
        const glm::vec3 light = glm::normalize(glm::vec3(-0.6f, 1.f, -0.5f));
        for (const Triangle& t : mesh.triangles) {
            glm::vec3 s[3];
            bool behind = false;
            for (int i = 0; i < 3; ++i) {
                const glm::vec3 d = t.c[i].pos - v.eye;
                const float z = glm::dot(d, v.forward);
                // One corner too near or behind the eye drops the whole triangle; nothing is
                // clipped.
                if (z < 0.01f) behind = true;
                // The vertical term is subtracted because rows count downwards.
                s[i] = {v.half + glm::dot(d, v.right) * v.focal / z, v.half - glm::dot(d, v.up) * v.focal / z,
                        z};
            }
            if (behind) continue;
            // Twice the signed area on screen. Both signs are drawn, so faces turned away show
            // too; edge-on ones are skipped because the weights divide by this.
            const float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
            if (std::abs(area) < 1e-6f) continue;
            // Runs from 0.5 in shade to 1.05 facing the light, which is why the colour is capped
            // below.
            const float lit = 0.5f + 0.55f * std::max(0.f, glm::dot(t.Normal(), light));
            // The box is cut to the canvas, so a triangle wholly outside gives empty loops.
            const int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
            const int x1 = std::min(big - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
            const int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
            const int y1 = std::min(big - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                    float w[3];
                    for (int i = 0; i < 3; ++i) {
                        const glm::vec3 &a = s[(i + 1) % 3], &b = s[(i + 2) % 3];
                        // Each weight is the share of the area opposite its corner, 1 at that
                        // corner and 0 on the far edge. Dividing by the signed area makes inside
                        // positive for either winding.
                        w[i] = ((b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y)) / area;
                    }
                    if (w[0] < 0.f || w[1] < 0.f || w[2] < 0.f) continue;
                    // Perspective-correct depth: interpolate 1/z.
                    const float z = 1.f / (w[0] / s[0].z + w[1] / s[1].z + w[2] / s[2].z);
                    const size_t at = size_t(y) * big + x;
                    // On equal depth the earlier triangle stays.
                    if (z >= depth[at]) continue;
                    depth[at] = z;
                    // Colours are weighted by 1/z as well. Halfway on screen between corners at
                    // depths 1 and 3, z is 1.5, and the nearer colour counts 0.75 against 0.25.
                    const glm::vec3 c = (w[0] / s[0].z * t.c[0].colour + w[1] / s[1].z * t.c[1].colour +
                                         w[2] / s[2].z * t.c[2].colour) *
                                        z;
                    colour[at] = glm::min(c * lit, glm::vec3(1.f));
                }
        }
    }
    for (int y = 0; y < options.size; ++y)
        for (int x = 0; x < options.size; ++x) {
            glm::vec3 sum(0.f);
            for (int dy = 0; dy < kSupersample; ++dy)
                for (int dx = 0; dx < kSupersample; ++dx)
                    sum += colour[size_t(y * kSupersample + dy) * big + size_t(x * kSupersample + dx)];
            sum /= float(kSupersample * kSupersample);
            uint8_t* out = &picture.rgba[(size_t(y) * options.size + x) * 4];
            for (int i = 0; i < 3; ++i) out[i] = uint8_t(std::lround(std::clamp(sum[i], 0.f, 1.f) * 255.f));
            out[3] = 255;
        }
    return picture;
}

bool WritePng(const Picture& picture, const std::string& path, std::string& error) {
    // The last argument is the bytes per row, with no padding between rows; a zero result means
    // failure.
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                        picture.width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace models
