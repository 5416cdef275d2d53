/*
 * Runs a bomb's blast and the merging of two line bombs into a cross bomb. TriggerBegin plays the
 * effects for the type and leads into TriggerIn, which gathers what lies in the blast areas,
 * pushes bodies away, hands fruit, bombs and barriers on, and then ends the bomb. Merging starts
 * from a contact instead: IsCanSynthesis judges it, both bombs are marked dead, and MoveAct brings
 * them to their midpoint, where the new bomb is made.
 */
#include "level/bomb_item.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/effect_ctrl.h"
#include "app/game_data.h"
#include "app/node_record_ctrl.h"
#include "engine/physics/physics_components.h"
#include "engine/tween/tweens.h"
#include "level/fruit_item.h"
#include "level/level_links.h"
#include "level/prop_ctrl.h"
#include "level/prop_play.h"
#include "level/theme.h"
#include "ui_kit/motion/bhv_shake.h"
#include "utils/pool_support.h"

void BombItem::Describe(engine::TypeInfo<BombItem>& type) {
    type.Base<PropItem>()
        .Field("bombArea_line", &BombItem::bombArea_line)
        .Field("bombArea_list", &BombItem::bombArea_list)
        .Field("bombArea_radius", &BombItem::bombArea_radius);
}

void BombItem::TriggerBegin(std::function<void()> /*callBack*/) {
    TriggerBegin_Effects();
    // Reached for every type, also when the effects step returned early without a blast.
    App::GameData().ScoreDirty(8);
}

void BombItem::TriggerBegin_Effects() {
    glm::vec3 centre = GetNode()->Position();
    const char* sound = nullptr;
    const char* pool = nullptr;
    switch (propType) {
        case E_PropType::Bomb_line:
            sound = "shoot2", pool = E_EasyPollType::Particle_BombLine;
            break;
        case E_PropType::Bomb_list:
            sound = "shoot3", pool = E_EasyPollType::Particle_BombList;
            break;
        case E_PropType::Bomb_cross:
            sound = "shoot1", pool = E_EasyPollType::Particle_BombCross;
            break;
        default:
            // Other types stop here, before TriggerIn, so sound and pool are never null below.
            return;
    }
    App::AudioManager().Play(sound, 0.7f, true);
    engine::Node* container = NodeRecordCtrl::I().fruitContainer.Get();
    EffectCtrl::I().PlayAndAutoRecycle(container, E_EasyPollType::Particle_ItemBoxBroken, centre);
    EffectCtrl::I().PlayAndAutoRecycle(container, pool, centre);
    TriggerIn(centre, 0.3f);
}

namespace {
// Blast areas can overlap, as the row and column of a cross do at the centre; joining this way
// lists a node once and keeps the order in which nodes were first found.
template <class T>
void JoinUnique(std::vector<T>& into, const std::vector<T>& from) {
    for (const T& item : from) {
        if (std::find(into.begin(), into.end(), item) == into.end()) into.push_back(item);
    }
}

// References whose node is gone are dropped, so the lists hold no null.
std::vector<engine::Node*> Nodes(const FruitList& list) {
    std::vector<engine::Node*> nodes;
    for (const auto& ref : list) {
        if (ref.Get()) nodes.push_back(ref.Get());
    }
    return nodes;
}

// The rectangle is given by its lower-left corner: centre (0, 0) and size (4, 2) give (-2, -1, 4,
// 2).
engine::Rect2 Centred(glm::vec3 centre, glm::vec2 size) {
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}
}  // namespace

