#pragma once
// What the renderer drew in its last frame, one line a draw call, for finding what breaks batches.
// Off unless asked for: keeping it costs a string a call.
#include <string>
#include <vector>

namespace engine::draw_log {

void Enable(bool on);
bool Enabled();
/// Called by the renderer: a frame begins, a call is made, the frame ends.
void BeginFrame();
void Add(std::string line);
void EndFrame();
/// The calls of the last frame that ended.
const std::vector<std::string>& LastFrame();

}  // namespace engine::draw_log
