// The prop box's and the magic bottle's side of the prop registry: a box dropped into the pile,
// a basic prop flown from a box to its button, and the bottle drop table, which no level uses.
#include <string>

#include "app/app.h"
#include "app/data_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/pointer_event.h"
#include "level/drop_rate_list.h"
#include "level/fruit_item_ctrl.h"
#include "level/prop_ctrl.h"
#include "level/prop_play.h"
#include "level/props/prop_magic_item.h"
#include "level/props/prop_services.h"
#include "level/theme.h"
#include "ui_kit/fly/fly_item.h"
#include "utils/pool_support.h"

namespace {

engine::RandomSource& Random() { return engine::Engine::Current().Random(); }

/// The spawn area's point, jittered as the refill jitters its fruit.
glm::vec3 SpawnPoint() {
    engine::Node* spawn = NodeRecordCtrl::I().fruitMask.Get();
    const glm::vec3 at = spawn ? spawn->Position() : glm::vec3(0.f);
    const float dx = Random().Range(-1.f, 1.f);
    const float dy = Random().Range(-1.f, 1.f);
    return at + glm::vec3(dx, dy, 0.f);
}

void ReturnTrailSparkle(engine::Node* copy) {
    if (!copy || !EasyPoolMgr::I) return;
    for (engine::Node* child : copy->Children()) {
        if (!child->GetComponent<engine::ParticleSystem>()) continue;
        EasyPoolMgr::I->PutTarget(E_EasyPollType::Particle_FlyItem, child);
        return;
    }
}

/// The prop the box gave arrives: one more on the button, used at once. The use is the box's
/// gift, so it spends nothing; while the level refuses props it simply stays on the button.
void Arrive(E_PropType type, engine::Node* button) {
    App::DataManager().PropDirty(type, 1, true);
    if (!button) return;
    if (const char* pool = PropServices::ActPoolOf(type);
        pool && (!EasyPoolMgr::I || !EasyPoolMgr::I->FindPool(pool))) {
        engine::Problems::Report(std::string("the prop pool \"") + pool + "\" is missing");
        return;
    }
    PropPlay::HandleClick_propItem(Theme::current.Get(), button);
}

}  // namespace

bool PropCtrl::CanGeneratePropBox() const {
    return mBoxLeftNum > 0 && EasyPoolMgr::I && EasyPoolMgr::I->FindPool(E_EasyPollType::PropItemBox);
}

engine::Node* PropCtrl::GeneratePropBoxAtSpawn() {
    if (!CanGeneratePropBox()) return nullptr;
    engine::Node* box = GeneratePropByType(E_PropType::Box, SpawnPoint());
    if (box) --mBoxLeftNum;
    return box;
}

void PropCtrl::GeneratePropByBox(E_PropType type, glm::vec3 posBegin, std::string_view spriteAtlasProp) {
    engine::Node* button = NodeRecordCtrl::I().GetPropButton(type);
    EasyPoolMgr* pools = EasyPoolMgr::I;
    engine::Node* node = pools ? pools->GetTarget(E_EasyPollType::FlyItem) : nullptr;
    auto* emitter = node ? node->GetComponent<KluvUI::FlyItem>() : nullptr;
    if (!emitter || !button) {
        // Nothing to fly with, or nowhere to fly to: the prop still arrives.
        if (node) pools->PutTarget(E_EasyPollType::FlyItem, node);
        if (!emitter) engine::Problems::Report("the pool \"FlyItem\" is missing");
        Arrive(type, button);
        return;
    }
    node->SetParent(NodeRecordCtrl::I().themeRoot.Get(), false);
    node->SetLocalPosition(glm::vec3(0.f));
    node->SetActive(true);

    // The button lives on the canvas; its place on the screen, seen by the board's camera.
    glm::vec3 end = button->Position();
    if (engine::SceneCamera* camera = NodeRecordCtrl::I().mainCam.Get())
        end = camera->ScreenToWorld(engine::ScreenCenter(button), 0.f);

    emitter->spawnType = KluvUI::FlySpawn::Liner;
    emitter->radiusMin = 0;
    emitter->radiusMax = 10;
    const KluvUtils::PoolTicket emitterTicket(node);
    const engine::Ref<engine::Node> target(button);
    emitter->onActEnd = [type, target, emitterTicket](engine::Node* copy) {
        ReturnTrailSparkle(copy);
        Arrive(type, target.Get());
        // The emitter's only copy has landed: it goes back once the copy is stored again.
        if (engine::Node* used = emitterTicket.Get())
            if (auto* fly = used->GetComponent<KluvUI::FlyItem>())
                fly->StartRoutine([](KluvUtils::PoolTicket ticket) -> engine::Routine {
                    co_await engine::NextFrame();
                    if (engine::Node* done = ticket.Get(); done && EasyPoolMgr::I)
                        EasyPoolMgr::I->PutTarget(E_EasyPollType::FlyItem, done);
                }(emitterTicket));
    };
    // The template and every copy already made from it show the prop.
    const std::string sprite = PropServices::GetSpriteByType(spriteAtlasProp, type);
    auto paint = [sprite](engine::Node* copy) {
        if (auto* picture = copy ? copy->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr)
            picture->SetSprite(sprite);
    };
    engine::Node* templ = emitter->cloneObject.Get();
    if (!templ && node->ChildCount() > 0) templ = node->GetChild(0);
    paint(templ);
    emitter->Emit(posBegin, end, 1, 1.f, [this, paint](engine::Node* copy, int index, int count) {
        paint(copy);
        BindParticle(copy, index, count);
    });
}

void PropCtrl::BindParticle(engine::Node* copy, int /*index*/, int /*count*/) {
    engine::Node* sparkle =
        EasyPoolMgr::I ? EasyPoolMgr::I->GetTarget(E_EasyPollType::Particle_FlyItem) : nullptr;
    if (!sparkle || !copy) return;
    sparkle->SetParent(copy, false);
    sparkle->SetLocalPosition(glm::vec3(0.f));
    sparkle->SetActive(true);
    if (auto* system = sparkle->GetComponent<engine::ParticleSystem>()) system->Play();
}

bool PropCtrl::GeneratePropDropData(std::string_view text) {
    if (text.empty()) return true;
    std::string why;
    const auto rates = ParseDropRateList(text, why);
    if (!rates) {
        engine::Problems::Report("bottle drop table \"" + std::string(text) + "\": " + why);
        return false;
    }
    for (const auto& [typeId, percent] : *rates) propDropInfo[typeId / 100] = percent;
    return true;
}

void PropCtrl::CheckGeneratePropDropItem() {
    for (const auto& [family, percent] : propDropInfo) {
        if (Random().Range(0, 100) >= percent) continue;
        // The table keeps families; the bottle needs a fruit. It takes the level's own fruit of
        // that family, and a family the level does not spawn gets no bottle.
        const int typeId = FruitItemCtrl::I().GetFruitInfoByType(family).typeId();
        if (typeId < 100) continue;
        engine::Node* node = GeneratePropByType(E_PropType::Magic, SpawnPoint());
        if (auto* bottle = node ? node->GetComponent<PropMagicItem>() : nullptr)
            bottle->RefreshSprite(typeId);
    }
}
