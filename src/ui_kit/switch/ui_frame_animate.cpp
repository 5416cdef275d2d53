/*
 * Plays sprite clips on the node's UiImage. A clip is chosen by index or by name; both ways end in
 * SetAnimation(int), which sets current_, the clip that Update and ShowCurrentFrame read. Update
 * gathers frame time and advances a counter that runs on across clip changes.
 */
#include "ui_kit/switch/ui_frame_animate.h"

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "ui_kit/switch/ui_index.h"

namespace KluvUI {

void UIFrameAnimate::AniData::Describe(engine::TypeInfo<AniData>& type) {
    type.Field("name", &AniData::name)
        .Field("sprites", &AniData::sprites)
        .Field("speed", &AniData::speed)
        .Field("loop", &AniData::loop);
}

void UIFrameAnimate::Describe(engine::TypeInfo<UIFrameAnimate>& type) {
    type.Field("aniDataList", &UIFrameAnimate::aniDataList)
        .Field("_aniIndex", &UIFrameAnimate::_aniIndex)
        .Field("_aniName", &UIFrameAnimate::_aniName)
        .Method("SetAniIndex", &UIFrameAnimate::SetAniIndex)
        .Method("SetAniName", &UIFrameAnimate::SetAniName);
}

// The pointer leads into aniDataList, so it must not be kept across a change to that list.
const UIFrameAnimate::AniData* UIFrameAnimate::CurrentClip() const {
    if (current_ < 0 || current_ >= static_cast<int>(aniDataList.size())) return nullptr;
    return &aniDataList[static_cast<size_t>(current_)];
}

void UIFrameAnimate::SetAniIndex(int value) {
    if (value == _aniIndex) return;
    // The value is kept as given while current_ is clamped: with three clips, 9 leaves _aniIndex
    // at 9 and plays clip 2.
    _aniIndex = value;
    SetAnimation(value);
}

void UIFrameAnimate::SetAnimation(const std::string& name) {
    if (name == _aniName) return;
    // Stored before the search, so a name that matches no clip is still remembered while the
    // current clip plays on.
    _aniName = name;
    for (size_t i = 0; i < aniDataList.size(); ++i) {
        if (aniDataList[i].name != name) continue;
        if (static_cast<int>(i) != _aniIndex) SetAniIndex(static_cast<int>(i));
        return;
    }
}

void UIFrameAnimate::SetAnimation(int i) {
    if (aniDataList.empty()) return;
    current_ = ClampIndex(i, aniDataList.size());
    _aniName = aniDataList[static_cast<size_t>(current_)].name;
    ShowCurrentFrame();
}

void UIFrameAnimate::ShowCurrentFrame() {
    const AniData* clip = CurrentClip();
    if (!clip || clip->sprites.empty()) return;
    // The counter is never wrapped itself, only its use here: a count of 7 in a clip of three
    // sprites shows sprite 1.
    const size_t at = static_cast<size_t>(curFrameIndex) % clip->sprites.size();
    if (auto* image = GetNode()->GetComponent<engine::UiImage>()) image->SetSprite(clip->sprites[at]);
}

void UIFrameAnimate::Update() {
    const AniData* clip = CurrentClip();
    // Time is not gathered until a clip has been chosen.
    if (!clip) return;
    timer += static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    // A long frame still moves one sprite on: the rest of the time is dropped.
    if (!(timer >= clip->speed)) return;
    timer = 0;
    ++curFrameIndex;
    if (curFrameIndex < 0) curFrameIndex = 0;
    ShowCurrentFrame();
}

}  // namespace KluvUI
