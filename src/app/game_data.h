#pragma once
// The running level: its score, score stage and progress, and the level within the 200-level cycle.
#include <array>

#include "utils/singleton.h"

class GameData : public KluvUtils::Singleton<GameData> {
public:
    int mScore = 0;
    /// Score of the first to seventh fruit of one group; every later fruit scores the last value.
    std::array<int, 7> scoreGainArr = {30, 40, 50, 70, 90, 110, 140};
    /// Scores of the three stars.
    std::array<int, 3> scoreStage = {4000, 8000, 12000};
    int stageIndex = 0;
    float scorePg = 0;
    int mLv = 0;
    int mMaxLv = 200;

    void Init();
    int score() const { return mScore; }
    int lv() const { return mLv; }
    /// Any whole number: stored as its place in the cycle (negative ones counted back from 200).
    void SetLv(int lv);

    /// The score of a group of `counts` fruit; 0 for none.
    int ScoreGain(int counts) const;
    /// Adds a collected group's score, then posts "Data_Score_Dirty" with the stage reached when it
    /// changed, else with -1.
    void ScoreDirty(int counts);
    int GetStarNum(int score) const;
    /// After a won level: the next index, the level reached and the stars of the finished index.
    void NextLv();
    /// The starter props: one of each basic prop the player has none of.
    void ResetPropData();
};
