/*
 * Moves nodes by speed times frame time and puts them at the opposite border once they pass one.
 * UIAmnMove stands still until Start or Act has set its border and isAct, while MoveRepeat
 * measures sprite and screen in Wake and then always moves. Both work on world positions, with
 * borders counted from x 0 and not from the camera.
 */
#include "ui_kit/tweens/ui_amn_move.h"

#include "engine/render/scene_camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace {
float FrameDelta() { return static_cast<float>(engine::Engine::Current().GetTime().deltaTime); }
}  // namespace

void UIAmnMove::Describe(engine::TypeInfo<UIAmnMove>& type) {
    type.Field("type", &UIAmnMove::type)
        .Field("widthSelf", &UIAmnMove::widthSelf)
        .Field("moveSpeed", &UIAmnMove::moveSpeed)
        .Field("isRunOnLoad", &UIAmnMove::isRunOnLoad)
        .Method("Act", &UIAmnMove::Act);
}

void UIAmnMove::Start() {
    if (isRunOnLoad && type == E_MoveType::RepeatWithScreenWidth) Act_RepeatWithScreenWidth();
}

void UIAmnMove::Act() {
    if (type == E_MoveType::RepeatWithScreenWidth) Act_RepeatWithScreenWidth();
}

void UIAmnMove::Act_RepeatWithScreenWidth() {
    // 0.5625 is the width over the height of a 9:16 portrait view: half its width in world units.
    const engine::SceneCamera* camera = engine::SceneCamera::Main();
    const float halfHeight = camera ? camera->OrthographicSize() : 0.f;
    // An orthographic size of 5 and widthSelf 1 give 2.8125 + 1 = 3.8125. Without a camera the
    // border is widthSelf alone.
    borderV = halfHeight * 0.5625f + widthSelf;
    isAct = true;
}

void UIAmnMove::Update() {
    if (!isAct) return;
    engine::Node* node = GetNode();
    glm::vec3 position = node->Position();
    position.x += moveSpeed * FrameDelta();
    // Only the right border is tested, so the wrap needs a positive moveSpeed.
    if (position.x > borderV) position.x = -borderV;
    node->SetPosition(position);
}

void MoveRepeat::Describe(engine::TypeInfo<MoveRepeat>& type) {
    type.Field("speed", &MoveRepeat::speed).Field("type", &MoveRepeat::type);
}

void MoveRepeat::Wake() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        glm::vec2 size = sprite->Size();
        if (size == glm::vec2(0.f)) {
            const auto bounds = sprite->WorldBounds();  // the sprite's own size
            size = {bounds.width, bounds.height};
        }
        spSize = size / 2.f;
    }
    // Measured once, so a later change of screen size does not move the border. A 1080 pixel wide
    // screen gives 5.4, and a sprite 2 units wide wraps at 6.4.
    screenSize = engine::Canvas::ScreenSize() / 200.f;
}

void MoveRepeat::Update() {
    engine::Node* node = GetNode();
    glm::vec3 position = node->Position() + speed * FrameDelta();
    const float border = screenSize.x + spSize.x;
    // The type picks the border to test and must agree with the sign of speed.x. Motion in y and z
    // never wraps.
    if (type == E_MoveRepeatType::L2R && position.x > border) position.x = -border;
    if (type == E_MoveRepeatType::R2L && position.x < -border) position.x = border;
    node->SetPosition(position);
}
