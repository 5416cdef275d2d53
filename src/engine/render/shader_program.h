#pragma once
// One compiled and linked GL program, with the table of its uniforms.
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Vertex attribute slots, shared by every program so that one vertex layout serves them all.
enum VertexSlot : unsigned { kSlotPosition = 0, kSlotUv = 1, kSlotColour = 2, kSlotLocal = 3 };

class ShaderProgram {
public:
    struct Uniform {
        std::string name{};
        int location = -1;
        unsigned type = 0;  // GL_FLOAT, GL_FLOAT_VEC4, ...
    };

    /// Compiles both stages behind `header` (the version line and keyword defines). On failure
    /// returns null and puts the compiler's log in `error`.
    static std::unique_ptr<ShaderProgram> Build(std::string_view header, std::string_view vertex,
                                                std::string_view fragment, std::string* error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    unsigned Handle() const { return handle_; }
    /// Location of a uniform, or -1 when the program has none of that name (or optimised it out).
    int Location(std::string_view name) const;
    const std::vector<Uniform>& Uniforms() const { return uniforms_; }
    /// Sets a float-typed uniform (float, vec2, vec3 or vec4) from the first components of `value`.
    static void Apply(const Uniform& uniform, const glm::vec4& value);

    /// What the renderer last wrote into this program's uniforms, so that a batch of the same
    /// material at the same version writes nothing.
    uint64_t appliedMaterial = 0;
    uint64_t appliedVersion = 0;

private:
    ShaderProgram() = default;
    unsigned handle_ = 0;
    uint64_t generation_ = 0;
    std::vector<Uniform> uniforms_;
};

}  // namespace engine
