#pragma once

#include "tessel/base/Object.h"
#include "tessel/render/GlName.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tessel {

class ProgramState;

/// A vertex and a fragment shader in GLSL ES 1.00, compiled when first drawn with. One that does not compile is logged
/// once, and what uses it is drawn with the standard program.
/// Vertices arrive in world space as `a_position`, `a_color` and `a_texCoord`. The renderer sets `u_projection` and the
/// sampler `u_texture`. The standard vertex shader hands on `varying vec4 v_color` and `varying vec2 v_texCoord`.
/// A fragment shader need not declare a precision.
class Program : public Object {
public:
    static const char* const STANDARD_VERTEX_SHADER;
    /// The texture times the vertex colour.
    static const char* const STANDARD_FRAGMENT_SHADER;

    /// The attribute locations of every program.
    enum Attribute : unsigned { POSITION, COLOR, TEX_COORD };

    static Program* create(std::string vertexSource, std::string fragmentSource);
    /// With the standard vertex shader.
    static Program* create(std::string fragmentSource);

    /// For the renderer: makes it GL's current program. False when it does not compile.
    bool use();
    /// For the renderer: -1 for an unknown name.
    int getUniformLocation(std::string_view uniform) const;

private:
    friend class ProgramState;

    struct Uniform {
        int location;
        unsigned type;
    };

    Program(std::string vertexSource, std::string fragmentSource);
    bool link();

    std::string vertexSource;
    std::string fragmentSource;
    GlName name;
    bool broken = false;
    std::map<std::string, Uniform, std::less<>> uniforms;
    /// Not owned: the state clears this when it goes.
    ProgramState* sharedState = nullptr;
};

} // namespace tessel
