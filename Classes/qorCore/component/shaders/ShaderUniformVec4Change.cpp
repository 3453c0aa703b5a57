/*
 * Writes the stored vector once, when the action executes, and skips it if the target has no
 * program state.
 */
#include "qorCore/component/shaders/ShaderUniformVec4Change.h"

#include "qorCore/component/shaders/UniformTarget.h"
#include "tessel/render/ProgramState.h"

ShaderUniformVec4Change* ShaderUniformVec4Change::create(const std::string& uniform, const tessel::Vec4& value) {
    return tessel::autoreleased(new ShaderUniformVec4Change(uniform, value));
}

void ShaderUniformVec4Change::execute() {
    if (tessel::ProgramState* state = cc::findUniformTarget(target)) {
        state->setUniformVec4(uniform, value);
    }
}
