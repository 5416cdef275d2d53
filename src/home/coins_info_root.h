#pragma once
// The coin counter: the player's balance as text, a pulse of the coin icon when it rises, a small
// floating amount, and the node coin flights aim at.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"

class CoinsInfoRoot : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CoinsInfoRoot";

    engine::Ref<engine::Node> trsCoinsRoot;
    engine::Ref<engine::TextLabel> txtCoins;
    int CoinsNum = 0;
    engine::Ref<engine::Node> goFlyTipRoot;
    engine::Ref<engine::TextLabel> txtFlyInfo;
    glm::vec3 posFlyInit{0};
    engine::Ref<engine::Node> coinsSprite;
    bool isFirst = true;
    bool setPos = false;

    static void Describe(engine::TypeInfo<CoinsInfoRoot>& type);

    void RefreshCoinsNum();
    void EffectGainCoins(int dirtyValue);
    void FlyTip(int value);
    void TweenCoinsTrans();
    void OnBtnClick(engine::Button* button);

private:
    void Wake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
