/*
 * Compiles a vertex and a fragment stage behind a common header, links them and records the active
 * uniforms that have a location. GL objects made on the way are deleted when a step fails, so
 * Build hands out a complete program or null. The finished object owns its GL handle and remembers
 * the context generation it was made in.
 */
#include "engine/render/shader_program.h"

#include <fmt/format.h>

#include "engine/render/gl.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one byte is kept in case the reported length is 0; the terminator GL writes and
    // trailing newlines are stripped below.
    std::string log(size_t(std::max(length, 1)), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GLuint Compile(GLenum stage, std::string_view header, std::string_view body, std::string* error) {
    GLuint shader = glCreateShader(stage);
    const char* parts[2] = {header.data(), body.data()};
    // Explicit lengths let GL read the views without a terminating NUL. The header goes first
    // because "#version" must open the source.
    GLint lengths[2] = {GLint(header.size()), GLint(body.size())};
    glShaderSource(shader, 2, parts, lengths);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        if (error)
            *error = fmt::format("{} stage: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                                 InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(std::string_view header, std::string_view vertex,
                                                    std::string_view fragment, std::string* error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, header, vertex, error);
    if (!vs) return nullptr;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect at link time, so they must be bound before glLinkProgram for
    // the shared vertex layout to fit.
    glBindAttribLocation(program, kSlotPosition, "a_position");
    glBindAttribLocation(program, kSlotUv, "a_uv");
    glBindAttribLocation(program, kSlotColour, "a_colour");
    glBindAttribLocation(program, kSlotLocal, "a_local");
    glLinkProgram(program);
    // The shaders are still attached, so GL only flags them here and frees them along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        if (error) *error = fmt::format("link: {}", InfoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }

    std::unique_ptr<ShaderProgram> self(new ShaderProgram());
    self->handle_ = program;
    self->generation_ = gl::ContextGeneration();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, GLuint(i), sizeof name, &length, &size, &type, name);
        Uniform uniform{std::string(name, size_t(length)), glGetUniformLocation(program, name), type};
        // Active uniforms without a location, such as members of a uniform block, cannot be set by
        // glUniform and are left out.
        if (uniform.location >= 0) self->uniforms_.push_back(std::move(uniform));
    }
    return self;
}

ShaderProgram::~ShaderProgram() {
    // A handle belongs to the context it was made in. Under another generation the same number may
    // name a different program, so it is left alone.
    if (handle_ && generation_ == gl::ContextGeneration()) glDeleteProgram(handle_);
}

int ShaderProgram::Location(std::string_view name) const {
    for (const auto& uniform : uniforms_)
        if (uniform.name == name) return uniform.location;
    return -1;
}

// glUniform writes to the program in use, so the one `uniform` came from must be current. Other
// types, samplers among them, are ignored.
void ShaderProgram::Apply(const Uniform& uniform, const glm::vec4& value) {
    switch (uniform.type) {
        case GL_FLOAT:
            glUniform1f(uniform.location, value.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(uniform.location, value.x, value.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(uniform.location, value.x, value.y, value.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
            break;
        default:
            break;
    }
}

}  // namespace engine
