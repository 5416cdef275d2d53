/*
 * Answers questions about props by kind and carries out a use from a button. UseProp is the one
 * path with several steps: it checks that the act's pool exists, asks WouldGoOff, hands the click
 * to PropPlay, and only then spends, plays the sound and reports progress. The rest are lookups by
 * kind, which give null, empty or 0 for kinds they do not cover, and access to the infinite-prop
 * flag kept in PropCtrl.
 */
#include "level/props/prop_services.h"

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/data_manager.h"
#include "app/e_audio_type.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "engine/platform/log.h"
#include "home/task_manager.h"
#include "home/weekly_quest_manager.h"
#include "level/prop_ctrl.h"
#include "level/prop_item.h"
#include "level/prop_play.h"
#include "utils/i18n/i18n.h"

namespace {
// A link that was never set counts as false; calling an empty std::function would throw.
bool Linked(const std::function<bool()>& flag) { return flag && flag(); }
}  // namespace

// Both range tests rest on the numeric values of E_PropType: 3 to 6 are basic, 10 to 14 are big,
// and 7 to 9 are neither. Renumbering the enum would change spending, prices and blocking.
bool PropServices::IsBasicProp(E_PropType type) { return int(type) >= 3 && int(type) <= 6; }
bool PropServices::IsBigProp(E_PropType type) { return int(type) >= 10 && int(type) <= 14; }

const char* PropServices::ActPoolOf(E_PropType type) {
    switch (type) {
        case E_PropType::Bomb_Circle:
            return E_EasyPollType::PropItemBombCircle;
        case E_PropType::Rainbow:
            return E_EasyPollType::Particle_Trail;
        case E_PropType::Knife:
            return E_EasyPollType::PropKnifeActItem;
        default:
            return nullptr;
    }
}

const char* PropServices::UseSoundOf(E_PropType type) {
    switch (type) {
        case E_PropType::Position:
            return E_AudioType::PropPosition;
        case E_PropType::Bomb_Circle:
            return E_AudioType::PropBombCircle;
        case E_PropType::Rainbow:
            return E_AudioType::PropRainbow;
        case E_PropType::Knife:
            return E_AudioType::PropKnife;
        default:
            return nullptr;
    }
}

bool PropServices::WouldGoOff(engine::Node* trsTarget) {
    PropItem* prop = trsTarget ? trsTarget->GetComponent<PropItem>() : nullptr;
    if (!prop || prop->isLocked) return false;
    // The dead mark refuses a use only for kinds that PoolOf has a pool for; for the others it is
    // not looked at.
    if (PropCtrl::PoolOf(prop->propType) && prop->isDie()) return false;
    const PropPlayLinks& links = PropPlay::links;
    if (Linked(links.isBlockUseHandle)) return false;
    // Big props and all other props have separate block flags, so one group can be held back while
    // the other still works. The handle block above stops both.
    return IsBigProp(prop->propType) ? !Linked(links.isBlockClickUIItem) : !Linked(links.isBlockClickProp);
}

void PropServices::UseProp(engine::Component* caller, E_PropType e_PropType, engine::Node* trsTarget) {
    // Kinds without an act pool, the big props among them, skip this check and go straight to
    // WouldGoOff.
    if (const char* pool = ActPoolOf(e_PropType)) {
        // Without its pool the act could not run, and the prop would stay dead on its button.
        if (!EasyPoolMgr::I || !EasyPoolMgr::I->FindPool(pool)) {
            engine::Problems::Report(std::string("the prop pool \"") + pool + "\" is missing");
            return;
        }
    }
    // Must be asked before the click is handled. HandleClick_propItem hands back no result here,
    // so the spending, sound and progress below all rest on this answer.
    if (!WouldGoOff(trsTarget)) return;
    PropPlay::HandleClick_propItem(caller, trsTarget);
    // Big props spend their count as they go off; the basic ones are spent here.
    if (IsBasicProp(e_PropType)) App::DataManager().PropDirty(e_PropType, -1, true);
    // A kind without a sound here still counts for the quest and the task below.
    if (const char* sound = UseSoundOf(e_PropType)) App::AudioManager().Play(sound, 1);
    WeeklyQuestManager::I().AddQuestProgress(WeeklyQuestManager::kUseProp, 1);
    TaskManager::I().ReportPropUsed();
}

std::string PropServices::GetSpriteByType(std::string_view atlas, E_PropType type) {
    const char* frame = nullptr;
    switch (type) {
        case E_PropType::Position:
            frame = "position";
            break;
        case E_PropType::Bomb_Circle:
            frame = "bomb";
            break;
        case E_PropType::Rainbow:
            frame = "rainbow";
            break;
        case E_PropType::Knife:
            frame = "knife";
            break;
        case E_PropType::GoldenShovel:
            frame = "item_1";
            break;
        case E_PropType::BigHammer:
            frame = "item_2";
            break;
        case E_PropType::Blender:
            frame = "item_3";
            break;
        case E_PropType::CookPot:
            frame = "item_4";
            break;
        case E_PropType::CandyJar:
            frame = "item_5";
            break;
        default:
            return {};
    }
    // The atlas "props" and Bomb_Circle give "props/bomb".
    return std::string(atlas) + "/" + frame;
}

// The price rises by 200 with each kind: 10 costs 800, 11 costs 1000 and 14 costs 1600. The range
// test keeps lower values out, where the formula would reach zero and below.
int PropServices::GetPropPriceByType(E_PropType type) { return IsBigProp(type) ? 200 * int(type) - 1200 : 0; }

std::string_view PropServices::TipKeyOf(E_PropType type) {
    switch (type) {
        case E_PropType::GoldenShovel:
            return "prop_tip_golden_shovel";
        case E_PropType::BigHammer:
            return "prop_tip_big_hammer";
        case E_PropType::Blender:
            return "prop_tip_blender";
        case E_PropType::CookPot:
            return "prop_tip_cook_pot";
        case E_PropType::CandyJar:
            return "prop_tip_candy_jar";
        default:
            return {};
    }
}

std::string PropServices::GetPropTipByType(E_PropType type) {
    const std::string_view key = TipKeyOf(type);
    // A kind without a key returns early, so the translation table is never asked for an empty
    // key.
    return key.empty() ? std::string() : KluvUtils::I18n::I18N::I().GetValue(key);
}

// Flips the switch rather than setting it, so a second call undoes the first.
void PropServices::SetInfiniteProp() { PropCtrl::I().IsInfiniteProp = !PropCtrl::I().IsInfiniteProp; }
bool PropServices::InfiniteProp() { return PropCtrl::I().IsInfiniteProp; }

void PropServices::InstallInfiniteSource() {
    // The lambda reads the flag at each call, so later flips are seen without installing it again.
    DataManager::SetInfinitePropSource([] { return PropCtrl::I().IsInfiniteProp; });
}