void BombItem::TriggerIn(glm::vec3 posCenter, float deltaTime) {
    App::AudioManager().Play("bubble_explode", 1);
    const FruitItemCtrl& fruits = FruitItemCtrl::I();
    PropCtrl& props = PropCtrl::I();
    // In this state the blast takes fruit only: bombs, barriers and the wider push ring are not
    // gathered.
    const bool bombState = PropPlay::isBombState;
    std::vector<engine::Node*> blasted, push, bombs, barriers;
    glm::vec2 shake{0.f};

    // The push area is 0.5 larger in total, so it reaches 0.25 beyond each edge, whereas the
    // circle below reaches 0.5 further all round.
    auto rectArea = [&](glm::vec2 size) {
        engine::Rect2 rect = Centred(posCenter, size);
        JoinUnique(blasted, Nodes(fruits.GetAllFruitWithinRectangle(rect)));
        if (bombState) return;
        JoinUnique(bombs, props.GetAllBombItemWithinRectangle(rect));
        if (PropPlay::links.barriersInRect) JoinUnique(barriers, PropPlay::links.barriersInRect(rect));
        JoinUnique(push,
                   Nodes(fruits.GetAllFruitWithinRectangle(Centred(posCenter, size + glm::vec2(0.5f)))));
    };
    // The three areas are independent and add up. The shake follows them: line along x, list along
    // y, a radius along both.
    if (bombArea_line.x > 0) {
        rectArea(bombArea_line);
        shake.x = 1;
    }
    if (bombArea_list.x > 0) {
        rectArea(bombArea_list);
        shake.y = 1;
    }
    if (bombArea_radius > 0) {
        JoinUnique(blasted, Nodes(fruits.GetAllFruitWithinCircle(posCenter, bombArea_radius)));
        if (!bombState) {
            JoinUnique(bombs, props.GetAllPropWithinCircle(posCenter, bombArea_radius));
            if (PropPlay::links.barriersInCircle) {
                JoinUnique(barriers, PropPlay::links.barriersInCircle(posCenter, bombArea_radius));
            }
            JoinUnique(push, Nodes(fruits.GetAllFruitWithinCircle(posCenter, bombArea_radius + 0.5f)));
        }
        shake = {1, 1};
    }
    // This bomb is already dead, so the prop queries never return it.
    {
        // Orders the fruit from the centre outwards, so the nearest is handed on first. The index
        // settles equal distances in favour of the one found first.
        std::vector<std::pair<float, size_t>> order;
        for (size_t i = 0; i < blasted.size(); ++i)
            order.emplace_back(glm::distance(blasted[i]->Position(), posCenter), i);
        std::sort(order.begin(), order.end());
        std::vector<engine::Node*> sorted;
        for (const auto& entry : order) sorted.push_back(blasted[entry.second]);
        blasted.swap(sorted);
    }

    auto pushAway = [&](engine::Node* node) {
        auto* body = node->GetComponent<engine::Rigidbody2D>();
        if (!body) return;
        glm::vec2 d = glm::vec2(node->Position() - posCenter);
        float length = glm::length(d);
        // A node on the centre has no direction, and dividing by its zero length would give NaN,
        // so its push is zero. Elsewhere the impulse is 1000 whatever the distance.
        glm::vec2 dir = length < 0.00001f ? glm::vec2(0.f) : d / length;
        body->AddImpulse(dir * 1000.f);
    };
    auto contains = [](const std::vector<engine::Node*>& list, engine::Node* n) {
        return std::find(list.begin(), list.end(), n) != list.end();
    };
    // The two loops push the nodes found in just one of the lists. Normally that is the ring
    // around the blast, as the push area contains the blast area; in bomb state the push list is
    // empty, so the blasted fruit are pushed instead.
    for (engine::Node* node : push) {
        if (!contains(blasted, node)) pushAway(node);
    }
    for (engine::Node* node : blasted) {
        if (!contains(push, node)) pushAway(node);
    }

    engine::Component* host = Theme::current.Get();
    // Each fruit goes on as a group of its own, in the order sorted above.
    for (engine::Node* node : blasted)
        PropPlay::PutGroupInOrder(host, FruitList{engine::Ref<engine::Node>(node)}, 1);
    // The routine runs on the theme and not on this bomb, which is ended below before the other
    // bombs have been handled.
    if (!bombs.empty() && host) host->StartRoutine(PropPlay::HandleBombItem(host, bombs, deltaTime));
    if (!barriers.empty()) PropPlay::BarrierFragileHited(barriers);
    if (auto* camera = NodeRecordCtrl::I().mainCam.Get()) {
        if (auto* shaker = camera->GetNode()->GetComponent<KluvBehaviour::BhvShake>()) {
            shaker->Shake(0.5f, glm::vec3(2 * shake.x, 2 * shake.y, 0));
        }
    }
    TriggerEnd();
}

// Only a pair of line bombs merges, and both must still be usable.
bool BombItem::IsCanSynthesis(const engine::Contact2D& other) const {
    if (isDie() || isLocked || !PropCtrl::I().isEnableSynthesisBigBomb) return false;
    if (propType != E_PropType::Bomb_line) return false;
    engine::Node* node = other.otherNode.Get();
    PropItem* partner = node ? node->GetComponent<PropItem>() : nullptr;
    return partner && partner->canUseItem() && partner->propType == propType;
}

void BombItem::MoveAct(engine::Node* trsTarget, glm::vec3 posTarget, std::function<void()> callback) {
    // As a trigger without gravity the node glides to its target without being stopped by other
    // bodies or falling on the way.
    if (auto* collider = trsTarget->GetComponent<engine::Collider2D>()) collider->SetIsTrigger(true);
    if (auto* body = trsTarget->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0);
    // Remembers this take of the node, so a node that was recycled during the 0.2 s is not
    // recycled a second time.
    KluvUtils::PoolTicket ticket(trsTarget);
    engine::Ref<PropItem> self(trsTarget->GetComponent<PropItem>());
    engine::Sequence sequence = engine::tween::NewSequence();
    sequence.Append(engine::tween::Move(trsTarget, posTarget, 0.2f).SetEase(engine::Ease::InOutSine))
        .Join(engine::tween::Scale(trsTarget, 0.85f, 0.2f))
        .AppendCallback([ticket, self, callback] {
            // A level that ended meanwhile has taken the node back; nothing is left to do.
            if (!ticket.Get() || !self.Get()) return;
            // Called before the node is recycled.
            if (callback) callback();
            PropCtrl::I().RecycleProp(self.Get());
        });
    sequence.SetId(engine::TweenId(trsTarget));
}

void BombItem::OnContactBegin(const engine::Contact2D& contact) {
    if (!IsCanSynthesis(contact)) return;
    engine::Node* otherNode = contact.otherNode.Get();
    auto* other = otherNode->GetComponent<PropItem>();
    // Both are marked before anything moves. If the partner reports the same touch, its own
    // IsCanSynthesis fails on isDie, and the pair makes one cross bomb instead of two.
    SetIsDie(true);
    other->SetIsDie(true);
    glm::vec3 centre = (GetNode()->Position() + otherNode->Position()) * 0.5f;
    // This half carries no callback; the partner's move alone places the cross bomb. Bombs at x =
    // 2 and x = 4 meet at x = 3.
    MoveAct(GetNode(), centre, nullptr);
    auto* otherBomb = dynamic_cast<BombItem*>(other);
    // Captures the centre by value, since it runs after this method has returned.
    auto place = [centre] { PropCtrl::I().GeneratePropByType(E_PropType::Bomb_cross, centre); };
    if (otherBomb) {
        otherBomb->MoveAct(otherNode, centre, place);
    }
}
