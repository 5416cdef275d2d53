#pragma once
// Pictures of the game as it is drawn, for the playtest driver and for people reviewing a change.
#include <string>

namespace engine {

class RenderSystem;

/// Draws a frame now and writes the window's pixels (letterbox bars included) as a PNG file.
/// False with the reason when nothing could be read or the file cannot be written.
bool SaveScreenshot(RenderSystem& render, const std::string& path, std::string* error);

}  // namespace engine
