#pragma once
// An engine on a simulated clock, and small components that stand for the targets other modules
// implement.
#include <glm/gtc/epsilon.hpp>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/scene_fixture.h"
#include "engine/tween/tweens.h"

namespace engine {

/// A sprite-like colour with a group alpha, a fill and a text, as UI components will have them.
class Swatch : public Component,
               public ColorTarget,
               public AlphaTarget,
               public FillTarget,
               public TextTarget {
public:
    static void Describe(TypeInfo<Swatch>&) {}
    glm::vec4 color{1, 1, 1, 1};
    float alpha = 1, fill = 0;
    std::string text;
    std::vector<std::string> shown;  // every text set, in order

    glm::vec4 TweenColor() const override { return color; }
    void SetTweenColor(const glm::vec4& c) override { color = c; }
    float TweenAlpha() const override { return alpha; }
    void SetTweenAlpha(float a) override { alpha = a; }
    float TweenFill() const override { return fill; }
    void SetTweenFill(float f) override { fill = f; }
    std::string TweenText() const override { return text; }
    void SetTweenText(const std::string& t) override { shown.push_back(text = t); }
};

class TweenTest : public SceneTest {
protected:
    TweenTest() { TypeRegistry::Register<Swatch>("Swatch"); }

    /// Runs whole frames of 1/60 s covering `seconds`.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    static bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
        return glm::all(glm::epsilonEqual(a, b, eps));
    }
};

}  // namespace engine

namespace glm {
// For test messages; found by argument-dependent lookup.
inline std::ostream& operator<<(std::ostream& out, const vec3& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace glm
