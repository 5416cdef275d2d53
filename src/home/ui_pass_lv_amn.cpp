/*
 * Starts the banner's animation and sounds on Open and fires its particle effects one call at a
 * time. The methods are registered by name, and an effect with no reference set is skipped.
 */
#include "home/ui_pass_lv_amn.h"

#include "app/audio_manager.h"
#include "app/game_data.h"
#include "backend/records/game_dot_records.h"

void UIPassLvAmn::Describe(engine::TypeInfo<UIPassLvAmn>& type) {
    type.Field("psTop", &UIPassLvAmn::psTop)
        .Field("psBottom", &UIPassLvAmn::psBottom)
        .Field("psRainbow", &UIPassLvAmn::psRainbow)
        .Field("psBomb", &UIPassLvAmn::psBomb)
        .Method("Open", &UIPassLvAmn::Open)
        .Method("Close", &UIPassLvAmn::Close)
        .Method("PSStarTop", &UIPassLvAmn::PSStarTop)
        .Method("PSStarBottom", &UIPassLvAmn::PSStarBottom)
        .Method("PSStarRainbow", &UIPassLvAmn::PSStarRainbow);
}

// Looked up on the banner's own node, so Wake must come before Open; without an animator, Open
// still plays the sounds.
void UIPassLvAmn::Wake() { animator = GetNode()->GetComponent<engine::Animator>(); }

void UIPassLvAmn::Open() {
    if (animator) animator->Play(kState);
    AudioManager::I().Play("rainbow", 1);
    // Queued with the audio manager half a second behind the first sound, so Open need not wait.
    AudioManager::I().DelayPlay(0.5f, "success", 1);
    // The level payload of the older analytics scheme is still made, but no service takes it.
    GameLevelJson payload;
    payload.level = GameData::I().lv();
    static_cast<void>(wire::Write(payload));
}

void UIPassLvAmn::Close() { GetNode()->SetActive(false); }
void UIPassLvAmn::PSStarTop() {
    if (psTop) psTop->Play();
}
void UIPassLvAmn::PSStarBottom() {
    if (psBottom) psBottom->Play();
}
void UIPassLvAmn::PSStarRainbow() {
    if (psRainbow) psRainbow->Play();
    // Fires together with the rainbow but is checked separately, so either can be absent.
    if (psBomb) psBomb->Play();
}
