// The engine's own shaders. Every colour inside them is premultiplied by its alpha; textures are
// stored that way and the blend adds the source to the rest of the destination.
#include "engine/render/shader_library.h"

namespace engine {
namespace {

constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec2 a_local;
uniform mat4 u_viewProjection;
uniform vec2 _MainTex_Offset;
out vec2 v_uv;
out vec4 v_colour;
out vec2 v_local;
void main() {
    v_uv = a_uv + _MainTex_Offset;
    v_colour = vec4(a_colour.rgb * a_colour.a, a_colour.a);
    v_local = a_local;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

constexpr const char* kSpriteFragment = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform vec2 _MainTex_TexelSize;
in vec2 v_uv;
in vec4 v_colour;
in vec2 v_local;
out vec4 fragColour;
#ifdef OUTBASE_ON
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
#endif
#ifdef GLOW_ON
uniform vec4 _GlowColor;
uniform float _Glow;
#endif
#ifdef SHINE_ON
uniform vec4 _ShineColor;
uniform float _ShinePos;
uniform float _ShineWidth;
#endif
#ifdef GREY_ON
uniform float _Grey;
#endif

void main() {
    vec4 c = texture(_MainTex, v_uv);
#ifdef OUTBASE_ON
    // The outline shows where a neighbour _OutlineWidth texels away is covered and this one is
    // not; solid texels skip the eight look-ups.
    if (c.a < 0.996) {
        vec2 d = _MainTex_TexelSize * _OutlineWidth;
        vec2 e = d * 0.7071;
        float around = texture(_MainTex, v_uv + vec2(d.x, 0.0)).a;
        around = max(around, texture(_MainTex, v_uv - vec2(d.x, 0.0)).a);
        around = max(around, texture(_MainTex, v_uv + vec2(0.0, d.y)).a);
        around = max(around, texture(_MainTex, v_uv - vec2(0.0, d.y)).a);
        around = max(around, texture(_MainTex, v_uv + e).a);
        around = max(around, texture(_MainTex, v_uv - e).a);
        around = max(around, texture(_MainTex, v_uv + vec2(e.x, -e.y)).a);
        around = max(around, texture(_MainTex, v_uv + vec2(-e.x, e.y)).a);
        vec4 line = vec4(_OutlineColor.rgb * _OutlineColor.a, _OutlineColor.a) * around;
        c += line * (1.0 - c.a);
    }
#endif
    c *= v_colour;
    // Light is added after the tint, in proportion to what covers the pixel, so it fades with it.
#ifdef GLOW_ON
    c.rgb += _GlowColor.rgb * _GlowColor.a * _Glow * c.a;
#endif
#ifdef SHINE_ON
    // A diagonal band that crosses the picture as _ShinePos goes from 0 to 1.
    float across = (v_local.x + v_local.y) * 0.5;
    float centre = mix(-_ShineWidth, 1.0 + _ShineWidth, _ShinePos);
    float band = 1.0 - smoothstep(0.0, max(_ShineWidth, 0.0001), abs(across - centre));
    c.rgb += _ShineColor.rgb * _ShineColor.a * band * c.a;
#endif
#ifdef GREY_ON
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(grey), clamp(_Grey, 0.0, 1.0));
#endif
    fragColour = c;
}
)";

constexpr const char* kTransitionVertex = R"(
layout(location = 0) in vec3 a_position;
void main() { gl_Position = vec4(a_position.xy, 0.0, 1.0); }
)";

// An iris: everything outside a circle around _Centre is covered, the circle shrinking to nothing
// as _Progress goes from 0 to 1.
constexpr const char* kTransitionFragment = R"(
precision highp float;
uniform vec4 u_viewport;
uniform float _Progress;
uniform vec2 _Centre;
uniform vec4 _Color;
uniform float _Softness;
out vec4 fragColour;
void main() {
    vec2 size = u_viewport.zw;
    vec2 p = gl_FragCoord.xy - u_viewport.xy;
    vec2 c = _Centre * size;
    float far = max(max(length(c), length(c - vec2(size.x, 0.0))),
                    max(length(c - size), length(c - vec2(0.0, size.y))));
    float soft = max(_Softness, 0.0001);
    float radius = (1.0 - clamp(_Progress, 0.0, 1.0)) * (far + soft);
    float cover = smoothstep(radius - soft, radius, length(p - c));
    fragColour = vec4(_Color.rgb * _Color.a, _Color.a) * cover;
}
)";

ShaderSource SpriteShader(std::string name) {
    return {std::move(name),
            kSpriteVertex,
            kSpriteFragment,
            {"OUTBASE_ON", "GLOW_ON", "SHINE_ON", "GREY_ON"},
            {{"_MainTex_Offset", glm::vec4(0.f)},
             {"_OutlineColor", glm::vec4(0x5A / 255.f, 0x2E / 255.f, 0x1B / 255.f, 1.f)},
             {"_OutlineWidth", glm::vec4(2.f)},
             {"_GlowColor", glm::vec4(1.f)},
             {"_Glow", glm::vec4(0.3f)},
             {"_ShineColor", glm::vec4(1.f, 1.f, 1.f, 0.6f)},
             {"_ShinePos", glm::vec4(0.5f)},
             {"_ShineWidth", glm::vec4(0.12f)},
             {"_Grey", glm::vec4(1.f)}}};
}

}  // namespace

std::vector<ShaderSource> BuiltinShaders() {
    std::vector<ShaderSource> shaders;
    shaders.push_back(SpriteShader("sprite"));
    // The same program under its own name, so UI and world sprites keep separate shared materials.
    shaders.push_back(SpriteShader("ui"));
    shaders.push_back({"screen_transition",
                       kTransitionVertex,
                       kTransitionFragment,
                       {},
                       {{"_Progress", glm::vec4(0.f)},
                        {"_Centre", glm::vec4(0.5f)},
                        {"_Color", glm::vec4(0.f, 0.f, 0.f, 1.f)},
                        {"_Softness", glm::vec4(2.f)}}});
    return shaders;
}

}  // namespace engine
