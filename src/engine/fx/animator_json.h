// Small steps shared by the readers of animator data, so that both report errors the same way.
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

#include "engine/scene/field_codec.h"

namespace engine::animator_json {

/// Runs `read` with the context pointing at `key`, so errors name the place.
template <class F>
void At(LoadContext& ctx, std::string_view key, F&& read) {
    ctx.Push(key);
    read();
    ctx.Pop();
}

/// Reads a number into `out`; anything else is reported and leaves `out` as it was.
inline bool ReadNumber(const nlohmann::ordered_json& json, float& out, LoadContext& ctx) {
    if (json.is_number()) return out = json.get<float>(), true;
    ctx.Error("expected a number");
    return false;
}

}  // namespace engine::animator_json
