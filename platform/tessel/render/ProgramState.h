#pragma once

#include "tessel/base/Geometry.h"
#include "tessel/base/Object.h"
#include "tessel/base/Ref.h"
#include "tessel/render/Program.h"
#include "tessel/render/Texture.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tessel {

/// A program with values for its uniforms. Names that the program lacks are ignored.
class ProgramState : public Object {
public:
    using Uniform = std::variant<int, float, Vec2, Vec3, Vec4, Mat4>;

    /// A state of its own; null without a program.
    static ProgramState* create(Program* program);
    /// The one state that all callers share for this program.
    static ProgramState* getOrCreate(Program* program);
    ~ProgramState() override;

    Program* getProgram() const { return program; }
    void setUniformInt(std::string_view name, int value) { setUniform(name, value); }
    void setUniformFloat(std::string_view name, float value) { setUniform(name, value); }
    void setUniformVec2(std::string_view name, const Vec2& value) { setUniform(name, value); }
    void setUniformVec3(std::string_view name, const Vec3& value) { setUniform(name, value); }
    void setUniformVec4(std::string_view name, const Vec4& value) { setUniform(name, value); }
    void setUniformMat4(std::string_view name, const Mat4& value) { setUniform(name, value); }
    /// For a sampler other than `u_texture`.
    void setUniformTexture(std::string_view name, Texture* value);
    /// What was last set under the name, or null.
    const Uniform* getUniform(std::string_view name) const;

    /// For the renderer: uses the program and sets its uniforms. False when it does not compile.
    bool apply() const;
    /// For the renderer: grows with every change.
    unsigned getRevision() const { return revision; }

private:
    explicit ProgramState(Program* program) : program(program) {}
    void setUniform(std::string_view name, const Uniform& value);

    Ref<Program> program;
    std::map<std::string, Uniform, std::less<>> uniforms;
    std::map<std::string, Ref<Texture>, std::less<>> textures;
    unsigned revision = 0;
};

} // namespace tessel
