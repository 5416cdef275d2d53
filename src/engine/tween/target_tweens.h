#pragma once
// Tweens of colours, alphas, fills and texts on the targets other modules implement. A null target
// gives an empty handle.
#include <glm/vec4.hpp>

#include <string>

#include "engine/scene/object.h"
#include "engine/tween/targets.h"
#include "engine/tween/tween.h"

namespace engine {

/// How the characters not yet typed show while a text tween runs.
enum class ScrambleMode {
    None,       // the old text's characters from that point on
    All,        // random letters and digits
    Uppercase,  // random A-Z
    Lowercase,  // random a-z
    Numerals,   // random 0-9
};

namespace tween {

/// The alpha of a colour, leaving the rest of the colour as it is at each update.
Tween Fade(ColorTarget* target, float alpha, float duration);
Tween Fade(AlphaTarget* target, float alpha, float duration);
Tween Color(ColorTarget* target, const glm::vec4& color, float duration);
Tween Fill(FillTarget* target, float amount, float duration);

/// Types `text` over the duration, character by character (UTF-8 characters, never bytes),
/// replacing the text the target had when the tween began. With `richText`, tags such as <b> or
/// <color=red> take no time and are never cut. Characters not typed yet are scrambled as `scramble`
/// says, or drawn from `scrambleChars` when it is not empty; spaces stay spaces.
Tween Text(TextTarget* target, std::string text, float duration, bool richText = true,
           ScrambleMode scramble = ScrambleMode::None, std::string scrambleChars = {});

/// The same on a weak reference (an empty handle once it reads null).
template <class T>
Tween Fade(const Ref<T>& target, float alpha, float duration) {
    return Fade(target.Get(), alpha, duration);
}
template <class T>
Tween Color(const Ref<T>& target, const glm::vec4& color, float duration) {
    return Color(target.Get(), color, duration);
}
template <class T>
Tween Fill(const Ref<T>& target, float amount, float duration) {
    return Fill(target.Get(), amount, duration);
}
template <class T, class... Rest>
Tween Text(const Ref<T>& target, std::string text, float duration, Rest&&... rest) {
    return Text(target.Get(), std::move(text), duration, std::forward<Rest>(rest)...);
}

}  // namespace tween
}  // namespace engine
