/*
 * Holds the lit mesh shader and runs one draw with it. The draw registers the shader if needed,
 * gets the program through its material, binds the mesh, and then fills uniforms from two sources:
 * material properties for the surface, and the draw's own fields for camera, placement and light.
 * The "u_" prefix separates the two, so a surface setting must not start with it. The texture
 * units and the program stay bound afterwards; the vertex array does not.
 */
#include "engine/mesh/mesh_drawing.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/render/gl.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The locations must match Mesh::Slot, which Bind uses to lay out the buffers. The normal is left
// unnormalised here because interpolation would change its length anyway; the fragment shader
// normalises it.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec3 a_normal;
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_colour;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    // Pictures are stored top row first; model coordinates count v up from the bottom.
    v_uv = vec2(a_uv.x, 1.0 - a_uv.y);
    v_colour = a_colour;
    gl_Position = u_viewProjection * world;
}
)";

// Texels are taken as premultiplied: the colour is divided by alpha before lighting, and the
// result is multiplied by the final alpha again. Occlusion acts in full on ambient light and
// highlight but only by half on diffuse light, so an occlusion of 0 still leaves 0.5 of the sun.
// The ambient factor runs from 0.82 for a normal pointing down to 1.12 for one pointing up. The
// highlight's exponent runs from 4 to 64: a glossiness of 0.35 gives 25.
constexpr const char* kFragment = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _OcclusionMap;
uniform vec4 _Color;
uniform float _Specular;
uniform float _Glossiness;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColour;
uniform vec3 u_ambient;
uniform vec3 u_viewPosition;
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_colour;
out vec4 fragColour;
void main() {
    vec3 n = normalize(v_normal);
    vec3 toEye = normalize(u_viewPosition - v_world);
    // Thin parts (leaves, signs) are seen from both sides: a face always turns to the viewer.
    // Asking the normal rather than the winding keeps this right whichever way a model was wound.
    if (dot(n, toEye) < 0.0) n = -n;
    vec4 texel = texture(_MainTex, v_uv);
    vec3 albedo = texel.a > 0.0 ? texel.rgb / texel.a : texel.rgb;
    albedo *= v_colour.rgb * _Color.rgb;
    float occlusion = texture(_OcclusionMap, v_uv).r;
    vec3 toLight = -normalize(u_lightDirection);
    float lambert = max(dot(n, toLight), 0.0);
    // Faces turned up catch a little more of the room's light than those turned down, so the
    // shadowed sides stay warm and readable instead of a flat grey.
    vec3 ambient = u_ambient * occlusion * (0.82 + 0.3 * (n.y * 0.5 + 0.5));
    vec3 diffuse = u_lightColour * lambert * mix(1.0, occlusion, 0.5);
    vec3 halfway = normalize(toLight + toEye);
    float shine = lambert > 0.0 ? pow(max(dot(n, halfway), 0.0), mix(4.0, 64.0, _Glossiness)) : 0.0;
    vec3 colour = albedo * (ambient + diffuse) + u_lightColour * shine * _Specular * occlusion;
    float alpha = texel.a * v_colour.a * _Color.a;
    fragColour = vec4(colour * alpha, alpha);
}
)";

void BindTexture(const ShaderProgram& program, std::string_view name, int unit, const Texture* texture,
                 const Texture& fallback) {
    // A negative location means the linked program has no such active uniform, so a shader without
    // an occlusion map needs no texture unit for it.
    int at = program.Location(name);
    if (at < 0) return;
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, (texture ? *texture : fallback).Handle());
    glUniform1i(at, unit);
}

}  // namespace

ShaderSource LitMeshShader() {
    ShaderSource source;
    source.name = kLitMeshShader;
    source.vertex = kVertex;
    source.fragment = kFragment;
    // Single numbers are carried in the x of a vec4, so that floats and colours share one table.
    source.defaults = {{"_Color", glm::vec4(1.f)},
                       {"_Specular", glm::vec4(0.18f, 0.f, 0.f, 0.f)},
                       {"_Glossiness", glm::vec4(0.35f, 0.f, 0.f, 0.f)}};
    return source;
}

void LitMeshDraw::operator()(const MeshPass& pass) const {
    if (!mesh || !material) return;
    // The built-in shader registers itself on its first draw with this library. Any other name is
    // left for the library to answer, and the draw is dropped if no program comes back.
    if (!pass.shaders.Has(material->Shader()) && material->Shader() == kLitMeshShader)
        pass.shaders.Register(LitMeshShader());
    ShaderProgram* program = material->Program(pass.shaders);
    if (!program || !mesh->Bind()) return;
    glUseProgram(program->Handle());
    // The program is shared with nothing of the 2D renderer's, but say so anyway: its uniforms
    // are written here, not by the renderer's material cache.
    program->appliedMaterial = 0;

    // Each surface uniform takes the material's property first, then the shader's default, then
    // zero. It is written on every draw, because another material using the same program may have
    // left its own values there.
    const ShaderSource* source = pass.shaders.Source(material->Shader());
    for (const auto& uniform : program->Uniforms()) {
        // These are set further down: the "u_" values from this draw, the samplers as texture
        // units.
        if (uniform.name.starts_with("u_") || uniform.type == GL_SAMPLER_2D) continue;
        glm::vec4 value(0.f);
        if (auto it = material->Properties().find(uniform.name); it != material->Properties().end())
            value = it->second;
        else if (source)
            if (auto d = source->defaults.find(uniform.name); d != source->defaults.end()) value = d->second;
        ShaderProgram::Apply(uniform, value);
    }
    auto matrix4 = [&](const char* name, const glm::mat4& m) {
        if (int at = program->Location(name); at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m));
    };
    auto vector3 = [&](const char* name, glm::vec3 v) {
        if (int at = program->Location(name); at >= 0) glUniform3f(at, v.x, v.y, v.z);
    };
    matrix4("u_viewProjection", pass.viewProjection);
    matrix4("u_model", model);
    if (int at = program->Location("u_normalMatrix"); at >= 0) {
        // The inverse transpose keeps normals perpendicular to a stretched surface. A model scaled
        // by (2, 1, 1) scales its normals by (0.5, 1, 1), where the model matrix itself would tilt
        // them the wrong way.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    }
    vector3("u_lightDirection", light.direction);
    vector3("u_lightColour", light.colour);
    vector3("u_ambient", light.ambient);
    vector3("u_viewPosition", viewPosition);
    // White is the neutral fallback in both places: it leaves the surface colour unchanged and
    // counts as no occlusion.
    BindTexture(*program, Material::kMainTexture, 0, material->MainTexture().get(), *pass.white);
    BindTexture(*program, kOcclusionMap, 1, material->GetTexture(kOcclusionMap).get(), *pass.white);

    // Opaque and two-sided; the renderer set the depth test for the pass.
    glDrawElements(GL_TRIANGLES, GLsizei(mesh->Indices().size()), GL_UNSIGNED_INT, nullptr);
    // Left bound, the mesh's vertex array would pick up the next index buffer that other code
    // binds.
    glBindVertexArray(0);
}

}  // namespace engine
