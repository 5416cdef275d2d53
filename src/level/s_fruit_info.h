#pragma once
// The kind of a fruit: its family, its variant within the family and its spawn weight, and the
// text form of a spawn table ("101_30,203_30,305_40": type id and weight per entry).
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/type_info.h"

struct S_FruitInfo {
    int type = 0;
    int id = 0;
    int rate = 0;

    S_FruitInfo() = default;
    S_FruitInfo(int type_, int id_, int rate_) : type(type_), id(id_), rate(rate_) {}

    /// The key of sprites, orders and registries: two fruit group only when theirs are equal.
    int typeId() const { return id + type * 100; }
    static S_FruitInfo FromTypeId(int typeId, int rate) { return {typeId / 100, typeId % 100, rate}; }

    static void Describe(engine::TypeInfo<S_FruitInfo>& type_) {
        type_.Field("type", &S_FruitInfo::type)
            .Field("id", &S_FruitInfo::id)
            .Field("rate", &S_FruitInfo::rate);
    }
    friend bool operator==(const S_FruitInfo&, const S_FruitInfo&) = default;
};

/// A spawn table by running index, in text order.
using FruitRateTable = std::map<int, S_FruitInfo>;

/// Reads a spawn table. Null, with the offending entry in `error`, when the text is empty or an
/// entry is not two decimal integers joined by "_" (a type id of at least 100, a weight of 0 or more).
std::optional<FruitRateTable> ParseFruitRateList(std::string_view text, std::string* error = nullptr);
