#include "level/props/rainbow_bean.h"

#include <algorithm>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/game_data.h"
#include "app/node_record_ctrl.h"
#include "engine/platform/log.h"
#include "level/fruit_item_ctrl.h"
#include "level/game_ctrl.h"
#include "level/prop_ctrl.h"
#include "utils/my_random.h"

void RainbowBean::Describe(engine::TypeInfo<RainbowBean>& type) {
    type.Base<PropItem>().Field("explodeRadius", &RainbowBean::explodeRadius);
}

void RainbowBean::TriggerBegin(std::function<void()> /*callBack*/) {
    // A rainbow flight sets a bean off without the use path, which marks props dead first: without
    // the mark the bean would find itself among the bombs around it and aim a flight at itself.
    SetIsDie(true);
    PropItem::TriggerBegin(nullptr);
    App::GameData().ScoreDirty(kScoreGroup);
}

void RainbowBean::TriggerBegin_Effects() {
    const glm::vec3 centre = GetNode()->Position();
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    GameCtrl::I().PlayParticleByBhv(E_EasyPollType::Particle_ItemBoxBroken, nodes.fruitContainer.Get(),
                                    centre, 1.f);
    App::AudioManager().Play("light_explode", 0.7f, 0.3f);
    TriggerIn(centre, 0.5f);
}

void RainbowBean::TriggerIn(glm::vec3 posCenter, float /*deltaTime*/) {
    engine::Node* self = GetNode();
    engine::Log::Info("触发彩虹豆:{}", self->InstanceId());
    const glm::vec3 at = self->Position();

    // A bomb already on another flight's way is locked and would be wasted on; so would this bean.
    std::vector<engine::Node*> bombs = PropCtrl::I().GetAllPropWithinCircle(at, explodeRadius);
    std::erase_if(bombs, [self](engine::Node* node) {
        PropItem* prop = node->GetComponent<PropItem>();
        return node == self || !prop || prop->isLocked;
    });
    int flights = kFlights;
    if (!bombs.empty()) {
        GameCtrl::I().CreateRainbowActiveItem(KluvUtils::MyRandom::List(bombs), posCenter, nullptr);
        --flights;
    }
    // Each flight locks its fruit at once, so a second bean going off right after picks others.
    const FruitList fruit = FruitItemCtrl::I().GetAllFruitWithinCircle(at, explodeRadius);
    for (const auto& ref : KluvUtils::MyRandom::ListMult(fruit, flights))
        if (engine::Node* node = ref.Get()) GameCtrl::I().CreateRainbowKillFruit(node, posCenter, nullptr);
    TriggerEnd();
}

void RainbowBean::TriggerEnd() {
    isLocked = false;
    PropItem::TriggerEnd();
}
