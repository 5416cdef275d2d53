#pragma once
// One fruit cell of the level-complete window's reveal row: the fruit fades in and its tick fills.
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

class CellImgFruitShow : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CellImgFruitShow";

    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::UiImage> completeRoot;
    engine::Ref<engine::ParticleSystem> completeEffect;
    /// The atlas whose frames are named by the fruit type number.
    std::string spriteAtlas = "game";
    int index = 0;

    static void Describe(engine::TypeInfo<CellImgFruitShow>& type);

    void ShowFruit(int id, int cellIndex);

private:
    engine::Routine Reveal();
};
