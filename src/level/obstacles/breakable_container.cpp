/*
 * Keeps the frozen fruit's kind in the picture itself: the frame name of the inner sprite is read
 * back as the type id whenever it is needed. The first showing may swap that picture to match an
 * order, and breaking reads it again to decide what falls into the pile. Whatever changes the
 * sprite therefore changes the drop as well.
 */
#include "level/obstacles/breakable_container.h"

#include <charconv>
#include <string>

#include "app/e_easy_poll_type.h"
#include "app/node_record_ctrl.h"
#include "home/weekly_quest_manager.h"
#include "level/fruit_item_ctrl.h"
#include "level/game_ctrl.h"
#include "level/obstacles/breakable_obstacle_item.h"
#include "ui_kit/switch/atlas_frame.h"

namespace {

/// The frame part of a full sprite name, without the suffix copies of a template carry.
std::string FrameOf(std::string name) {
    // For example "fruit/305(Clone)" loses its folder to become "305(Clone)" and then its suffix
    // to become "305"; repeated suffixes all go.
    if (const size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
    constexpr std::string_view kCopy = "(Clone)";
    for (size_t at; (at = name.find(kCopy)) != std::string::npos;) name.erase(at, kCopy.size());
    return name;
}

}  // namespace

void BreakableContainer::Describe(engine::TypeInfo<BreakableContainer>& type) {
    type.Base<BreakableObstacleBase>()
        .Field("unshelledType", &BreakableContainer::unshelledType)
        .Field("spriteRenderers", &BreakableContainer::spriteRenderers)
        .Field("spriteItem", &BreakableContainer::spriteItem)
        .Field("isAutoSynchronizingToTask", &BreakableContainer::isAutoSynchronizingToTask);
}

// No renderer, no sprite or a name that is not a whole number all give nullopt, which callers take
// as holding no fruit.
std::optional<int> BreakableContainer::HeldTypeId() const {
    const engine::SpriteRenderer* item = spriteItem.Get();
    if (!item || item->SpriteName().empty()) return std::nullopt;
    const std::string frame = FrameOf(item->SpriteName());
    int typeId = 0;
    const auto [end, error] = std::from_chars(frame.data(), frame.data() + frame.size(), typeId);
    // Parsing stops at the first character that is no digit, so "305a" would yield 305; requiring
    // the end of the name rejects it.
    if (error != std::errc() || end != frame.data() + frame.size()) return std::nullopt;
    return typeId;
}

void BreakableContainer::OnEnable() {
    // Only the first showing matches: the orders are known by the time the layout appears, and a
    // shell shown again later must keep the fruit it already has.
    if (matched_) return;
    // Set even when matching is switched off, so turning isAutoSynchronizingToTask on after the
    // first showing has no effect.
    matched_ = true;
    if (isAutoSynchronizingToTask) SynchronizeToTask();
}

void BreakableContainer::SynchronizeToTask() {
    const std::optional<int> held = HeldTypeId();
    if (!held) return;
    for (const S_TaskInfo& order : GameCtrl::I().taskInfo) {
        // The hundreds are the family: a held 302 matches an order for 305, since both give 3. The
        // first matching order wins, and with none the drawn fruit stays.
        if (order.typeId / 100 != *held / 100) continue;
        if (auto* frame = spriteItem.Get()->GetNode()->GetComponent<KluvBehaviour::BhvAtlasFrame>())
            frame->SetIndex(order.typeId);
        return;
    }
}

void BreakableContainer::RefreshSprite() {
    const std::string& picture = ObstaclePictureFor(*this);
    // No picture for the present state leaves the renderers as they are.
    if (picture.empty()) return;
    for (const auto& ref : spriteRenderers)
        if (engine::SpriteRenderer* renderer = ref.Get()) renderer->SetSprite(picture);
}

// The position is copied before the base break, so the drop's place does not depend on what that
// does to the node. A shell with no readable fruit still breaks and counts for the quest, but
// drops nothing.
void BreakableContainer::HandleBroken() {
    engine::Node* node = GetNode();
    const glm::vec3 at = node->Position();
    GameCtrl::I().PlayParticleByBhv(E_EasyPollType::Particle_IceBroken,
                                    NodeRecordCtrl::I().fruitContainer.Get(), at, 1.f);
    WeeklyQuestManager::I().AddQuestProgress(WeeklyQuestManager::kBreakIce, 1);
    BreakableObstacleBase::HandleBroken();
    if (const std::optional<int> held = HeldTypeId())
        FruitItemCtrl::I().GenerateFruitItem(std::to_string(*held), at);
}
