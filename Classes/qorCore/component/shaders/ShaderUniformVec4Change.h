/*
 * Declares an immediate action that holds a uniform's name and its new value, and needs its target
 * only on execution.
 */
#pragma once

#include "tessel/actions/Action.h"
#include "tessel/base/Geometry.h"

#include <string>

/// Sets a 4-vector uniform of a node's shader.
class ShaderUniformVec4Change : public tessel::InstantAction {
public:
    static ShaderUniformVec4Change* create(const std::string& uniform, const tessel::Vec4& value);

    ShaderUniformVec4Change* clone() const override { return create(uniform, value); }
    // The former value is never recorded, so reversing sets the same value again instead of
    // undoing it.
    ShaderUniformVec4Change* reverse() const { return clone(); }
    void execute() override;

private:
    ShaderUniformVec4Change(std::string uniform, const tessel::Vec4& value)
        : uniform(std::move(uniform)), value(value) {}

    std::string uniform;
    tessel::Vec4 value;
};
