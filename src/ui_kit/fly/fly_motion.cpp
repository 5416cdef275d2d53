/*
 * Builds the tweens that carry one copy from its start point to its target. LaunchFlyShot bounds
 * the shot's numbers, bursts or scales the copy according to its spawn kind, then appends a pause
 * and the flight to one sequence. The copy's position is never set here, so it must already stand
 * at shot.start. The burst's scale-in runs beside the sequence, and the shared id ties the two
 * together.
 */
#include "ui_kit/fly/fly_motion.h"

#include <cmath>
#include <numbers>

#include "engine/render/scene_camera.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace KluvUI {
namespace {
float Finite(float value, float fallback = 0) { return std::isfinite(value) ? value : fallback; }
float NonNegative(float value) { return std::isfinite(value) && value > 0 ? value : 0.f; }
}  // namespace

// Falls back to 1 for a null node, a node under no canvas and a factor that is NaN or infinite; a
// factor of 0 is passed on.
float CanvasScaleOf(const engine::Node* node) {
    engine::Canvas* canvas = node ? node->GetComponentInParent<engine::Canvas>(true) : nullptr;
    if (canvas) canvas = canvas->RootCanvas();
    const float factor = canvas ? canvas->ScaleFactor() : 1.f;
    return std::isfinite(factor) ? factor : 1.f;
}

engine::Sequence LaunchFlyShot(engine::Node* copy, const FlyShot& shot) {
    engine::RandomSource& random = engine::Engine::Current().Random();
    const float duration = NonNegative(shot.duration);
    const float delay = NonNegative(shot.moveDelay);
    const float radius = random.Range(Finite(shot.radiusMin), Finite(shot.radiusMax));
    const float burstTime = 0.3f + random.Range(-0.2f, 0.2f);
    // At least 1, because the burst angle is divided by it.
    const int count = shot.count > 0 ? shot.count : 1;

    engine::Sequence sequence = engine::tween::NewSequence();
    glm::vec3 burstPoint = shot.start;
    if (shot.spawn == FlySpawn::Explode || shot.spawn == FlySpawn::Drop) {
        // Explode spreads the copies round a full circle, Drop over a quarter: index 1 of 4 leaves
        // at 90 degrees for Explode and at 22.5 for Drop.
        const double turn = shot.spawn == FlySpawn::Explode ? 2 * std::numbers::pi : std::numbers::pi / 2;
        const float angle = static_cast<float>(turn * shot.index / count);
        burstPoint = shot.start + radius * glm::vec3(std::cos(angle), std::sin(angle), 0);
        const glm::vec3 grown = shot.spawn == FlySpawn::Explode ? shot.scale : glm::vec3(1.f);
        engine::tween::Scale(copy, grown, burstTime).SetEase(engine::Ease::OutBack).SetId(copy);
        if (shot.spawn == FlySpawn::Explode)
            sequence.Append(engine::tween::Move(copy, burstPoint, burstTime));
        else
            sequence.Append(
                engine::tween::Jump(copy, burstPoint, 300, 1, burstTime).SetEase(engine::Ease::OutBounce));
    } else {
        copy->SetLocalScale(shot.scale);
    }

    sequence.AppendInterval(delay);
    engine::Tween flight;
    switch (shot.move) {
        case FlyMove::Liner:
            flight = engine::tween::Move(copy, shot.target, duration);
            break;
        case FlyMove::JumpToByPath: {
            engine::SceneCamera* camera = engine::SceneCamera::Main();
            const float cameraY = camera ? camera->GetNode()->Position().y : 0.f;
            const glm::vec3 middle((burstPoint.x + shot.target.x) / 2, cameraY + random.Range(0.f, 2.f), 0);
            engine::PathOptions options;
            options.type = engine::PathType::CatmullRom;
            options.mode = engine::PathMode::Full3D;
            options.resolution = 10;
            // The copy stands at the burst point when the flight begins: the path starts there.
            flight = engine::tween::Path(copy, {middle, shot.target}, duration, options);
            break;
        }
        // Takes JumpTo and any stored number that names no other kind, so a flight is set on every
        // path before it is appended.
        default: {
            const float power =
                shot.worldJump ? random.Range(1.f, 2.5f) : static_cast<float>(random.Range(-300, 300));
            flight = engine::tween::Jump(copy, shot.target, power, 1, duration);
        }
    }
    sequence.Append(flight);
    // The position counts from the start of the sequence: without a burst, a delay of 0.3 and a
    // duration of 1 land the copy at 1.3 and start the shrink at 1.6.
    if (shot.shrink) sequence.Insert(duration + delay + 0.3f, engine::tween::Scale(copy, 0.f, 0.3f));
    sequence.SetId(copy);
    return sequence;
}

}  // namespace KluvUI
