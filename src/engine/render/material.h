#pragma once
// A material: a shader by name, the keywords that pick its variant, named properties and a blend.
// Materials are shared: every drawable holding the same one changes when it changes. A drawable
// that wants its own look takes Instance() and changes that.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ShaderProgram;
class ShaderLibrary;
class Texture;

enum class BlendMode {
    /// Premultiplied "over": the usual see-through picture.
    Alpha,
    /// Adds light: glows and sparks.
    Additive,
    /// Ignores alpha and replaces what is behind.
    Opaque,
};

class Material {
public:
    /// A material on the named shader. Whether the shader exists is checked when it is drawn
    /// (reported once, then drawn with "sprite"), so materials can be made before any window.
    static std::shared_ptr<Material> Create(std::string shader);
    /// An independent copy with the same shader, keywords, properties and blend.
    std::shared_ptr<Material> Instance() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader);

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool on) {
        on ? EnableKeyword(keyword) : DisableKeyword(keyword);
    }
    bool IsKeywordEnabled(std::string_view keyword) const;
    /// Enabled keywords, sorted.
    const std::vector<std::string>& Keywords() const { return keywords_; }

    /// Named properties, such as "_OutlineWidth", "_GlowColor", "_Grey", "_ShinePos". A property
    /// reaches the shader's uniform of the same name; unset ones take the shader's default.
    void SetFloat(std::string_view name, float value) { SetVector(name, glm::vec4(value, 0.f, 0.f, 0.f)); }
    float Float(std::string_view name, float fallback = 0.f) const;
    /// A straight-alpha RGBA colour.
    void SetColour(std::string_view name, glm::vec4 value) { SetVector(name, value); }
    glm::vec4 Colour(std::string_view name, glm::vec4 fallback = glm::vec4(1.f)) const;
    void SetVector(std::string_view name, glm::vec4 value);
    glm::vec4 Vector(std::string_view name, glm::vec4 fallback = glm::vec4(0.f)) const;
    bool HasProperty(std::string_view name) const;
    const std::map<std::string, glm::vec4, std::less<>>& Properties() const { return properties_; }

    /// Pictures by sampler name ("_MainTex", "_OcclusionMap"), for shaders that sample more than
    /// the one texture a 2D item brings. Null clears the slot; an unset slot reads null.
    void SetTexture(std::string_view property, std::shared_ptr<engine::Texture> texture);
    std::shared_ptr<engine::Texture> GetTexture(std::string_view property) const;
    void SetMainTexture(std::shared_ptr<engine::Texture> texture) {
        SetTexture(kMainTexture, std::move(texture));
    }
    std::shared_ptr<engine::Texture> MainTexture() const { return GetTexture(kMainTexture); }

    /// Added to every texture coordinate: scrolls a repeating texture.
    glm::vec2 TextureOffset() const { return glm::vec2(Vector(kTextureOffset)); }
    void SetTextureOffset(glm::vec2 offset) { SetVector(kTextureOffset, glm::vec4(offset, 0.f, 0.f)); }

    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend);

    /// Counts changes, so the renderer knows when uniforms must be written again.
    uint64_t Version() const { return version_; }
    /// Unique to this material (an instance gets its own), unlike its address, which a later
    /// material may reuse.
    uint64_t Id() const { return id_; }
    /// True when both draw the same: shader, keywords, properties, textures and blend. Separate
    /// instances that were never changed, or were changed alike, can then share a draw call.
    bool SameLook(const Material& other) const;

    /// The compiled variant for the current shader and keywords, looked up once per change.
    ShaderProgram* Program(ShaderLibrary& library) const;

    static constexpr std::string_view kTextureOffset = "_MainTex_Offset";
    static constexpr std::string_view kMainTexture = "_MainTex";

private:
    Material();
    Material(const Material& other);
    void Changed() { ++version_; }

    std::string name_;
    std::string shader_;
    std::vector<std::string> keywords_;
    std::map<std::string, glm::vec4, std::less<>> properties_;
    std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> textures_;
    BlendMode blend_ = BlendMode::Alpha;
    uint64_t version_ = 1;
    uint64_t id_ = 0;

    // The variant last looked up, valid while the library stamp and variant version still match.
    mutable ShaderProgram* program_ = nullptr;
    mutable uint64_t programStamp_ = 0;
    mutable uint64_t programVersion_ = 0;
    uint64_t variantVersion_ = 1;
};

/// One shared material per name. Asking for a name never seen makes a material on the shader of
/// that name; presets (a fruit material with its keywords) are added under their own names.
class MaterialLibrary {
public:
    std::shared_ptr<Material> Shared(std::string_view name);
    /// The one material that `key` stands for, made by `make` the first time. Renderers that
    /// differ from a shared material only in the same fixed way share it, and so draw together.
    std::shared_ptr<Material> Variant(const std::string& key,
                                      const std::function<std::shared_ptr<Material>()>& make);

private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> variants_;
};

}  // namespace engine
