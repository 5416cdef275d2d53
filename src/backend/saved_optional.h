#pragma once
// A value that may be missing while the game runs but is always written when saved: a missing
// value goes out as the type's initial value, so a record read back from a save always holds one.
// The token and the last ad strategy of the earning state are kept this way.
#include <optional>
#include <utility>

#include "engine/scene/type_info.h"

template <class T>
struct SavedOptional : std::optional<T> {
    using std::optional<T>::optional;
    using std::optional<T>::operator=;
    SavedOptional(const std::optional<T>& other) : std::optional<T>(other) {}
};

namespace engine {

template <class T>
struct FieldCodec<SavedOptional<T>> {
    static void Read(const nlohmann::ordered_json& json, SavedOptional<T>& value, LoadContext& ctx) {
        if (json.is_null()) return void(value.reset());
        T read{};
        FieldCodec<T>::Read(json, read, ctx);
        value = std::move(read);
    }
    static void Write(nlohmann::ordered_json& json, const SavedOptional<T>& value, SaveContext& ctx) {
        if (value) return FieldCodec<T>::Write(json, *value, ctx);
        FieldCodec<T>::Write(json, T{}, ctx);
    }
    static void Copy(const SavedOptional<T>& from, SavedOptional<T>& to, CloneContext& ctx) {
        if (!from) return void(to.reset());
        T copy{};
        FieldCodec<T>::Copy(*from, copy, ctx);
        to = std::move(copy);
    }
};

}  // namespace engine
