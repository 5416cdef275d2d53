/*
 * Takes props from their pools, keeps a record of those on the board and gives them back.
 * GeneratePropByType enters a new node in mPropList and, for three bomb kinds, also in mBombList,
 * from which the end phase draws its bombs; RecycleProp removes it from both and returns it.
 * PoolOf serves both directions, so a prop's propType has to match the kind it was generated as.
 * The searches at the end read mPropList and skip dying props.
 */
#include "level/prop_ctrl.h"

#include <algorithm>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/effect_ctrl.h"
#include "app/node_record_ctrl.h"
#include "engine/physics/physics_components.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "level/area_query.h"
#include "level/prop_item.h"
#include "utils/pool_particles_ctrl.h"

PropCtrl& PropCtrl::I() {
    static PropCtrl instance;
    return instance;
}

const char* PropCtrl::PoolOf(E_PropType propType) {
    switch (propType) {
        case E_PropType::Bomb_line:
            return E_EasyPollType::PropItemBombLine;
        case E_PropType::Bomb_cross:
            return E_EasyPollType::PropItemBombCross;
        case E_PropType::Bomb_list:
            return E_EasyPollType::PropItemBombList;
        case E_PropType::Box:
            return E_EasyPollType::PropItemBox;
        case E_PropType::Magic:
            return E_EasyPollType::PropItemMagic;
        case E_PropType::RainbowBean:
            return E_EasyPollType::PropItemRainbowBean;
        default:
            return nullptr;
    }
}

bool PropCtrl::IsBombType(E_PropType propType) { return IsBombPropType(propType); }

