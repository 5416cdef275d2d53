/*
 * Plain records that travel as JSON: the outer one holds a list, and each entry carries one amount
 * with its conditions. Both describe their fields by name through wire::Fields, and nothing here
 * compares the player's counts with the required ones; that is left to the user of the data.
 */
#pragma once
// The withdraw conditions a stage of the simulated balance shows: the amount and how many may be
// taken a day, and the level, login days and ads the player has against what is asked.
#include <cstdint>
#include <vector>

#include "backend/records/wire_json.h"

namespace KluvNative::Ads {

struct WithDrawJsonMissionFalseData {
    static constexpr const char* kTypeName = "WithDrawJsonMissionFalseData";

    int amount = 0;
    int number = 0;
    // The one count that does not start at 0: a default-built entry allows one withdrawal a day.
    int dailyWithdrawalTimes = 1;
    int alreadyLevel = 0;
    int needLevel = 0;
    int alreadyLoginDays = 0;
    int needLoginDays = 0;
    int adWatchedCount = 0;

    // Declaring the constructor below suppresses the implicit default one, so this line keeps
    // entries buildable without arguments.
    WithDrawJsonMissionFalseData() = default;
    // All eight arguments are int, so a swapped pair compiles silently; keep to the field order.
    // For example (100, 2, 1, 5, 10, 3, 7, 4) means level 5 of 10 and 3 of 7 login days.
    WithDrawJsonMissionFalseData(int amount, int number, int dailyWithdrawalTimes, int alreadyLevel,
                                 int needLevel, int alreadyLoginDays, int needLoginDays, int adWatchedCount)
        : amount(amount),
          number(number),
          dailyWithdrawalTimes(dailyWithdrawalTimes),
          alreadyLevel(alreadyLevel),
          needLevel(needLevel),
          alreadyLoginDays(alreadyLoginDays),
          needLoginDays(needLoginDays),
          adWatchedCount(adWatchedCount) {}

    static void Describe(engine::TypeInfo<WithDrawJsonMissionFalseData>& type) {
        using R = WithDrawJsonMissionFalseData;
        // These strings are the JSON keys; changing one changes the data format, while renaming a
        // member alone does not.
        wire::Fields(type)
            .Field("amount", &R::amount)
            .Field("number", &R::number)
            .Field("dailyWithdrawalTimes", &R::dailyWithdrawalTimes)
            .Field("alreadyLevel", &R::alreadyLevel)
            .Field("needLevel", &R::needLevel)
            .Field("alreadyLoginDays", &R::alreadyLoginDays)
            .Field("needLoginDays", &R::needLoginDays)
            .Field("adWatchedCount", &R::adWatchedCount);
    }
};

struct WithDrawMissionFalseData {
    static constexpr const char* kTypeName = "WithDrawMissionFalseData";

    // Empty by default, which stands for no amounts at all.
    std::vector<WithDrawJsonMissionFalseData> amountList;

    static void Describe(engine::TypeInfo<WithDrawMissionFalseData>& type) {
        wire::Fields(type).Field("amountList", &WithDrawMissionFalseData::amountList);
    }
};

}  // namespace KluvNative::Ads
