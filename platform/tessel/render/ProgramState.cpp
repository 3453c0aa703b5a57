/*
 * Keeps uniform values and textures by name and hands them to GL when `apply` runs. Setters touch
 * only the maps and raise `revision`. `apply` walks the program's own uniform table, brings each
 * value into one `Mat4` through `widened`, lets `upload` pick the GL call, and then binds the
 * textures.
 */
#include "tessel/render/ProgramState.h"

#include <GLES2/gl2.h>

#include <type_traits>

namespace tessel {
namespace {

/// A number or a vector becomes the first column. Missing components are zero.
Mat4 widened(const ProgramState::Uniform& uniform) {
    return std::visit(
        []<class T>(const T& value) {
            Mat4 wide(0);
            if constexpr (std::is_same_v<T, Mat4>) {
                wide = value;
            } else if constexpr (std::is_arithmetic_v<T>) {
                wide[0].x = static_cast<float>(value);
            } else {
                for (int i = 0; i < T::length(); ++i)
                    wide[0][i] = value[i];
            }
            return wide;
        },
        uniform);
}

// The shader's type decides the call, not the setter that was used: an int 3 set for a `float`
// uniform is widened to 3.0 and goes out through `glUniform1f`.
void upload(GLint location, GLenum type, const Mat4& matrix) {
    const Vec4& value = matrix[0];
    switch (type) {
    case GL_BOOL:
    case GL_SAMPLER_2D:
    case GL_INT: glUniform1i(location, static_cast<GLint>(value.x)); break;
    case GL_FLOAT: glUniform1f(location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2f(location, value.x, value.y); break;
    case GL_FLOAT_VEC3: glUniform3f(location, value.x, value.y, value.z); break;
    case GL_FLOAT_VEC4: glUniform4f(location, value.x, value.y, value.z, value.w); break;
    case GL_FLOAT_MAT4: glUniformMatrix4fv(location, 1, GL_FALSE, &value.x); break;
    default: break;
    }
}

} // namespace

ProgramState* ProgramState::create(Program* program) {
    return program ? autoreleased(new ProgramState(program)) : nullptr;
}

ProgramState* ProgramState::getOrCreate(Program* program) {
    if (program && !program->sharedState)
        program->sharedState = create(program);
    return program ? program->sharedState : nullptr;
}

ProgramState::~ProgramState() {
    // The program holds no reference to its shared state, so the pointer must not outlive it. A
    // state that is not the shared one leaves it alone.
    if (program->sharedState == this)
        program->sharedState = nullptr;
}

void ProgramState::setUniform(std::string_view name, const Uniform& value) {
    if (const auto found = uniforms.find(name); found != uniforms.end())
        found->second = value;
    else
        uniforms.emplace(name, value);
    ++revision;
}

void ProgramState::setUniformTexture(std::string_view name, Texture* value) {
    if (value)
        textures.insert_or_assign(std::string(name), value);
    else
        textures.erase(std::string(name));
    ++revision;
}

const ProgramState::Uniform* ProgramState::getUniform(std::string_view name) const {
    const auto found = uniforms.find(name);
    return found == uniforms.end() ? nullptr : &found->second;
}

bool ProgramState::apply() const {
    if (!program->use())
        return false;
    // Uniforms that this state never set become zero, so that it inherits nothing from another state of the program.
    for (const auto& [name, slot] : program->uniforms) {
        // The table also lists `u_projection`, which becomes zero here unless set, so the renderer
        // must set it after this call.
        const Uniform* value = getUniform(name);
        upload(slot.location, slot.type, value ? widened(*value) : Mat4(0));
    }
    GLint unit = 0;
    // Must follow the loop above, which puts samplers without a value on unit 0. The first texture
    // here takes unit 1, which leaves unit 0 to `u_texture`.
    for (const auto& [name, texture] : textures) {
        glActiveTexture(GL_TEXTURE0 + ++unit);
        texture->bind();
        glUniform1i(program->getUniformLocation(name), unit);
    }
    glActiveTexture(GL_TEXTURE0);
    return true;
}

} // namespace tessel
