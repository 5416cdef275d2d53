#pragma once
// Scales a root canvas so that a layout made for the reference resolution fits the real screen.
#include <glm/vec2.hpp>

#include "engine/scene/node.h"

namespace engine {

class CanvasScaler : public Component {
public:
    void SetReferenceResolution(glm::vec2 resolution) { referenceResolution_ = resolution; }
    /// 0 keeps the reference width across the screen, 1 the reference height; in between, a
    /// blend on a logarithmic scale, so that 0.5 treats growing one side like shrinking the other.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    /// Screen pixels per UI pixel on a screen of this size.
    float ScaleFactorFor(glm::vec2 screen) const;

    static void Describe(TypeInfo<CanvasScaler>& type);

private:
    glm::vec2 referenceResolution_{1080.f, 1920.f};
    float match_ = 0.f;
};

}  // namespace engine
