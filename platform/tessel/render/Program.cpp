/*
 * Builds a GL program from two GLSL sources the first time it is needed, and records its uniforms.
 * `use` calls `link` while there is no GL name, `link` has `attachShader` compile both sources,
 * and a failure stays in `broken`. The uniform table that `link` fills answers
 * `getUniformLocation` and tells `ProgramState::apply` what to upload, so it is empty until a link
 * has succeeded.
 */
#include "tessel/render/Program.h"

#include "tessel/base/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <utility>

namespace tessel {

const char* const Program::STANDARD_VERTEX_SHADER = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const Program::STANDARD_FRAGMENT_SHADER = R"(
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

namespace {

// GLSL ES gives fragment shaders no default float precision, so this goes in front of each
// fragment source. `#line` keeps these lines out of the line numbers in compile errors.
constexpr const char* DEFAULT_PRECISION = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

using Text = std::array<char, 256>;

void logFailure(Text& message) {
    std::ranges::replace(message, '\n', ' ');
    log("A shader does not compile: %s", message.data());
}

bool attachShader(GLuint program, GLenum kind, const std::string& source) {
    const std::array texts{kind == GL_FRAGMENT_SHADER ? DEFAULT_PRECISION : "", source.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        Text message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        logFailure(message);
    }
    // An attached shader is only marked for deletion here; GL frees it once no program holds it.
    glDeleteShader(shader);
    return compiled;
}

} // namespace

Program* Program::create(std::string vertexSource, std::string fragmentSource) {
    return autoreleased(new Program(std::move(vertexSource), std::move(fragmentSource)));
}

Program* Program::create(std::string fragmentSource) {
    return create(STANDARD_VERTEX_SHADER, std::move(fragmentSource));
}

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

bool Program::use() {
    // A failure is remembered, so a bad source is compiled and logged once and not at each draw.
    if (!name && !broken)
        broken = !link();
    if (!broken)
        glUseProgram(name.get());
    return !broken;
}

bool Program::link() {
    const GLuint program = name.generate(GlName::Kind::Program);
    if (!attachShader(program, GL_VERTEX_SHADER, vertexSource) ||
        !attachShader(program, GL_FRAGMENT_SHADER, fragmentSource))
        return false;
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, POSITION, "a_position");
    glBindAttribLocation(program, COLOR, "a_color");
    glBindAttribLocation(program, TEX_COORD, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    Text text{};
    if (!linked) {
        glGetProgramInfoLog(program, text.size(), nullptr, text.data());
        logFailure(text);
        return false;
    }
    uniforms.clear();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // GL lists only the uniforms that the linked shaders use. One that is declared but unused gets
    // -1 from `getUniformLocation`, and GL ignores uploads to that.
    for (GLint index = 0; index < count; ++index) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, text.size(), nullptr, &size, &type, text.data());
        uniforms[text.data()] = {glGetUniformLocation(program, text.data()), type};
    }
    return true;
}

int Program::getUniformLocation(std::string_view uniform) const {
    const auto found = uniforms.find(uniform);
    return found == uniforms.end() ? -1 : found->second.location;
}

} // namespace tessel
