/*
 * Start takes the image's colour as the one Update alternates with the glow and Reset restores, so
 * a colour set from elsewhere afterwards is lost at the next switch.
 */
#include "ui_kit/tweens/bhv_color_all_in_one.h"

#include "engine/scene/engine.h"

namespace KluvBehaviour {

void BhvColorAllInOne::Describe(engine::TypeInfo<BhvColorAllInOne>& type) {
    type.Field("isEnable", &BhvColorAllInOne::isEnable)
        .Field("colorGlow", &BhvColorAllInOne::colorGlow)
        .Field("interval", &BhvColorAllInOne::interval)
        .Field("mat", &BhvColorAllInOne::mat)
        .Field("propertyShaderID", &BhvColorAllInOne::propertyShaderID)
        .Method("Reset", &BhvColorAllInOne::Reset);
}

void BhvColorAllInOne::Start() {
    img = GetComponent<engine::UiImage>();
    if (img) mColorInit = img->Color();
}

void BhvColorAllInOne::Update() {
    if (!isEnable) return;
    currValue += static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    if (currValue <= interval) return;
    // Restarts from zero and drops the excess, so a frame makes at most one switch: with interval
    // 1, a sum of 1.02 goes back to 0, not 0.02.
    currValue = 0;
    // The first switch shows the image's own colour, so the glow first comes after two intervals.
    if (img) img->SetColor(mIndex % 2 == 1 ? colorGlow : mColorInit);
    ++mIndex;
}

void BhvColorAllInOne::Reset() {
    if (img) img->SetColor(mColorInit);
}

}  // namespace KluvBehaviour
