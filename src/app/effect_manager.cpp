/*
 * Serves effect nodes from a PoolFactory that Wake builds; before that, requests give null and
 * returns do nothing. Nodes come back through direct PutNode calls or through the particle event,
 * which is heard only while the component is enabled. GetNode strips the clone suffix from the
 * node's name, which lets ChildNamed find a placed effect again and lets RemoveAllParticlesAt use
 * the node's name as the pool name.
 */
#include "app/effect_manager.h"

#include "utils/events/global_event.h"
#include "utils/pool_support.h"

using KluvBehaviour::BhvParticlesCtrl;
using KluvEvents::GlobalEvent;

EffectManager* EffectManager::Instance = nullptr;

void EffectManager::Describe(engine::TypeInfo<EffectManager>&) {}

void EffectManager::Wake() {
    Instance = this;
    poolFactory = std::make_unique<PoolFactory>(engine::Component::GetNode(), kTemplateFolder);
}

void EffectManager::OnDestroy() {
    // Another instance may have woken since and taken the pointer; it is then left in place.
    if (Instance == this) Instance = nullptr;
}

void EffectManager::OnEnable() {
    // The flag pairs each registration with one removal, so a repeated call cannot register the
    // listener twice.
    if (listening_) return;
    GlobalEvent::AddListener(BhvParticlesCtrl::PutParticlesEvent, this, &EffectManager::PutParticles);
    listening_ = true;
}

void EffectManager::OnDisable() {
    if (!listening_) return;
    GlobalEvent::RemoveListener(BhvParticlesCtrl::PutParticlesEvent, this, &EffectManager::PutParticles);
    listening_ = false;
}

void EffectManager::PutParticles(BhvParticlesCtrl* ctrl, std::string name) {
    if (!ctrl || !poolFactory) return;
    poolFactory->PutNode(ctrl->GetNode(), name);
}

engine::Node* EffectManager::GetNode(std::string_view name, bool /*usePool*/, int cacheMax) {
    if (!poolFactory) return nullptr;
    engine::Node* node = poolFactory->GetObjectFromPool(name, cacheMax);
    if (node) node->SetName(KluvUtils::WithoutCloneSuffix(node->Name()));
    return node;
}

BhvParticlesCtrl* EffectManager::GetParticles(std::string_view name, bool usePool, int cacheMax) {
    engine::Node* node = GetNode(name, usePool, cacheMax);
    if (!node) return nullptr;
    BhvParticlesCtrl* ctrl = node->GetComponent<BhvParticlesCtrl>();
    if (!ctrl) {
        ctrl = node->AddComponent<BhvParticlesCtrl>();
        ctrl->fromEffectManager = true;
    }
    // Set on every request, because a reused node may still carry the setting of its previous use.
    ctrl->SetAutoRecycle(usePool);
    return ctrl;
}

engine::Node* EffectManager::ChildNamed(engine::Node* root, std::string_view name) {
    if (!root) return nullptr;
    for (engine::Node* child : root->Children())
        if (child->IsAlive() && child->Name() == name) return child;
    return nullptr;
}

BhvParticlesCtrl* EffectManager::AddParticlesAt(engine::Node* root, std::string_view name,
                                                const glm::vec3& scale) {
    if (!root) return nullptr;
    BhvParticlesCtrl* ctrl = nullptr;
    // A child of that name without a controller does not count as the effect; a node from the pool
    // is then added beside it.
    if (engine::Node* existing = ChildNamed(root, name)) ctrl = existing->GetComponent<BhvParticlesCtrl>();
    if (!ctrl) ctrl = GetParticles(name, true, 0);
    if (!ctrl) return nullptr;
    engine::Node* node = ctrl->GetNode();
    node->SetParent(root, false);
    // Compares the squared length, so a scale shorter than 0.00001 counts as zero and becomes 1 on
    // every axis, while (0.5, 0, 0) is kept as given.
    const bool zero = scale.x * scale.x + scale.y * scale.y + scale.z * scale.z < 1e-10f;
    node->SetLocalScale(zero ? glm::vec3(1.f) : scale);
    node->SetLocalPosition(glm::vec3(0.f));
    node->SetLocalEulerAngles(glm::vec3(0.f));
    return ctrl;
}

// An effect already in place is returned untouched, whereas AddParticlesAt would reset its scale,
// position and rotation.
BhvParticlesCtrl* EffectManager::GetParticlesAt(engine::Node* root, std::string_view name) {
    if (engine::Node* existing = ChildNamed(root, name))
        if (BhvParticlesCtrl* ctrl = existing->GetComponent<BhvParticlesCtrl>()) return ctrl;
    return AddParticlesAt(root, name, glm::vec3(0.f));
}

void EffectManager::RemoveParticlesAt(engine::Node* root, std::string_view name) {
    if (engine::Node* existing = ChildNamed(root, name)) PutNode(existing, name);
}

void EffectManager::RemoveAllParticlesAt(engine::Node* root) {
    if (!root) return;
    for (BhvParticlesCtrl* ctrl : root->GetComponentsInChildren<BhvParticlesCtrl>(false)) {
        engine::Node* node = ctrl->GetNode();
        PutNode(node, node->Name());
    }
}

void EffectManager::PutNode(engine::Node* node, std::string_view name) {
    if (poolFactory) poolFactory->PutNode(node, name);
}
