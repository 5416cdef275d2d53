/*
 * Launches pooled bursts of icons between two points and reports the pointer position as text.
 * FlyItem takes an emitter from the pool, sets its callbacks and emits; ReturnEmitter then runs as
 * a routine and puts the emitter back once the landing is reported or a deadline has passed. The
 * two share a heap flag, which the landing callback sets and the routine polls. The pool is made
 * on first need, and waking publishes the instance that I() returns.
 */
#include "rewards/os_rp_ctr.h"

#include "app/audio_manager.h"
#include "app/pool_factory.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/input_system.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/my_random.h"
#include "utils/pool_support.h"
#include "utils/string_tool.h"

using KluvEvents::GlobalEvent;
using KluvEvents::OSEvents;

namespace {
// Passed to Emit as the flight time and counted again in the return deadline, so a change here
// moves both together.
constexpr float kFlySeconds = 1;
}  // namespace

// Constructor and destructor are defined here because PoolFactory is only declared in the header,
// and unique_ptr needs the full type to delete it.
OSRpCtr::OSRpCtr() = default;
OSRpCtr::~OSRpCtr() = default;

OSRpCtr* OSRpCtr::I() { return instance_.Get(); }

void OSRpCtr::Describe(engine::TypeInfo<OSRpCtr>& type) {
    type.Field("trsRedBagRoot", &OSRpCtr::trsRedBagRoot)
        .Field("trsFRedBagRoot", &OSRpCtr::trsFRedBagRoot)
        .Field("trsOpenRBBtn", &OSRpCtr::trsOpenRBBtn)
        .Field("trsEffectRoot", &OSRpCtr::trsEffectRoot)
        .Field("canvasGame", &OSRpCtr::canvasGame)
        .Field("uiTop", &OSRpCtr::uiTop)
        .Field("isShowRp", &OSRpCtr::isShowRp)
        .Field("rpdoll", &OSRpCtr::rpdoll)
        .Field("frpdoll", &OSRpCtr::frpdoll)
        .Field("spRB", &OSRpCtr::spRB)
        .Method("SetActive", &OSRpCtr::SetActive)
        .Method("IsShowRp", &OSRpCtr::IsShowRp);
}

void OSRpCtr::Wake() { instance_ = this; }

void OSRpCtr::OnDestroy() {
    // A controller that woke later may already hold the slot; clearing it without this test would
    // drop the newer one.
    if (instance_ == this) instance_.Reset();
}

// The subscription lasts from enable to disable. The removal names the same event, object and
// method as this call, so keep the two in step.
void OSRpCtr::OnEnable() { GlobalEvent::AddListener(OSEvents::OnFreshIsShowRp, this, &OSRpCtr::IsShowRp); }
void OSRpCtr::OnDisable() {
    GlobalEvent::RemoveListener(OSEvents::OnFreshIsShowRp, this, &OSRpCtr::IsShowRp);
}

void OSRpCtr::Start() { Pools(); }

PoolFactory& OSRpCtr::Pools() {
    // Made at start, or by a flight asked for in the frame the scene was loaded.
    if (!poolFactory) {
        poolFactory = std::make_unique<PoolFactory>(GetNode(), kTemplateFolder);
        poolFactory->CreatePool(kFlyPool, 1);
    }
    return *poolFactory;
}

