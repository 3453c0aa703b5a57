/*
 * Declares an action over time that holds its two end values and the uniform's name, and looks up
 * the shader state anew at every update.
 */
#pragma once

#include "tessel/actions/Action.h"

#include <string>

/// Moves a float uniform of a node's shader evenly from one value to another.
class ShaderUniformFloatChangeTo : public tessel::IntervalAction {
public:
    static ShaderUniformFloatChangeTo* create(float seconds, float from, float to, const std::string& uniform);

    ShaderUniformFloatChangeTo* clone() const override { return create(getDuration(), from, to, uniform); }
    // Swaps the fixed ends, so it runs from `to` back to `from` whatever the uniform holds at that
    // moment.
    ShaderUniformFloatChangeTo* reverse() const { return create(getDuration(), to, from, uniform); }
    void update(float progress) override;

private:
    ShaderUniformFloatChangeTo(float seconds, float from, float to, std::string uniform)
        : IntervalAction(seconds), from(from), to(to), uniform(std::move(uniform)) {}

    float from;
    float to;
    std::string uniform;
};
