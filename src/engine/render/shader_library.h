#pragma once
// Shaders by name and their keyword variants, compiled on first use and kept.
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader_program.h"

namespace engine {

/// The source of a shader before keywords pick a variant. Each keyword the shader declares
/// becomes a `#define` in front of both stages when a material enables it.
struct ShaderSource {
    std::string name{};
    std::string vertex{};
    std::string fragment{};
    std::vector<std::string> keywords{};
    /// Values for material properties a material leaves unset (floats use the first component).
    std::map<std::string, glm::vec4, std::less<>> defaults{};
};

/// The shaders that come with the engine: "sprite" and "ui" (keywords OUTBASE_ON, GLOW_ON, GREY_ON,
/// SHINE_ON) and "screen_transition".
std::vector<ShaderSource> BuiltinShaders();

class ShaderLibrary {
public:
    ShaderLibrary();
    /// Adds or replaces a shader; variants of an older source are dropped.
    void Register(ShaderSource source);
    bool Has(std::string_view name) const;
    const ShaderSource* Source(std::string_view name) const;

    /// The program for `name` with the given keywords (those the shader does not declare are
    /// ignored). Null when the shader is unknown or fails to compile; each such fault is reported
    /// once to Problems, and the first time also in `error`.
    ShaderProgram* Variant(std::string_view name, const std::vector<std::string>& keywords,
                           std::string* error = nullptr);
    /// Number of variants compiled so far, failed ones included.
    size_t VariantCount() const { return variants_.size(); }
    /// Changes whenever a registration may have made cached variant pointers stale.
    uint64_t Stamp() const { return stamp_; }

private:
    std::map<std::string, ShaderSource, std::less<>> sources_;
    std::map<std::string, std::unique_ptr<ShaderProgram>, std::less<>> variants_;
    uint64_t stamp_ = 0;
};

}  // namespace engine
