/*
 * Flies a bomb node to its aim in one sequence that moves and shrinks it together, then returns it
 * to its pool. The caller gets the blast delay at once, while the flight is still to come.
 */
#include "level/action_bomb.h"

#include <glm/geometric.hpp>

#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "utils/pool_support.h"

glm::vec3 BombThrow::StartFor(float draw, glm::vec2 screen) {
    // On a screen 1080 wide the throw starts at x = -150 or x = 1230.
    return draw > 0 ? glm::vec3(-150.f, screen.y, 0.f) : glm::vec3(screen.x + 150.f, screen.y, 0.f);
}

float BombThrow::ActionBomb(engine::Node* trsBomb, glm::vec3 aim, float speed) {
    // Without a node there is no flight, and only the pause before the blast is left.
    if (!trsBomb) return 0.15f;
    const float draw = engine::Engine::Current().Random().Range(0.f, 1.f);
    const glm::vec3 start = StartFor(draw, engine::Canvas::ScreenSize());
    trsBomb->SetPosition(start);
    trsBomb->SetLocalScale(glm::vec3(3.f));
    // The speed must not be 0. 800 pixels at 1000 a second take 0.8 s, so 0.95 is returned.
    const float d = glm::distance(start, aim) / speed;
    KluvUtils::PoolTicket ticket(trsBomb);
    engine::Sequence sequence = engine::tween::NewSequence();
    sequence.Append(engine::tween::Move(trsBomb, aim, d).SetEase(engine::Ease::OutSine))
        .Join(engine::tween::Scale(trsBomb, 1.f, d).SetEase(engine::Ease::OutSine))
        .AppendCallback([ticket] {
            engine::Node* node = ticket.Get();
            if (node && EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(E_EasyPollType::PropItemBombCircle, node);
        });
    sequence.SetId(engine::TweenId(trsBomb));
    return d + 0.15f;
}
