#pragma once
// One chest of the weekly gift panel: locked (grey, dimmed), ready (full colour, glowing) or taken
// (ticked). A tap on it is handed up to the panel.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

/// Greys and darkens every image at and below its node: `effectFactor` 0 keeps the colours and 1
/// makes them grey; `colorFactor` 0 keeps the brightness and 1 darkens them to `tint`.
class UIGreyEffect : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIGreyEffect";

    glm::vec4 tint{0.45f, 0.42f, 0.4f, 1.f};
    float effectFactor = 0;
    float colorFactor = 0;

    static void Describe(engine::TypeInfo<UIGreyEffect>& type);

    void SetEffectFactor(float factor);
    void SetColorFactor(float factor);

private:
    void Start() override { Apply(); }
    void Apply();
};

class CellQuestGift : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CellQuestGift";
    static constexpr int kLocked = 0;
    static constexpr int kReady = 1;
    static constexpr int kTaken = 2;

    engine::Ref<engine::Node> lightImage;
    engine::Ref<engine::Node> hasGetRoot;
    engine::Ref<engine::TextLabel> livenessText;
    engine::Ref<UIGreyEffect> effect;
    int index = 0;

    static void Describe(engine::TypeInfo<CellQuestGift>& type);

    /// Shows the threshold and the state; a state outside 0..2 changes only the label and index.
    void Init(int chestIndex, const std::string& label, int state);
    /// Sends "OnClickCellQuestGift" with the index up the tree.
    void OnClickGift();

    int State() const { return state_; }

private:
    void Wake() override;
    int state_ = kLocked;
};
