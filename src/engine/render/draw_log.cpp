/*
 * Gathers lines in one list while a frame runs and swaps it with the list readers see when the
 * frame ends, so both buffers are reused.
 */
#include "engine/render/draw_log.h"

namespace engine::draw_log {
namespace {

bool enabled = false;
std::vector<std::string> current, last;

}  // namespace

void Enable(bool on) {
    enabled = on;
    current.clear();
    last.clear();
}

bool Enabled() { return enabled; }

void BeginFrame() { current.clear(); }

void Add(std::string line) {
    if (enabled) current.push_back(std::move(line));
}

void EndFrame() {
    if (enabled) last.swap(current);
}

const std::vector<std::string>& LastFrame() { return last; }

}  // namespace engine::draw_log
