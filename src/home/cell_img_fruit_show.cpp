/*
 * Runs the timed reveal of a cell. ShowFruit stores the cell's index, picks the sprite and starts
 * Reveal, which blanks both images and then brings them in over about a second and a half.
 */
#include "home/cell_img_fruit_show.h"

#include "app/audio_manager.h"
#include "engine/tween/tweens.h"
#include "ui_kit/tweens/ui_bhv_amn.h"

void CellImgFruitShow::Describe(engine::TypeInfo<CellImgFruitShow>& type) {
    type.Field("icon", &CellImgFruitShow::icon)
        .Field("completeRoot", &CellImgFruitShow::completeRoot)
        .Field("completeEffect", &CellImgFruitShow::completeEffect)
        .Field("spriteAtlas", &CellImgFruitShow::spriteAtlas)
        .Field("index", &CellImgFruitShow::index);
}

void CellImgFruitShow::ShowFruit(int id, int cellIndex) {
    index = cellIndex;
    // With the atlas "game", id 7 asks for "game/7"; with an empty atlas name it asks for plain
    // "7".
    if (icon)
        icon->SetSprite(spriteAtlas.empty() ? std::to_string(id) : spriteAtlas + "/" + std::to_string(id));
    StartRoutine(Reveal());
}

engine::Routine CellImgFruitShow::Reveal() {
    // Blanked before the first wait, so a cell shown again does not flash its old picture.
    if (icon) icon->SetColor({1, 1, 1, 0});
    if (completeRoot) completeRoot->SetFillAmount(0);
    co_await engine::Seconds(0.5f);
    if (icon)
        if (auto* amn = icon->GetNode()->GetComponent<UIBhvAmn>()) amn->Act();
    co_await engine::Seconds(0.5f);
    if (icon) engine::tween::Fade(icon, 1.f, 0.5f);
    if (completeEffect) completeEffect->Play();
    // The index picks the sound, so cell 2 plays "star2".
    AudioManager::I().Play("star" + std::to_string(index), 1);
    if (completeRoot) engine::tween::Fill(completeRoot, 1.f, 0.5f);
}
