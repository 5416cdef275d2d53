#pragma once
// The base of every control: whether it can be used, and how its target graphic shows normal,
// highlighted, pressed and disabled (tint, sprite swap or scale).
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/named_enum_codec.h"
#include "engine/scene/node.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    static constexpr std::string_view kTypeName = "Selectable";
    enum class Transition { None, ColorTint, SpriteSwap, Scale };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    /// The graphic that shows the state; unset means this node's own.
    Ref<Node> targetGraphic;
    Transition transition = Transition::ColorTint;
    glm::vec4 normalColor{1.f};
    glm::vec4 highlightedColor{1.f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Seconds a tint or scale takes to reach a new state (real time, so pauses do not freeze it).
    float fadeDuration = 0.1f;
    std::string highlightedSprite, pressedSprite, disabledSprite;
    float highlightedScale = 1.f;
    float pressedScale = 0.92f;
    float disabledScale = 1.f;

    static void Describe(TypeInfo<Selectable>& type);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Interactable, enabled and active, and no canvas group above it turns interaction off.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsPointerDown() const { return pointerDown_; }
    bool IsSelected() const { return selected_; }
    /// The node whose colour, sprite or scale shows the state.
    Node* Graphic() const;
    /// Shows the present state at once, without fading.
    void RefreshStateNow() { ApplyState(true); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnSelect(PointerEvent& event) override;
    void OnDeselect(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// A press down on the control when it is interactable (after the state is recorded).
    virtual void OnPressed(PointerEvent&) {}

private:
    void ApplyState(bool instant);
    void ApplyTint(glm::vec4 tint);
    void ApplyScale(float scale);
    void RestoreGraphic();

    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool selected_ = false;
    std::optional<State> shown_;
    // Tint and scale in motion toward the shown state.
    glm::vec4 tintFrom_{1.f}, tintTo_{1.f}, tintNow_{1.f};
    float scaleFrom_ = 1, scaleTo_ = 1, scaleNow_ = 1;
    float fadeElapsed_ = 0;
    bool fading_ = false;
    // The graphic's own colour, sprite and scale, which the state is laid over.
    Ref<Node> baseFor_;
    std::optional<glm::vec4> baseColor_, lastColor_;
    std::optional<std::string> baseSprite_;
    std::optional<glm::vec3> baseScale_;
};

TJ_NAMED_ENUM_CODEC(Selectable::Transition, "none", "color-tint", "sprite-swap", "scale");

/// The sprite name a node's picture shows: its UI image's, else a described "sprite" field's;
/// none when no component of the node has one.
std::optional<std::string> SpriteNameOf(const Node* node);
/// Sets it the same way (elsewhere than on a UI image, a described method "SetSprite" taking the
/// name wins over the field).
bool SetSpriteName(Node* node, const std::string& sprite);

}  // namespace engine
