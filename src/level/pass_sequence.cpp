// The end phase of a level: bombs fly from the customers onto the pile, then go off one by one,
// the rest is collected with the physics frozen, and the level is won.
#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "engine/async/waits.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "level/fruit_item.h"
#include "level/prop_ctrl.h"
#include "level/prop_item.h"
#include "level/prop_play.h"
#include "level/theme.h"
#include "utils/events/global_event.h"
#include "utils/my_random.h"
#include "utils/pool_support.h"

// Launches a flight to each bomb point, 0.1 s apart, and lets each flight place its own bomb on
// arrival. isBombState is raised only at the end, because it is what lets CheckPassLv act; raised
// at the start, CheckPassLv could find an empty bomb list and go straight to collecting the fruit.
engine::Routine PropPlay::GenerateBombsAfterPassLv() {
    if (links.openPassBanner) links.openPassBanner();
    co_await engine::Seconds(2.7);
    std::vector<glm::vec3> customers =
        links.customerPositions ? links.customerPositions() : std::vector<glm::vec3>{};
    FruitList points = GetAllBombPointFruitItem(FruitItemCtrl::I());
    float minRunTime = points.empty() ? 0.02f : 999.f;
    auto& random = engine::Engine::Current().Random();
    engine::Ref<Theme> level = Theme::current;
    for (size_t i = 0; i < points.size(); ++i) {
        glm::vec3 start = customers.empty() ? glm::vec3(0.f) : KluvUtils::MyRandom::List(customers);
        E_PropType kind = random.Range(0.f, 1.f) < 0.5f ? E_PropType::Bomb_line : E_PropType::Bomb_list;
        engine::Node* target = points[i].Get();
        engine::Node* fx =
            EasyPoolMgr::I ? EasyPoolMgr::I->GetTarget(E_EasyPollType::Particle_FlyingRainbowItem) : nullptr;
        if (target && fx) {
            fx->SetParent(NodeRecordCtrl::I().themeRoot.Get());
            fx->SetPosition(start);
            glm::vec3 p2 = target->Position() + glm::vec3(0, 0.5f, 0);
            // The path's middle point is the midpoint moved by up to 2 units in x and y, so
            // flights between the same two places still differ.
            glm::vec3 p1((start.x + p2.x) / 2 + random.Range(-2.f, 2.f),
                         (start.y + p2.y) / 2 + random.Range(-2.f, 2.f), (start.z + p2.z) / 2);
            std::vector<glm::vec3> path{start, p1, p2};
            // A path with a total length of 10 takes 10 / 20 = 0.5 s.
            float duration = CalculateTotalLength(path) / 20;
            minRunTime = std::min(minRunTime, duration);
            fx->SetLocalScale(glm::vec3(0.f));
            KluvUtils::PoolTicket ticket(fx);
            engine::Sequence sequence = engine::tween::NewSequence();
            sequence.Append(engine::tween::Scale(fx, 1.3f, 0.3f).SetEase(engine::Ease::OutBack))
                .Join(
                    engine::tween::Move(fx, {start.x + random.Range(-1.f, 1.f), start.y + 2, start.z}, 0.3f))
                .Append(engine::tween::Path(fx, path, duration).SetEase(engine::Ease::InCubic))
                .Join(engine::tween::Scale(fx, 1.f, 0.3f).SetEase(engine::Ease::InBack))
                .AppendCallback([ticket, level, kind, p2] {
                    // A flight outlived by its level, or whose node went back, places nothing.
                    engine::Node* node = ticket.Get();
                    if (!node || !level.Get() || Theme::current.Get() != level.Get()) return;
                    App::AudioManager().Play("overLight", 1);
                    if (EasyPoolMgr::I)
                        EasyPoolMgr::I->PutTarget(E_EasyPollType::Particle_FlyingRainbowItem, node);
                    PropCtrl::I().GeneratePropByType(kind, p2);
                });
            sequence.SetId(engine::TweenId(fx));
        }
        // The sounds cycle from pick0 to pick3, so the fifth flight starts again at pick0.
        App::AudioManager().Play("pick" + std::to_string(i % 4), 1);
        co_await engine::Seconds(0.1);
    }
    co_await engine::Seconds(0.4);
    if (minRunTime > 0) co_await engine::Seconds(minRunTime);
    isBombState = true;
}

// Does one step of the end phase per call: set off one bomb, collect what is left, or declare the
// win. Collecting leaves isBombState set, so the win is decided on a later call, once the
// container has emptied.
void PropPlay::CheckPassLv(float deltaTime) {
    if (!isBombState) return;
    PropCtrl& props = PropCtrl::I();
    // Entries whose nodes are gone are dropped first, so n counts real bombs and the one picked
    // below has a node.
    std::erase_if(props.mBombList, [](const engine::Ref<engine::Node>& entry) { return !entry.Get(); });
    size_t n = props.mBombList.size();
    if (n > 0) {
        if (mBombInterval > 0) {
            // The call that uses up the interval still returns. With 0.03 s to wait and 0.016 s
            // per call, two calls count down and the third sets off the next bomb.
            mBombInterval -= deltaTime;
            return;
        }
        int pick = engine::Engine::Current().Random().Range(0, int(n));
        App::AudioManager().Play("bombLine", 1, true);
        engine::Node* node = props.mBombList[size_t(pick)].Get();
        if (auto* prop = node->GetComponent<PropItem>()) {
            // Marked as dying before it is triggered, because PropCtrl's area searches skip dying
            // props and so will not return this bomb during its own blast.
            prop->SetIsDie(true);
            prop->TriggerBegin(nullptr);
        }
        mBombInterval = 0.03f;
        return;
    }
    engine::Node* container = NodeRecordCtrl::I().fruitContainer.Get();
    // Every child counts here, props as well as fruit, since GeneratePropByType places props under
    // this container.
    if (!container || container->ChildCount() == 0) {
        // The state is cleared before the event goes out, so listeners find the phase finished and
        // the win is sent once.
        isBombState = false;
        mBombInterval = 0;
        KluvEvents::GlobalEvent::Dispatcher("OnGameWin");
        return;
    }
    engine::Physics2D().SetSimulationMode(engine::SimulationMode::Manual);
    FruitList rest;
    // The fruit are gathered into a list before they are handed on, so the child indices stay
    // valid throughout the loop.
    for (size_t i = 0; i < container->ChildCount(); ++i) {
        engine::Node* child = container->GetChild(i);
        if (child->ActiveInHierarchy() && child->GetComponent<FruitItem>()) rest.emplace_back(child);
    }
    PutGroupInOrder(Theme::current.Get(), rest, 2);
    if (links.killAllBarriers) links.killAllBarriers();
    props.RecycleAll();
}
