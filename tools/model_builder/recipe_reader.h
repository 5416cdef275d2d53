#pragma once
// Reads a model recipe: a JSON list of shapes and included recipes, each placed by pos/rot/scale.
// A bad recipe is refused with an error naming its file and the key at fault.
#include <filesystem>
#include <optional>
#include <string>

#include "mesh.h"

namespace models {

struct ReadResult {
    std::optional<Mesh> mesh;
    std::string error;  // set when mesh is empty
};

ReadResult ReadRecipe(const std::filesystem::path& file);

/// The same, from text already in memory; `name` stands for the file in errors, and includes are
/// looked up beside `name`.
ReadResult ReadRecipeText(const std::string& text, const std::filesystem::path& name);

}  // namespace models
