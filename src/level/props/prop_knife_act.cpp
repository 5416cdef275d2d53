/*
 * Sends a blade across the view on a random path and collects fruit through its trigger contacts.
 * Act measures the view and the pile, lets PathFor turn six random draws into four points, and
 * starts a tween along them. OnTriggerBegin works on its own while the blade moves, and the
 * tween's last callback stores the blade and reports the end.
 */
#include "level/props/prop_knife_act.h"

#include <glm/geometric.hpp>

#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "engine/fx/trail_renderer.h"
#include "engine/physics/contact2d.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "level/fruit_item.h"
#include "level/fruit_item_ctrl.h"
#include "level/prop_play.h"
#include "utils/pool_support.h"

void PropKnifeAct::Describe(engine::TypeInfo<PropKnifeAct>& /*type*/) {}

// Heights lie between ymin and the centre. Draws q1 and q2 below 0.5 keep the second point left of
// the centre and the third right of it, so x always grows. With centre (0, 0), w 5.4, ymin -8 and
// draws 0.5, 0.3, 0.25, 0.3, 0.75, 0, the points are (-6.4, -4), (-2.16, -6), (2.16, -2) and (7.4,
// -8).
std::array<glm::vec3, 4> PropKnifeAct::PathFor(glm::vec2 centre, float w, float ymin,
                                               const std::array<float, 6>& draws) {
    const auto [u0, q1, u1, q2, u2, u3] = draws;
    const float span = centre.y - ymin;
    return {glm::vec3(centre.x - w - 1, ymin + u0 * span, 0),
            glm::vec3(centre.x - w + q1 * 2 * w, ymin + u1 * span, 0),
            glm::vec3(centre.x + w - q2 * 2 * w, ymin + u2 * span, 0),
            glm::vec3(centre.x + w + 2, ymin + u3 * span, 0)};
}

void PropKnifeAct::Act(std::function<void()> inCallback) {
    mCallback = std::move(inCallback);
    glm::vec2 centre{0.f};
    float halfHeight = 9.6f;
    if (engine::SceneCamera* camera = NodeRecordCtrl::I().mainCam.Get()) {
        centre = glm::vec2(camera->GetNode()->Position());
        halfHeight = camera->OrthographicSize();
    }
    // On an empty board the cut runs through the lower half of the view and takes nothing.
    engine::Node* lowest = FruitItemCtrl::I().GetYMinFruitItem();
    const float ymin = lowest ? lowest->Position().y : centre.y - halfHeight;
    // Half the canvas width, at 100 canvas units to a world unit: 1080 gives 5.4.
    const float w = engine::Canvas::ScreenSize().x / 200.f;

    engine::RandomSource& random = engine::Engine::Current().Random();
    std::array<float, 6> draws{};
    for (size_t i = 0; i < draws.size(); ++i)
        draws[i] = (i == 1 || i == 3) ? random.Range(0.2f, 0.45f) : random.Range(0.f, 1.f);
    const auto path = PathFor(centre, w, ymin, draws);

    engine::Node* node = GetNode();
    node->SetPosition(path[0]);
    // Adds up the straight distances between the points to turn kSpeed into a duration: about
    // 18.54 units take 1.93 seconds.
    const float length =
        glm::distance(path[0], path[1]) + glm::distance(path[1], path[2]) + glm::distance(path[2], path[3]);

    KluvUtils::PoolTicket ticket(node);
    engine::Ref<PropKnifeAct> self(this);
    engine::Sequence sequence = engine::tween::NewSequence();
    sequence.Append(engine::tween::Path(node, {path[1], path[2], path[3]}, length / kSpeed))
        .AppendInterval(kLinger)
        .AppendCallback([ticket, self] {
            engine::Node* blade = ticket.Get();
            PropKnifeAct* act = self.Get();
            if (!blade || !act) return;
            if (auto* trail = blade->GetComponentInChildren<engine::TrailRenderer>(true)) trail->Clear();
            // Taken out before the blade is stored, because the callback may start another cut
            // with this same blade, and its Act would write mCallback again.
            std::function<void()> callback = std::move(act->mCallback);
            act->mCallback = nullptr;
            if (EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(E_EasyPollType::PropKnifeActItem, blade);
            if (callback) callback();
        });
    sequence.SetId(engine::TweenId(node));
}

void PropKnifeAct::OnTriggerBegin(const engine::Contact2D& contact) {
    engine::Node* other = contact.otherNode.Get();
    FruitItem* fruit = other ? other->GetComponent<FruitItem>() : nullptr;
    // A fruit already dying is passed over, so touching the blade again does not collect it twice.
    if (!fruit || fruit->isDie()) return;
    PropPlay::PutGroupInOrder(this, FruitList{engine::Ref<engine::Node>(other)}, 1);
}
