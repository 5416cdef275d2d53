/*
 * Keeps the running score with its stage and progress, and moves the saved record on when a level
 * is finished. ScoreDirty updates score, progress and stage before it sends the event, so
 * listeners read current values. NextLv rates the stars from the score, so Init, which clears it,
 * must not run before it.
 */
#include "app/game_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/data_manager.h"
#include "app/e_prop_type.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

void GameData::Init() {
    mScore = 0;
    stageIndex = -1;
    scorePg = 0;
}

void GameData::SetLv(int lv) {
    const int cycle = mMaxLv > 0 ? mMaxLv : 200;
    // The second modulo brings negative levels into range: with a cycle of 200, 200 becomes 0 and
    // -1 becomes 199.
    mLv = ((lv % cycle) + cycle) % cycle;
}

int GameData::ScoreGain(int counts) const {
    int64_t gain = 0;
    const int last = static_cast<int>(scoreGainArr.size()) - 1;
    const int head = std::min(counts, last);
    for (int i = 0; i < head; ++i) gain += scoreGainArr[static_cast<size_t>(i)];
    // Counts past the table earn its last entry each: with {10, 20, 30} and 5 counts, 10 + 20 + 3
    // * 30 = 120. The table must not be empty.
    if (counts > last) gain += int64_t{scoreGainArr.back()} * (counts - last);
    return static_cast<int>(std::min<int64_t>(gain, std::numeric_limits<int>::max()));
}

void GameData::ScoreDirty(int counts) {
    const int64_t total = int64_t{mScore} + ScoreGain(counts);
    mScore = static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
    const float top = static_cast<float>(scoreStage.back());
    scorePg = std::clamp(static_cast<float>(mScore) / top, 0.f, 1.f);
    int stage = -1;
    for (int threshold : scoreStage)
        if (mScore >= threshold) ++stage;
    if (stage == stageIndex) {
        // -1 tells listeners that the stage stayed the same.
        KluvEvents::GlobalEvent::Dispatcher(KluvEvents::GlobalEvents::Data_Score_Dirty, -1);
    } else {
        stageIndex = stage;
        KluvEvents::GlobalEvent::Dispatcher(KluvEvents::GlobalEvents::Data_Score_Dirty, stage);
    }
}

// With thresholds {0, 100, 300}, 99 gives 1 star, 100 gives 2 and 300 gives 3.
int GameData::GetStarNum(int score) const {
    if (score >= scoreStage[2]) return 3;
    if (score < scoreStage[1]) return 1;
    return 2;
}

void GameData::NextLv() {
    DataManager& data = DataManager::Instance();
    const int finished = mLv;
    SetLv(finished + 1);
    // The finished level counted in the cycle the record has reached: the level reached or one
    // beyond it raises the record, a replay of an earlier one leaves it.
    const int reached = data.mData.lv;
    const int cycle = mMaxLv > 0 ? mMaxLv : 200;
    // With a cycle of 200 and a record of 405, the cycle starts at 400: finishing level 5 raises
    // the record to 406, while level 3 counts as 403 and leaves it.
    const int64_t cycleStart = int64_t{reached} - ((reached % cycle) + cycle) % cycle;
    const int64_t played = cycleStart + finished;
    if (played >= reached && played < std::numeric_limits<int>::max()) {
        data.mData.lv = static_cast<int>(played + 1);
        data.SetDirty();
    }
    data.LvStarLevelDirty(finished, GetStarNum(mScore));
    if (data.mData.dailyPlayCount < std::numeric_limits<int>::max()) ++data.mData.dailyPlayCount;
    data.SetDirty();
}

void GameData::ResetPropData() {
    DataManager& data = DataManager::Instance();
    for (E_PropType type :
         {E_PropType::Rainbow, E_PropType::Position, E_PropType::Knife, E_PropType::Bomb_Circle})
        if (data.GetPropNumByType(type) <= 0) data.PropDirty(type, 1, true);
}
