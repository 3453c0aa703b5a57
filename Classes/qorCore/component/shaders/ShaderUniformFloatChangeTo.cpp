/*
 * Writes the interpolated value into the target's program state on every step, and does nothing
 * while no state is found.
 */
#include "qorCore/component/shaders/ShaderUniformFloatChangeTo.h"

#include "qorCore/component/shaders/UniformTarget.h"
#include "tessel/render/ProgramState.h"

ShaderUniformFloatChangeTo* ShaderUniformFloatChangeTo::create(float seconds, float from, float to,
                                                               const std::string& uniform) {
    return tessel::autoreleased(new ShaderUniformFloatChangeTo(seconds, from, to, uniform));
}

void ShaderUniformFloatChangeTo::update(float progress) {
    if (tessel::ProgramState* state = cc::findUniformTarget(target)) {
        // From 2 to 6, a progress of 0.25 gives 3. An action without duration jumps straight to
        // the end value, whatever progress it is given.
        state->setUniformFloat(uniform, getDuration() == 0 ? to : from + (to - from) * progress);
    }
}
