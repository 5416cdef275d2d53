/*
 * Turns JSON node descriptions into node trees and writes trees back to JSON. Instantiate loads a
 * template and hands it to BuildNode, which flattens template use through ExpandTemplate, then
 * walks the keys, setting node fields, adding components and recursing into children.
 * ExpandTemplate and MergeNode call each other, because an edit may reach a child that itself uses
 * a template. One LoadContext carries the path for error messages, so each Push needs its Pop, and
 * a reported error does not stop the remaining keys.
 */
#include "engine/scene/scene_loader.h"

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

bool IsComponentKey(std::string_view key) {
    const TypeInfoBase* type = TypeRegistry::Find(key);
    return type && type->IsComponent();
}

// Objects merge key by key; any other value, arrays and null included, replaces what was there.
// Merging {"color": 2} into {"sprite": "a", "color": 1} gives {"sprite": "a", "color": 2}.
void DeepMerge(Json& into, const Json& from) {
    for (auto& [key, value] : from.items()) {
        if (value.is_object() && into.contains(key) && into[key].is_object())
            DeepMerge(into[key], value);
        else
            into[key] = value;
    }
}

// Merges an override into an expanded node description.
void MergeNode(Json& base, const Json& over, LoadContext& ctx, int depth);

// Follows child names separated by slashes, taking the first child when several share a name. For
// "panel/label" the first round finds "panel" and leaves "label" for the second. An empty path
// gives the node itself; null means a step had no match. The pointer leads into the caller's JSON.
Json* FindChildSpec(Json& node, std::string_view path) {
    Json* current = &node;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!current->contains("children")) return nullptr;
        Json* next = nullptr;
        for (auto& child : (*current)["children"])
            if (child.value("name", std::string()) == part) {
                next = &child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

// Keys apply in the order the override lists them, so an edit finds children appended by the same
// override only when "children" comes before "edit".
void MergeNode(Json& base, const Json& over, LoadContext& ctx, int depth) {
    for (auto& [key, value] : over.items()) {
        // ExpandTemplate has already followed it; a copy in the result would make a later
        // expansion load the template again.
        if (key == "use") continue;
        if (key == "children") {
            if (!value.is_array()) {
                ctx.Push(key);
                ctx.Error("expected an array of nodes");
                ctx.Pop();
                continue;
            }
            Json& children = base["children"];
            if (!children.is_array()) children = Json::array();
            for (auto& child : value) children.push_back(child);
        } else if (key == "edit") {
            if (!value.is_object()) continue;
            for (auto& [path, partial] : value.items()) {
                ctx.Push("edit");
                ctx.Push(path);
                Json* target = FindChildSpec(base, path);
                if (!target)
                    ctx.Error("the template has no such child");
                else if (partial.is_object()) {
                    // The child may itself use a template, so it is expanded first; otherwise the
                    // partial would merge only with the child's own overrides and not with what
                    // its template supplies.
                    Json expanded = ExpandTemplate(*target, ctx, depth + 1);
                    MergeNode(expanded, partial, ctx, depth + 1);
                    *target = std::move(expanded);
                }
                ctx.Pop();
                ctx.Pop();
            }
        } else if (value.is_object() && base.contains(key) && base[key].is_object()) {
            DeepMerge(base[key], value);
        } else {
            base[key] = value;
        }
    }
}

// A single number fills all three components. With a two-number array z keeps what the caller put
// in out, so callers set their default first. On error out is unchanged. The key is pushed here,
// so the caller must not have it on the path already.
bool ReadVec(const Json& json, glm::vec3& out, LoadContext& ctx, std::string_view key) {
    ctx.Push(key);
    bool ok = true;
    if (json.is_number()) {
        out = glm::vec3(json.get<float>());
    } else if (json.is_array() && json.size() >= 2 && json.size() <= 3 &&
               std::all_of(json.begin(), json.end(), [](auto& v) { return v.is_number(); })) {
        out.x = json[0].get<float>();
        out.y = json[1].get<float>();
        if (json.size() == 3) out.z = json[2].get<float>();
    } else {
        ctx.Error("expected [x, y] or [x, y, z]");
        ok = false;
    }
    ctx.Pop();
    return ok;
}

void ReadRect(const Json& json, Node& node, LoadContext& ctx) {
    ctx.Push("rect");
    RectTransform& rect = node.EnsureRect();
    if (!json.is_object()) {
        ctx.Error("expected an object");
        ctx.Pop();
        return;
    }
    for (auto& [key, value] : json.items()) {
        glm::vec3 v(0.f);
        if (key == "anchor") {
            if (value.is_string()) {
                ctx.Push(key);
                if (!rect.SetAnchorPreset(value.get<std::string>())) ctx.Error("unknown anchor preset");
                ctx.Pop();
            } else if (ReadVec(value, v, ctx, key)) {
                rect.SetAnchorMin(glm::vec2(v));
                rect.SetAnchorMax(glm::vec2(v));
            }
        } else if (key == "anchorMin" && ReadVec(value, v, ctx, key)) {
            rect.SetAnchorMin(glm::vec2(v));
        } else if (key == "anchorMax" && ReadVec(value, v, ctx, key)) {
            rect.SetAnchorMax(glm::vec2(v));
        } else if (key == "pivot" && ReadVec(value, v, ctx, key)) {
            rect.SetPivot(glm::vec2(v));
        } else if (key == "pos" && ReadVec(value, v, ctx, key)) {
            rect.SetAnchoredPosition(glm::vec2(v));
        } else if (key == "size" && ReadVec(value, v, ctx, key)) {
            rect.SetSizeDelta(glm::vec2(v));
        } else if (key == "z") {
            rect.SetDepth(value.is_number() ? value.get<float>() : 0.f);
        } else if (key != "anchor" && key != "anchorMin" && key != "anchorMax" && key != "pivot" &&
                   key != "pos" && key != "size") {
            // A known key whose ReadVec failed also falls through the chain; the condition above
            // keeps it from being reported a second time as unknown.
            ctx.Push(key);
            ctx.Error("unknown rect field");
            ctx.Pop();
        }
    }
    ctx.Pop();
}

}  // namespace

