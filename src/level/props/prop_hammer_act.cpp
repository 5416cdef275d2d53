/*
 * Times the hammer's show and works out what its single strike does. Run waits kRiseSeconds, calls
 * CheckCircleItem, shakes the camera if it has a shaker, and calls Finish after kAfterSeconds, 2.1
 * seconds in all. CheckCircleItem first gathers everything in reach, then pushes, and only then
 * collects fruit, sets off bombs and damages obstacles, so the effects cannot change who counts as
 * struck.
 */
#include "level/props/prop_hammer_act.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/node_record_ctrl.h"
#include "engine/async/waits.h"
#include "engine/fx/animator.h"
#include "engine/physics/physics_components.h"
#include "engine/render/scene_camera.h"
#include "level/fruit_item_ctrl.h"
#include "level/prop_ctrl.h"
#include "level/prop_play.h"
#include "level/theme.h"
#include "ui_kit/motion/bhv_shake.h"

namespace {

// Drops empty references and repeats but keeps the order of first appearance, so a fruit listed
// twice is pushed and collected once.
std::vector<engine::Node*> Unique(const FruitList& list) {
    std::vector<engine::Node*> nodes;
    for (const auto& ref : list) {
        engine::Node* node = ref.Get();
        if (node && std::find(nodes.begin(), nodes.end(), node) == nodes.end()) nodes.push_back(node);
    }
    return nodes;
}

bool Contains(const std::vector<engine::Node*>& list, engine::Node* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

}  // namespace

void PropHammerAct::Describe(engine::TypeInfo<PropHammerAct>& type) {
    type.Field("hitParticles", &PropHammerAct::hitParticles).Field("radius", &PropHammerAct::radius);
}

engine::Routine PropHammerAct::Run() {
    engine::Node* node = GetNode();
    if (auto* animator = node->GetComponent<engine::Animator>()) animator->Play("show", 0, 0);
    App::AudioManager().Play("flower_up", 1);
    co_await engine::Seconds(kRiseSeconds);

    App::AudioManager().Play("hammer_hit", 1);
    App::AudioManager().Play("hammer_show", 0.5f);
    if (auto* hit = hitParticles.Get()) hit->Play();
    CheckCircleItem();
    if (engine::SceneCamera* camera = NodeRecordCtrl::I().mainCam.Get()) {
        if (auto* shaker = camera->GetNode()->GetComponent<KluvBehaviour::BhvShake>())
            shaker->Shake(0.3f, 4.f);
    }
    co_await engine::Seconds(kAfterSeconds);

    App::AudioManager().Play("flower_grow", 1);
    Finish(E_EasyPollType::PropHammerActItem);
}

void PropHammerAct::CheckCircleItem() {
    const glm::vec3 centre = GetNode()->Position();
    std::vector<engine::Node*> hit, bombs, fragile, ring;
    // A radius of zero or less leaves all four lists empty, so the strike takes nothing and pushes
    // nothing.
    if (radius > 0) {
        const FruitItemCtrl& pile = FruitItemCtrl::I();
        hit = Unique(pile.GetAllFruitWithinCircle(centre, radius));
        if (!PropPlay::isBombState) {
            bombs = PropCtrl::I().GetAllPropWithinCircle(centre, radius);
            // The obstacle query is an optional hook; while it is unset, the strike leaves fragile
            // obstacles alone.
            if (PropPlay::links.barriersInCircle) fragile = PropPlay::links.barriersInCircle(centre, radius);
            // This circle also covers the struck fruit: with a radius of 1.6 it reaches 2.1. The
            // push loop below leaves those out, so only fruit in the outer 0.5 are thrown.
            ring = Unique(pile.GetAllFruitWithinCircle(centre, radius + kRing));
        }
    }
    {
        // Sorts the struck fruit nearest first. The index in each pair settles ties in query order
        // and leads back to the node: distances 0.9, 0.2, 0.9 give the order 1, 0, 2.
        std::vector<std::pair<float, size_t>> order;
        for (size_t i = 0; i < hit.size(); ++i)
            order.emplace_back(glm::distance(hit[i]->Position(), centre), i);
        std::sort(order.begin(), order.end());
        std::vector<engine::Node*> sorted;
        for (const auto& entry : order) sorted.push_back(hit[entry.second]);
        hit.swap(sorted);
    }

    // Outside the end phase the ring is thrown outward; in it the ring is empty, and the struck
    // fruit themselves get the push just before they go.
    auto push = [centre](engine::Node* node) {
        auto* body = node->GetComponent<engine::Rigidbody2D>();
        if (!body) return;
        const glm::vec3 d = node->Position() - centre;
        const float length = glm::length(d);
        // The push has the same strength at any distance: an offset of (0.3, 0.4) has length 0.5,
        // direction (0.6, 0.8) and impulse (600, 800). A fruit right at the centre has no
        // direction and gets a zero push instead of a division by zero.
        const glm::vec2 dir = length > 0.00001f ? glm::vec2(d) / length : glm::vec2(0.f);
        body->AddImpulse(dir * kPush);
    };
    for (engine::Node* node : ring)
        if (!Contains(hit, node)) push(node);
    for (engine::Node* node : hit)
        if (!Contains(ring, node)) push(node);

    // The layout outlives the hammer, which may be back in its pool before the chain is over.
    engine::Component* host = Theme::current.Get();
    for (engine::Node* node : hit)
        PropPlay::PutGroupInOrder(host, FruitList{engine::Ref<engine::Node>(node)}, 1);
    // The bomb chain is a routine and needs a component to run on, so with no current layout the
    // bombs are not started.
    if (!bombs.empty() && host) host->StartRoutine(PropPlay::HandleBombItem(host, bombs, 0.5f));
    if (!fragile.empty()) PropPlay::BarrierFragileHited(fragile);
}
