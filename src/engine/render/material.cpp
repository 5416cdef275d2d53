/*
 * Holds what a material looks like and counts its changes. Setters raise the version only when a
 * value really differs, and a new shader or keyword set raises the variant version as well.
 * Program compares that second counter and the library's stamp with those of its last lookup, so
 * changing a property or texture costs no new lookup. MaterialLibrary hands out the same object
 * for the same name or key, so a change made by one holder reaches the others.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/render/shader_library.h"

namespace engine {
namespace {

// Counts from 1, so 0, the field's default, is never given out.
uint64_t NextMaterialId() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

Material::Material() : id_(NextMaterialId()) {}

// The version counters and the cached program are left at their defaults, so a copy looks up its
// own program on first use. Textures are copied as pointers and stay shared with the source.
Material::Material(const Material& other)
    : name_(other.name_),
      shader_(other.shader_),
      keywords_(other.keywords_),
      properties_(other.properties_),
      textures_(other.textures_),
      blend_(other.blend_),
      id_(NextMaterialId()) {}

std::shared_ptr<Material> Material::Create(std::string shader) {
    std::shared_ptr<Material> material(new Material());
    // The name must be copied before the next line moves the string away.
    material->name_ = shader;
    material->shader_ = std::move(shader);
    return material;
}

std::shared_ptr<Material> Material::Instance() const {
    std::shared_ptr<Material> copy(new Material(*this));
    copy->name_ = name_ + " (instance)";
    return copy;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<engine::Texture> texture) {
    auto it = textures_.find(property);
    // Clearing erases the entry instead of storing null, so SameLook finds a cleared slot equal to
    // one never set.
    if (!texture) {
        if (it == textures_.end()) return;
        textures_.erase(it);
    } else if (it == textures_.end()) {
        textures_.emplace(std::string(property), std::move(texture));
    } else {
        if (it->second == texture) return;
        it->second = std::move(texture);
    }
    Changed();
}

std::shared_ptr<engine::Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::SetShader(std::string shader) {
    if (shader == shader_) return;
    shader_ = std::move(shader);
    ++variantVersion_;
    Changed();
}

void Material::EnableKeyword(std::string_view keyword) {
    // Inserting at the lower bound keeps the list sorted and free of duplicates. The binary
    // searches rely on that, and keywords enabled in a different order still give equal lists for
    // the variant lookup and SameLook.
    auto it = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
    if (it != keywords_.end() && *it == keyword) return;
    keywords_.insert(it, std::string(keyword));
    ++variantVersion_;
    Changed();
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
    if (it == keywords_.end() || *it != keyword) return;
    keywords_.erase(it);
    ++variantVersion_;
    Changed();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::binary_search(keywords_.begin(), keywords_.end(), keyword);
}

float Material::Float(std::string_view name, float fallback) const {
    return Vector(name, glm::vec4(fallback)).x;
}

glm::vec4 Material::Colour(std::string_view name, glm::vec4 fallback) const { return Vector(name, fallback); }

void Material::SetVector(std::string_view name, glm::vec4 value) {
    auto it = properties_.find(name);
    if (it == properties_.end())
        properties_.emplace(std::string(name), value);
    else if (it->second != value)
        it->second = value;
    else
        return;
    Changed();
}

glm::vec4 Material::Vector(std::string_view name, glm::vec4 fallback) const {
    auto it = properties_.find(name);
    return it == properties_.end() ? fallback : it->second;
}

bool Material::HasProperty(std::string_view name) const {
    return properties_.find(name) != properties_.end();
}

void Material::SetBlend(BlendMode blend) {
    if (blend == blend_) return;
    blend_ = blend;
    Changed();
}

ShaderProgram* Material::Program(ShaderLibrary& library) const {
    // programVersion_ starts at 0 and variantVersion_ at 1, so the first call always looks up,
    // whatever the stamp. A null result is remembered too, until one of the two moves.
    if (programStamp_ != library.Stamp() || programVersion_ != variantVersion_) {
        program_ = library.Variant(shader_, keywords_);
        programStamp_ = library.Stamp();
        programVersion_ = variantVersion_;
    }
    return program_;
}

std::shared_ptr<Material> MaterialLibrary::Shared(std::string_view name) {
    auto it = materials_.find(name);
    if (it == materials_.end())
        it = materials_.emplace(std::string(name), Material::Create(std::string(name))).first;
    return it->second;
}

std::shared_ptr<Material> MaterialLibrary::Variant(const std::string& key,
                                                   const std::function<std::shared_ptr<Material>()>& make) {
    auto it = variants_.find(key);
    if (it != variants_.end()) return it->second;
    std::shared_ptr<Material> made = make();
    // A null from `make` is returned but not stored, so the next request for the key calls it
    // again.
    if (made) variants_.emplace(key, made);
    return made;
}

// Name, id and version are left out, as they do not affect the picture. Textures compare by
// pointer, so two separate textures with equal pixels count as different.
bool Material::SameLook(const Material& other) const {
    if (this == &other) return true;
    return blend_ == other.blend_ && shader_ == other.shader_ && keywords_ == other.keywords_ &&
           properties_ == other.properties_ && textures_ == other.textures_;
}

}  // namespace engine
