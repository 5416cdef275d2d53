#pragma once
// Serves particle effects from pools made on demand from the templates under "sfx", and takes a
// finished effect back when it reports its end over the event bus.
#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/pool_factory.h"
#include "engine/scene/component.h"
#include "utils/pool_particles_ctrl.h"

class EffectManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "EffectManager";
    static constexpr const char* kTemplateFolder = "sfx";

    static EffectManager* Instance;
    /// Kept for data that names it; the factory holds the pools.
    std::map<std::string, engine::Ref<KluvBehaviour::BhvEasyPool>, std::less<>> pools;
    std::unique_ptr<PoolFactory> poolFactory;

    static void Describe(engine::TypeInfo<EffectManager>& type);

    /// Gives the controller's node back to the pool of that name.
    void PutParticles(KluvBehaviour::BhvParticlesCtrl* ctrl, std::string name);
    /// An effect of that pool with its controller; `usePool` switches its automatic return.
    KluvBehaviour::BhvParticlesCtrl* GetParticles(std::string_view name, bool usePool = true,
                                                  int cacheMax = 0);
    /// A node of that pool, without a controller.
    engine::Node* GetNode(std::string_view name, bool usePool = true, int cacheMax = 0);
    using engine::Component::GetNode;
    /// An effect placed under `root` at its origin (a child of that name is reused). A zero scale
    /// means 1 on every axis.
    KluvBehaviour::BhvParticlesCtrl* AddParticlesAt(engine::Node* root, std::string_view name,
                                                    const glm::vec3& scale = glm::vec3(0.f));
    KluvBehaviour::BhvParticlesCtrl* GetParticlesAt(engine::Node* root, std::string_view name);
    void RemoveParticlesAt(engine::Node* root, std::string_view name);
    void RemoveAllParticlesAt(engine::Node* root);
    void PutNode(engine::Node* node, std::string_view name);

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The node of the root's direct child of that name, or null.
    static engine::Node* ChildNamed(engine::Node* root, std::string_view name);
    bool listening_ = false;
};
