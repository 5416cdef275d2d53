#pragma once
// What other parts of the engine implement so that tweens can drive them: a colour (images,
// sprites, labels), a group alpha (canvas groups), a fill amount (filled images) and a text.
// A target that is also an Object (a component) ends its tweens when it is destroyed.
#include <glm/vec4.hpp>

#include <string>

namespace engine {

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual glm::vec4 TweenColor() const = 0;
    virtual void SetTweenColor(const glm::vec4& color) = 0;
};

class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float TweenAlpha() const = 0;
    virtual void SetTweenAlpha(float alpha) = 0;
};

/// A fill amount from 0 (empty) to 1 (full).
class FillTarget {
public:
    virtual ~FillTarget() = default;
    virtual float TweenFill() const = 0;
    virtual void SetTweenFill(float amount) = 0;
};

class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual std::string TweenText() const = 0;
    virtual void SetTweenText(const std::string& text) = 0;
};

}  // namespace engine
