#pragma once
// Nodes from data: a node is a JSON object of its name, placement, components and children.
//
//   {"name": "closeBtn", "use": "ui/round_button", "rect": {"anchor": "top-right", "pos": [-40, -40]},
//    "Image": {"sprite": "ui/close"}, "children": [...], "edit": {"label": {"Text": {"text": "x"}}}}
//
// "use" names a template under templates/ whose node this one overrides: component fields merge,
// children are appended, and "edit" merges into the template's descendants by path.
#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

#include "engine/scene/field_codec.h"
#include "engine/scene/node.h"

namespace engine {

/// Resolves "use" (recursively) and "edit" into one plain node description.
nlohmann::ordered_json ExpandTemplate(const nlohmann::ordered_json& spec, LoadContext& ctx, int depth = 0);

/// Builds the described node and its subtree, detached and so not yet awake. References are
/// resolved when the caller runs `ctx.RunDeferred()` with the root set.
std::unique_ptr<Node> BuildNode(const nlohmann::ordered_json& spec, LoadContext& ctx);

/// Builds the template at templates/<path> under `parent` (or as a root of the active scene).
/// Null, with a reported problem naming the file and place, when it cannot be built.
Node* Instantiate(std::string_view templatePath, Node* parent = nullptr);

/// Writes a node and its subtree back to data (every described field, no template references).
nlohmann::ordered_json SaveNode(const Node& node);

}  // namespace engine
