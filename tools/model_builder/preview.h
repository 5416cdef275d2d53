#pragma once
// A small software rasteriser, so a recipe can be looked at without the game: depth-buffered,
// lit from the top left, seen through a perspective camera orbiting the model.
#include <cstdint>
#include <string>
#include <vector>

#include "mesh.h"

namespace models {

struct PreviewOptions {
    int size = 512;      // square image, pixels
    float yaw = -30.f;   // degrees the camera has swung round the model to the right (negative: left)
    float pitch = 25.f;  // degrees above the model
    float fov = 35.f;    // vertical field of view, degrees
};

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

Picture RenderPreview(const Mesh& mesh, const PreviewOptions& options);

bool WritePng(const Picture& picture, const std::string& path, std::string& error);

}  // namespace models
