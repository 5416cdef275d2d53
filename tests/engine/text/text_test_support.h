#pragma once
// Helpers shared by the text tests: one text system for tests that do not count cache or atlas
// contents, quad filters, and an optional picture of a layout for a person to look at.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/text_system.h"

namespace engine::test {

/// Loading fonts costs tens of milliseconds; tests that only look at layouts share one system.
TextSystem& SharedText();

std::vector<GlyphQuad> QuadsOfKind(const TextLayout& layout, GlyphKind kind);

/// With TJ_TEXT_DUMP set to a folder, draws the layout's visible quads from the atlas into
/// <folder>/<name>.png so a person can check shaping and colours by eye. Otherwise does nothing.
void DumpLayout(const TextSystem& text, const TextLayout& layout, float boxWidth, float boxHeight,
                const std::string& name);

}  // namespace engine::test