void OSRpCtr::FlyItem(glm::vec3 posBegin, glm::vec3 posEnd, engine::Node* parent, std::string_view sprite,
                      UIRBFlyItem::SpawnType spawnType, E_FlyItemTag flyTag) {
    engine::Node* node = Pools().GetObjectFromPool(kFlyPool, kFlyPoolCap);
    if (!node) return;
    auto* emitter = node->GetComponent<UIRBFlyItem>();
    if (!emitter) {
        // A node without the emitter component cannot fly, so it goes straight back instead of
        // staying checked out.
        poolFactory->PutNode(node, kFlyPool);
        return;
    }
    if (parent) node->SetParent(parent, false);
    // Set after the parent, since the position is local to it: the emitter sits on the parent's
    // origin.
    node->SetLocalPosition(glm::vec3(0.f));
    emitter->spawnType = spawnType;
    emitter->radiusMin = 20;
    emitter->radiusMax = 150;
    // Runs after FlyItem has returned, so the tag is captured by value. Tags other than RB and FRB
    // dispatch nothing.
    emitter->onActEnd = [flyTag](engine::Node*) {
        if (flyTag == E_FlyItemTag::FRB)
            GlobalEvent::Dispatcher(OSEvents::FRB_Refresh);
        else if (flyTag == E_FlyItemTag::RB)
            GlobalEvent::Dispatcher(OSEvents::OnFreshRealMoneyNum);
    };
    // Lives on the heap because both the emitter's callback and the return routine use it after
    // this call ends.
    auto landed = std::make_shared<bool>(false);
    emitter->onAllActEnd = [landed](engine::Node*) { *landed = true; };
    if (!sprite.empty()) {
        // The image is changed before Emit, on the object that the icons are cloned from. An empty
        // sprite name leaves it as it was.
        engine::Node* templ = emitter->cloneObject.Get();
        if (auto* image = templ ? templ->GetComponentInChildren<engine::UiImage>(true) : nullptr) {
            image->SetSprite(sprite);
            image->SetNativeSize();
        }
    }
    if (flyTag == E_FlyItemTag::RB) AudioManager::I().Play("CoinFly", 1, true);
    if (flyTag == E_FlyItemTag::FRB) AudioManager::I().Play("MoneyFly", 1, true);
    // The upper bound is excluded, so 5, 6 or 7 icons fly.
    const int count = KluvUtils::MyRandom::Range(5, 8);
    emitter->Emit(posBegin, posEnd, count, kFlySeconds, nullptr);
    // Every emission is over well within this: the icons leave emitTime apart, burst for at most
    // half a second, rest, fly and shrink.
    const float longest = emitter->emitTime * static_cast<float>(count) + 0.5f + emitter->moveDelayTime +
                          kFlySeconds + 0.6f + 1.f;
    // The take number read now identifies this use of the node. As an example of the deadline, 7
    // icons with an emitTime of 0.1 and a moveDelayTime of 0.2 give 0.7 + 0.5 + 0.2 + 1 + 0.6 + 1
    // = 4 seconds.
    StartRoutine(ReturnEmitter(node, KluvUtils::PoolTakeOf(node), landed, longest));
}

// A finished emitter goes back to its pool, so the pool's cap counts flights under way rather
// than every flight of the scene. An emitter whose icons were cut short goes back at the latest
// when its flight must have ended.
engine::Routine OSRpCtr::ReturnEmitter(engine::Ref<engine::Node> emitter, uint64_t take,
                                       std::shared_ptr<bool> landed, float longest) {
    engine::Scheduler& clock = engine::Scheduler::Current();
    const double deadline = clock.Time() + longest;
    while (!*landed && clock.Time() < deadline) {
        co_await engine::NextFrame();
        engine::Node* node = emitter.Get();
        // A different take number means the node has gone back and been handed out again;
        // returning it now would cut off the flight that owns it.
        if (!node || KluvUtils::PoolTakeOf(node) != take) co_return;
    }
    // The landing action runs inside the last icon's landing; the emitter leaves a frame later.
    co_await engine::NextFrame();
    // Looked up again because the node, or the pool, may have gone during the frame just waited.
    engine::Node* node = emitter.Get();
    if (!node || KluvUtils::PoolTakeOf(node) != take || !poolFactory) co_return;
    if (auto* fly = node->GetComponent<UIRBFlyItem>()) {
        // Cleared before the node is pooled, so a parked emitter keeps neither this flight's tag
        // nor its shared flag.
        fly->onActEnd = nullptr;
        fly->onAllActEnd = nullptr;
    }
    poolFactory->PutNode(node, kFlyPool);
}

std::string OSRpCtr::GetPosition(engine::Ref<engine::Node>) {
    const glm::vec2 pointer = engine::Input().PointerPosition();
    engine::Log::Info("鼠标的值{},{}", KluvUtils::StringTool::DefaultText(pointer.x),
                      KluvUtils::StringTool::DefaultText(pointer.y));
    // The screen height is the fallback; with a canvas it is the rect height times the node's
    // scale. A rect 1920 high at scale 0.5 gives 960, and a pointer y of 200 then becomes 760 from
    // the top.
    float h = engine::Canvas::ScreenSize().y;
    if (engine::Canvas* canvas = canvasGame.Get()) {
        engine::Node* node = canvas->GetNode();
        if (const engine::RectTransform* rect = node->Rect()) h = rect->Size().y * node->LocalScale().y;
    }
    const float y = h - pointer.y;
    lastC = KluvUtils::StringTool::DefaultText(pointer.x) + "," + KluvUtils::StringTool::DefaultText(y);
    engine::Log::Info("相对于屏幕的左上角的坐标 {}", lastC);
    return lastC;
}

void OSRpCtr::SetActive(bool active) {
    if (engine::Node* top = uiTop.Get()) top->SetActive(active);
}

void OSRpCtr::IsShowRp(bool show) {
    for (engine::Node* doll : {rpdoll.Get(), frpdoll.Get()})
        if (doll && !doll->ActiveSelf()) doll->SetActive(show);
}