// The template's own "use" is resolved before the spec is merged over it, so the outermost values
// win. Children that use templates are left alone here; BuildNode expands each when it reaches it.
Json ExpandTemplate(const Json& spec, LoadContext& ctx, int depth) {
    if (!spec.is_object() || !spec.contains("use")) return spec;
    // A template that uses itself is loaded at depths 0 to 16 and stopped at 17, where the spec
    // comes back unexpanded.
    if (depth > 16) {
        ctx.Error("templates use each other in a circle");
        return spec;
    }
    ctx.Push("use");
    const Json& use = spec["use"];
    Json base = Json::object();
    if (!use.is_string()) {
        ctx.Error("expected a template path");
    } else {
        std::string error;
        std::string path = "templates/" + use.get<std::string>();
        auto loaded = Engine::Current().LoadJson(path, &error);
        if (!loaded)
            ctx.Error("template " + use.get<std::string>() + " cannot be loaded: " + error);
        else {
            LoadContext inner(path);
            base = ExpandTemplate(*loaded, inner, depth + 1);
        }
    }
    ctx.Pop();
    // After a failed load base is an empty object, so the node is still built from its own keys.
    MergeNode(base, spec, ctx, depth);
    if (spec.contains("name")) base["name"] = spec["name"];
    return base;
}

