#pragma once
// References between nodes in data: a path from the file's root, remapped when cloning.
#include "engine/scene/field_codec.h"
#include "engine/scene/object.h"

namespace engine {

/// The component of type T on a node (defined with Node).
template <class T>
T* ComponentOf(Node* node);

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::ordered_json& json, Ref<T>& value, LoadContext& ctx) {
        if (json.is_null()) return void(value.Reset());
        if (!json.is_string()) return ctx.Error("expected a node path");
        std::string path = json.get<std::string>();
        std::string where = ctx.Where();
        Ref<Node> scope(ctx.Scope());
        Ref<Node> owner(ctx.Owner());
        // The target may be built after this field: resolve once the whole file exists.
        ctx.Defer([&value, path, where, scope, owner, &ctx] {
            Node* node = ctx.FindNode(path, scope.Get(), owner.Get());
            T* target = nullptr;
            if constexpr (std::is_same_v<T, Node>)
                target = node;
            else if (node)
                target = ComponentOf<T>(node);
            if (!target)
                ctx.ErrorAt(where, "names no " +
                                       std::string(std::is_same_v<T, Node> ? "node" : "matching component") +
                                       ": \"" + path + "\"");
            value.Reset(target);
        });
    }
    static void Write(nlohmann::ordered_json& json, const Ref<T>& value, SaveContext& ctx) {
        T* target = value.Get();
        if (!target) return void(json = nullptr);
        if constexpr (std::is_same_v<T, Node>)
            json = ctx.PathOf(target);
        else
            json = ctx.PathOf(target->GetNode());
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, CloneContext& ctx) {
        T* target = from.Get();
        if (!target) return void(to.Reset());
        Object* mapped = ctx.Map(static_cast<const Object*>(target));
        to.Reset(mapped ? static_cast<T*>(mapped) : target);
    }
};

}  // namespace engine
