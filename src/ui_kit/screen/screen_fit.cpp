/*
 * Fits nodes to the screen by having each Resize read the current aspect through UsableAspect and
 * overwrite one property of its own node: the camera size, the scaler's match value or the local
 * scale. The values are computed from the aspect alone, not from the previous value, so calling a
 * Resize again on the same screen changes nothing. The safe-area component instead writes anchors
 * as fractions of the screen and then posts an event. Registration by type name sits at the end.
 */
#include "ui_kit/screen/screen_fit.h"

#include <cmath>
#include <string>

#include "engine/platform/log.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_scaler.h"
#include "ui_kit/screen/screen_info.h"
#include "ui_kit/screen/ui_safe_area.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

namespace {

// The aspect of the screen, or nothing when it has no usable size (nothing should be fitted then).
bool UsableAspect(float& aspect) {
    aspect = KluvUI::ScreenAspect(KluvUI::CurrentScreenInfo());
    // ScreenAspect reports 0 for a screen without a size, so this test also keeps the callers from
    // dividing by zero.
    return std::isfinite(aspect) && aspect > 0.f;
}

// How far the screen departs from 9:16, as a ratio of at least 1.
float DeviationFromDesign(float aspect) {
    // Dividing the larger by the smaller treats both directions alike: aspect 0.45 gives 0.5625 /
    // 0.45 = 1.25, and 0.703125 gives 1.25 too.
    return aspect < kDesignAspect ? kDesignAspect / aspect : aspect / kDesignAspect;
}

}  // namespace

void CameraAutoFit::Describe(engine::TypeInfo<CameraAutoFit>& type) {
    type.Method("Resize", &CameraAutoFit::Resize);
}

void CameraAutoFit::Resize() {
    float aspect = 0;
    if (!UsableAspect(aspect) || aspect >= kDesignAspect) return;
    // The orthographic size is half the visible height, so half the width is size * aspect. At
    // 1080 x 2400 the aspect is 0.45 and the size becomes 5.4 / 0.45 = 12, which keeps 5.4 units
    // either side.
    if (auto* camera = GetComponent<engine::SceneCamera>())
        camera->SetOrthographicSize(kDesignHalfWidth / aspect);
}

void CanvasAutoFit::Describe(engine::TypeInfo<CanvasAutoFit>& type) {
    type.Method("Resize", &CanvasAutoFit::Resize);
}

void CanvasAutoFit::Resize() {
    float aspect = 0;
    if (!UsableAspect(aspect)) return;
    if (auto* scaler = GetComponent<engine::CanvasScaler>())
        scaler->SetMatchWidthOrHeight(aspect > kDesignAspect ? 1.f : 0.f);
}

void FullAutoFit::Describe(engine::TypeInfo<FullAutoFit>& type) {
    type.Method("Resize", &FullAutoFit::Resize);
}

void FullAutoFit::Resize() {
    float aspect = 0;
    if (!UsableAspect(aspect)) return;
    // Taller screens enlarge the node and wider ones shrink it: aspect 0.45 gives about 1.25,
    // aspect 0.75 about 0.75. The divisor is 16 / 9 rounded, so a 9:16 screen gives very nearly 1,
    // not exactly 1.
    const float s = (1.f / aspect) / 1.77778f;
    GetNode()->SetLocalScale({s, s, 1.f});
}

void SpriteAutoFIt::Describe(engine::TypeInfo<SpriteAutoFIt>& type) {
    type.Method("Resize", &SpriteAutoFIt::Resize);
}

void SpriteAutoFIt::Resize() {
    const std::string& name = GetNode()->Name();
    // The search matches any part of the name, while the exception needs the whole name:
    // "gameContainer2" and "gameContainerBg2" are both left alone, and just "gameContainerBg" is
    // fitted.
    if (name.find("gameContainer") != std::string::npos && name != "gameContainerBg") return;
    float aspect = 0;
    if (!UsableAspect(aspect)) return;
    // Aspect 0.45 stretches y to 1.25, and aspect 0.75 stretches x to about 1.33. The other axis
    // is set to 1, so a scale from the scene is lost.
    if (aspect < kDesignAspect)
        GetNode()->SetLocalScale({1.f, kDesignAspect / aspect, 1.f});
    else
        GetNode()->SetLocalScale({aspect / kDesignAspect, 1.f, 1.f});
}

void SpriteLandAutoFit::Describe(engine::TypeInfo<SpriteLandAutoFit>& type) {
    type.Field("isLeft", &SpriteLandAutoFit::isLeft).Method("Resize", &SpriteLandAutoFit::Resize);
}