namespace {
// Box, Magic and RainbowBean have pools but stay out of mBombList, so the end phase does not pick
// them as bombs.
bool InBombList(E_PropType type) {
    return type == E_PropType::Bomb_line || type == E_PropType::Bomb_cross || type == E_PropType::Bomb_list;
}

// A null node would match every entry whose node is gone, so callers pass a live one.
void Erase(std::vector<engine::Ref<engine::Node>>& list, const engine::Node* node) {
    std::erase_if(list, [node](const engine::Ref<engine::Node>& entry) { return entry.Get() == node; });
}

// Hands a sparkle back to its pool unless it has already gone back (and maybe been taken again).
void ReturnEffect(KluvUtils::PoolTicket& ticket) {
    engine::Node* node = ticket.Get();
    // The ticket is emptied whether or not a node goes back, so it cannot return the same sparkle
    // twice.
    ticket = {};
    if (node && EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(E_EasyPollType::Particle_SynthesisBomb, node);
}
}  // namespace

void PropCtrl::Init() {
    isEnableSynthesisBigBomb = true;
    propNum = 0;
    mBoxLeftNum = 2;
}

// Forgets the props without giving their nodes back to the pools; that is the work of RecycleAll,
// which needs mPropList still filled.
void PropCtrl::Reset() {
    propNum = 0;
    isEnableSynthesisBigBomb = false;
    mPropList.clear();
    mBombList.clear();
    propDropInfo.clear();
}

engine::Node* PropCtrl::GeneratePropByType(E_PropType propType) {
    App::AudioManager().Play("synthesisBomb", 1);
    const char* pool = PoolOf(propType);
    if (!pool || !EasyPoolMgr::I) return nullptr;
    engine::Node* node = EasyPoolMgr::I->GetTarget(pool);
    if (!node) return nullptr;
    // A pooled node can carry state from its last use, so it is set up again each time it is
    // taken.
    if (auto* prop = node->GetComponent<PropItem>()) prop->Init();
    ++propNum;
    mPropList.emplace_back(node);
    if (InBombList(propType)) mBombList.emplace_back(node);
    return node;
}

engine::Node* PropCtrl::GeneratePropByType(E_PropType propType, glm::vec3 pos) {
    engine::Node* node = GeneratePropByType(propType);
    if (!node) return nullptr;
    node->SetParent(NodeRecordCtrl::I().fruitContainer.Get());
    node->SetPosition(pos);
    // Bomb_list, Box and Magic are finished at this point; the other three kinds go on to get a
    // sparkle.
    if (propType != E_PropType::Bomb_line && propType != E_PropType::Bomb_cross &&
        propType != E_PropType::RainbowBean) {
        return node;
    }
    // The pool manager needs no check here, because without it the call above would have returned
    // null.
    engine::Node* fx = EasyPoolMgr::I->GetTarget(E_EasyPollType::Particle_SynthesisBomb);
    if (!fx) return node;
    fx->SetParent(node);
    fx->SetPosition(pos);
    fx->SetActive(true);
    if (auto* player = fx->GetComponent<KluvBehaviour::BhvParticlesCtrl>()) player->Reset();
    fx->SetLocalScale(glm::vec3(0.f));
    engine::tween::Scale(fx, 1.f, 0.2f).SetId(engine::TweenId(fx));
    auto* prop = node->GetComponent<PropItem>();
    if (prop) {
        // An earlier sparkle is handed back before its ticket is overwritten, as nothing else here
        // would return it along with the prop.
        ReturnEffect(prop->synthesisEffect);
        prop->synthesisEffect = KluvUtils::PoolTicket(fx);
    }
    // The sparkle goes back once it has played, or with its prop if that is recycled first.
    float life = EffectCtrl::CalculatePSTime(fx->GetComponent<engine::ParticleSystem>());
    if (auto* fxPool = EasyPoolMgr::I->FindPool(E_EasyPollType::Particle_SynthesisBomb)) {
        // The delay is never shorter than the 0.2 s scale tween above: a life of 0.05 s gives 0.2,
        // and 1.5 s stays 1.5.
        fxPool->Put(fx, std::max(life, 0.2f));
    }
    return node;
}

bool PropCtrl::IsOnBoard(const engine::Node* node) const {
    return node &&
           std::any_of(mPropList.begin(), mPropList.end(),
                       [node](const engine::Ref<engine::Node>& entry) { return entry.Get() == node; });
}

void PropCtrl::RecycleProp(PropItem* propItem) {
    if (!propItem) return;
    engine::Node* node = propItem->GetNode();
    const char* pool = PoolOf(propItem->propType);
    if (!pool) {
        propItem->SetIsDie(false);
        return;
    }
    // A prop that is not listed has already been recycled or was not generated here. Leaving now
    // keeps propNum from dropping twice and the node from entering its pool twice.
    if (!IsOnBoard(node)) return;
    Erase(mPropList, node);
    Erase(mBombList, node);
    --propNum;
    // The collider is made solid and gravity set to 1 before pooling, so the node's next use does
    // not start as a trigger or without weight.
    if (auto* collider = node->GetComponent<engine::Collider2D>()) collider->SetIsTrigger(false);
    if (auto* body = node->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(1);
    propItem->SetIsDie(false);
    ReturnEffect(propItem->synthesisEffect);
    if (EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(pool, node);
}

void PropCtrl::RecycleAll() {
    // Each pass removes at least the front entry, through RecycleProp or through the erase below,
    // so the loop ends.
    while (!mPropList.empty()) {
        engine::Node* node = mPropList.front().Get();
        PropItem* prop = node ? node->GetComponent<PropItem>() : nullptr;
        if (prop && PoolOf(prop->propType)) {
            RecycleProp(prop);
        } else {
            // A destroyed node, or a kind without a pool, has nothing to give back.
            if (prop) prop->SetIsDie(false);
            mPropList.erase(mPropList.begin());
            if (node) Erase(mBombList, node);
        }
    }
    // Destroyed nodes cannot be matched by pointer in the loop above, so their entries are swept
    // out here.
    std::erase_if(mBombList, [](const engine::Ref<engine::Node>& entry) { return !entry.Get(); });
}

void PropCtrl::CheckGeneratePropBox() {
    // A draw below 1 out of 100 gives a chance of about 1 percent per call.
    float draw = engine::Engine::Current().Random().Range(0.f, 100.f);
    if (draw < 1) GeneratePropBoxAtSpawn();
}

// Shared by the three area searches, which differ only in the test they pass in. The test receives
// the prop's position and its own radius. The result holds plain pointers, so it should be used
// before any of the nodes can be destroyed.
template <class Inside>
std::vector<engine::Node*> PropCtrl::Within(Inside inside) const {
    std::vector<engine::Node*> result;
    for (const auto& entry : mPropList) {
        engine::Node* node = entry.Get();
        PropItem* prop = node ? node->GetComponent<PropItem>() : nullptr;
        if (!prop || prop->isDie() || !IsBombType(prop->propType)) continue;
        if (inside(node->Position(), prop->radius)) result.push_back(node);
    }
    return result;
}

std::vector<engine::Node*> PropCtrl::GetAllBombItemWithinRectangle(glm::vec2 pos, glm::vec2 rect) const {
    return Within([&](glm::vec3 at, float r) { return AreaQuery::InBox(pos, rect, at, r); });
}

std::vector<engine::Node*> PropCtrl::GetAllBombItemWithinRectangle(const engine::Rect2& rect) const {
    return Within([&](glm::vec3 at, float r) { return AreaQuery::InRect(rect, at, r); });
}

std::vector<engine::Node*> PropCtrl::GetAllPropWithinCircle(glm::vec3 pos, float radius) const {
    return Within([&](glm::vec3 at, float r) { return AreaQuery::InCircle(pos, radius, at, r); });
}

// Unlike Within, this also reports props that are not bombs.
std::vector<glm::vec3> PropCtrl::GetPropPosList() const {
    std::vector<glm::vec3> result;
    for (const auto& entry : mPropList) {
        engine::Node* node = entry.Get();
        PropItem* prop = node ? node->GetComponent<PropItem>() : nullptr;
        if (prop && !prop->isDie()) result.push_back(node->Position());
    }
    return result;
}