std::unique_ptr<Node> BuildNode(const Json& rawSpec, LoadContext& ctx) {
    if (!rawSpec.is_object()) {
        ctx.Error("a node is an object");
        return nullptr;
    }
    Json spec = ExpandTemplate(rawSpec, ctx);
    auto node = std::make_unique<Node>(spec.value("name", std::string("Node")));
    // References inside a template's node resolve from that node first.
    const bool scoped = rawSpec.contains("use");
    if (scoped) ctx.PushScope(node.get());
    bool active = true;
    for (auto& [key, value] : spec.items()) {
        if (key == "name" || key == "use" || key == "edit") continue;
        ctx.Push(key);
        glm::vec3 v(0.f);
        if (key == "active") {
            if (value.is_boolean())
                active = value.get<bool>();
            else
                ctx.Error("expected true or false");
        } else if (key == "layer") {
            if (value.is_number_integer()) {
                node->SetLayer(value.get<int>());
            } else if (value.is_string()) {
                int layer = Layers::NameToLayer(value.get<std::string>());
                if (layer >= 0)
                    node->SetLayer(layer);
                else
                    ctx.Error(fmt::format("no layer is named \"{}\"", value.get<std::string>()));
            } else {
                ctx.Error("expected a layer number or name");
            }
        } else if (key == "tag") {
            if (value.is_string()) node->SetTag(value.get<std::string>());
        } else if (key == "pos") {
            // ReadVec pushes the key itself, so it comes off first, then goes back on for the Pop
            // that ends the loop.
            ctx.Pop();
            if (ReadVec(value, v, ctx, key)) node->SetLocalPosition(v);
            ctx.Push(key);
        } else if (key == "rot") {
            ctx.Pop();
            // A lone number is a turn about z and must not reach ReadVec, which would spread it
            // over all three axes.
            if (value.is_number())
                node->SetLocalEulerAngles({0, 0, value.get<float>()});
            else if (ReadVec(value, v, ctx, key))
                node->SetLocalEulerAngles(v);
            ctx.Push(key);
        } else if (key == "scale") {
            ctx.Pop();
            // A two-number scale leaves z as it was, so it starts at 1; with 0 the node would be
            // flattened.
            v = glm::vec3(1.f);
            if (ReadVec(value, v, ctx, key)) node->SetLocalScale(v);
            ctx.Push(key);
        } else if (key == "rect") {
            ctx.Pop();
            ReadRect(value, *node, ctx);
            ctx.Push(key);
        } else if (key == "children") {
            if (!value.is_array()) {
                ctx.Error("expected an array of nodes");
            } else {
                for (size_t i = 0; i < value.size(); ++i) {
                    ctx.Push(std::to_string(i));
                    if (auto child = BuildNode(value[i], ctx)) node->AttachChild(std::move(child));
                    ctx.Pop();
                }
            }
        } else if (IsComponentKey(key)) {
            const TypeInfoBase* type = TypeRegistry::Find(key);
            Component* component = node->AddComponent(type->CreateComponent());
            if (value.is_object()) {
                // A copy, so that "enabled" can be taken out without changing the spec being
                // iterated; ReadFields reports keys that the type does not describe.
                Json fields = value;
                if (fields.contains("enabled")) {
                    if (fields["enabled"].is_boolean()) component->SetEnabled(fields["enabled"].get<bool>());
                    fields.erase("enabled");
                }
                ctx.SetOwner(node.get());
                type->ReadFields(fields, component->Self(), ctx);
                ctx.SetOwner(nullptr);
            } else if (!value.is_null()) {
                ctx.Error("expected an object of fields");
            }
        } else {
            ctx.Error("unknown key (not a node field nor a registered component)");
        }
        ctx.Pop();
    }
    if (scoped) ctx.PopScope();
    // Applied after the loop, so the place of "active" among the keys does not matter and the
    // children are attached by then.
    node->SetActive(active);
    return node;
}

Node* Instantiate(std::string_view templatePath, Node* parent) {
    std::string path = "templates/" + std::string(templatePath);
    std::string error;
    auto json = Engine::Current().LoadJson(path, &error);
    if (!json) {
        Problems::Report("Template " + std::string(templatePath) + " cannot be loaded: " + error);
        return nullptr;
    }
    LoadContext ctx(path);
    auto node = BuildNode(*json, ctx);
    if (!node) return nullptr;
    // References may point anywhere in the tree, so they are resolved once all of it exists, and
    // before attaching, while the nodes are not yet awake.
    ctx.SetRoot(node.get());
    ctx.RunDeferred();
    // Taken before the move: the parent or the scene becomes the owner, and the caller gets a
    // borrowed pointer.
    Node* raw = node.get();
    if (parent)
        parent->AttachChild(std::move(node));
    else
        Engine::Current().Scenes().Active().AddRoot(std::move(node));
    return raw;
}

Json SaveNode(const Node& node) {
    Json json = Json::object();
    json["name"] = node.Name();
    if (!node.ActiveSelf()) json["active"] = false;
    SaveContext ctx;
    ctx.root = const_cast<Node*>(&node);
    for (Component* component : node.Components()) {
        const TypeInfoBase* type = component->Type();
        if (!type || !component->IsAlive()) continue;
        Json fields = Json::object();
        type->WriteFields(fields, component->Self(), ctx);
        // The registered name is the key by which BuildNode finds the type again.
        json[type->Name()] = std::move(fields);
    }
    if (node.ChildCount()) {
        Json children = Json::array();
        for (Node* child : node.Children()) children.push_back(SaveNode(*child));
        json["children"] = std::move(children);
    }
    return json;
}

}  // namespace engine
