#pragma once
// One customer order: a fruit type id and how many units of its juice are asked for and have
// arrived; and the text form of a level's orders ("101_12,305_8": type id and count per entry).
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/type_info.h"

struct S_TaskInfo {
    bool isComplete = false;
    /// Units still needed: `needNum` - `ownNum`.
    int leftNum = 0;
    int typeId = 0;
    int needNum = 0;
    /// Units delivered; never above `needNum`.
    int ownNum = 0;

    S_TaskInfo() = default;
    S_TaskInfo(int typeId_, int needNumber, int ownNumber)
        : leftNum(needNumber - ownNumber), typeId(typeId_), needNum(needNumber), ownNum(ownNumber) {}

    static void Describe(engine::TypeInfo<S_TaskInfo>& type) {
        type.Field("isComplete", &S_TaskInfo::isComplete)
            .Field("leftNum", &S_TaskInfo::leftNum)
            .Field("typeId", &S_TaskInfo::typeId)
            .Field("needNum", &S_TaskInfo::needNum)
            .Field("ownNum", &S_TaskInfo::ownNum);
    }

    /// `ownNum` / `needNum`; 0 for an order of nothing.
    float GetProgress() const;
    glm::vec4 colorWater() const;
    glm::vec4 colorSurface() const;

    /// Adds delivered units, capped at the count asked for; a full order takes nothing more. The
    /// call that fills the order reports it to the daily tasks and the weekly quests. Returns
    /// whether this call filled it.
    bool OwnNumDirty(int numOffset);

    friend bool operator==(const S_TaskInfo&, const S_TaskInfo&) = default;
};

/// Reads a level's orders. Null, with the offending entry in `error`, when the text is empty, an
/// entry is not two decimal integers joined by "_" (a type id of at least 100 and a count of at
/// least 1), or there are more than `maxOrders` entries.
std::optional<std::vector<S_TaskInfo>> ParseJuiceNeedList(std::string_view text, size_t maxOrders,
                                                          std::string* error = nullptr);
