#pragma once
// A picture named in data by its resource path and loaded when first drawn. A clone shares what
// the original holds, so a sprite made in code (with no path to load again) survives cloning.
#include <memory>
#include <string>

#include "engine/scene/field_codec.h"

namespace engine {

template <class T>
struct AssetRef {
    std::string name;
    std::shared_ptr<T> asset;
    /// `asset` is what `name` gives (possibly nothing); false until looked up after a change.
    bool resolved = false;

    void SetName(std::string path) {
        name = std::move(path);
        asset.reset();
        resolved = false;
    }
    void Set(std::shared_ptr<T> given, std::string path) {
        name = std::move(path);
        asset = std::move(given);
        resolved = true;
    }
};

template <class T>
struct FieldCodec<AssetRef<T>> {
    static void Read(const nlohmann::ordered_json& json, AssetRef<T>& value, LoadContext& ctx) {
        if (json.is_null()) return value.SetName({});
        if (!json.is_string()) return ctx.Error("expected a resource path");
        value.SetName(json.get<std::string>());
    }
    static void Write(nlohmann::ordered_json& json, const AssetRef<T>& value, SaveContext&) {
        json = value.name;
    }
    static void Copy(const AssetRef<T>& from, AssetRef<T>& to, CloneContext&) { to = from; }
};

}  // namespace engine