void SpriteLandAutoFit::Resize() {
    float aspect = 0;
    if (!UsableAspect(aspect)) return;
    // The ratio is at least 1, so the width never drops below 1. A ratio of 1.25 gives 1 + 0.25 *
    // 72 = 19.
    const float r = DeviationFromDesign(aspect);
    GetNode()->SetLocalScale({1.f + (r - 1.f) * 360.f / 5.f, 1.f, 1.f});
}

void GameRootFit::Describe(engine::TypeInfo<GameRootFit>& type) {
    type.Method("Resize", &GameRootFit::Resize);
}

void TestFit::Describe(engine::TypeInfo<TestFit>&) {}

void TestFit::Start() {
    const engine::ScreenInfo screen = KluvUI::CurrentScreenInfo();
    // The height is the divisor below. With 1920 the anchor lands at 90 / 1920 = 0.046875, and its
    // x stays as it was.
    if (screen.height <= 0) return;
    const float upper = 90.f / static_cast<float>(screen.height);
    engine::Log::Info("{}", upper);
    engine::Log::Info("{}", screen.dpi);
    engine::Log::Info("{}", screen.height);
    if (engine::RectTransform* rect = GetNode()->Rect()) rect->SetAnchorMax({rect->AnchorMax().x, upper});
}

void FitDropWater::Describe(engine::TypeInfo<FitDropWater>& type) {
    type.Method("Open", &FitDropWater::Open).Method("Refsh", &FitDropWater::Refsh);
}

float FitDropWater::safeAreaHight() { return KluvUI::CurrentScreenInfo().safeArea.h; }

float FitDropWater::safeAreaY() {
    // The platform measures from the top; anchors count from the bottom.
    const engine::ScreenInfo screen = KluvUI::CurrentScreenInfo();
    // With height 2400 and a safe area at y 90 that is 2250 high, the lower edge is 2400 - 2340 =
    // 60 pixels up.
    return static_cast<float>(screen.height) - (screen.safeArea.y + screen.safeArea.h);
}

// Logs the screen and moves nothing; the rect is anchored when Open or Refsh is called.
void FitDropWater::Start() {
    const engine::ScreenInfo screen = KluvUI::CurrentScreenInfo();
    engine::Log::Info("safeArea: x {} y {} w {} h {}", screen.safeArea.x, screen.safeArea.y,
                      screen.safeArea.w, screen.safeArea.h);
    for (const auto& cutout : screen.cutouts)
        engine::Log::Info("cutout: x {} y {} w {} h {}", cutout.x, cutout.y, cutout.w, cutout.h);
}

void FitDropWater::Refsh() {
    const engine::ScreenInfo screen = KluvUI::CurrentScreenInfo();
    engine::RectTransform* rect = GetNode()->Rect();
    if (rect && screen.width > 0 && screen.height > 0) {
        const float w = static_cast<float>(screen.width);
        const float h = static_cast<float>(screen.height);
        const float x = screen.safeArea.x;
        const float y = safeAreaY();
        // Continuing with 1080 x 2400 and a full-width area 60 pixels up and 2250 high, the
        // anchors run from (0, 0.025) to (1, 0.9625).
        rect->SetAnchorMin({x / w, y / h});
        rect->SetAnchorMax({(x + screen.safeArea.w) / w, (y + screen.safeArea.h) / h});
    }
    // Posted even when there is no rect or no screen size, so listeners must not take it as proof
    // that the anchors moved.
    KluvEvents::GlobalEvent::Dispatcher(KluvEvents::GlobalEvents::RefreshUIRect);
}

void RegisterUiKitScreenFitComponents() {
    using engine::TypeRegistry;
    TypeRegistry::Register<CameraAutoFit>(std::string(CameraAutoFit::kTypeName));
    TypeRegistry::Register<CanvasAutoFit>(std::string(CanvasAutoFit::kTypeName));
    TypeRegistry::Register<FullAutoFit>(std::string(FullAutoFit::kTypeName));
    TypeRegistry::Register<SpriteAutoFIt>(std::string(SpriteAutoFIt::kTypeName));
    TypeRegistry::Register<SpriteLandAutoFit>(std::string(SpriteLandAutoFit::kTypeName));
    TypeRegistry::Register<GameRootFit>(std::string(GameRootFit::kTypeName));
    TypeRegistry::Register<TestFit>(std::string(TestFit::kTypeName));
    TypeRegistry::Register<FitDropWater>(std::string(FitDropWater::kTypeName));
    TypeRegistry::Register<KluvUI::UISafeArea>(std::string(KluvUI::UISafeArea::kTypeName));
}
