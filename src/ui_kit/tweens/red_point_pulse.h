#pragma once
// The pulse of a red point, the dot that says a button has something new: a short rest, then a
// shrink and back, for ever. Level and home screens share it.
namespace engine {
class UiImage;
}

namespace KluvUI {

/// Starts the pulse on the image's node, replacing any tween on it; nothing for a null image.
void PulseRedPoint(engine::UiImage* image);

}  // namespace KluvUI
