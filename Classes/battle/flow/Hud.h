#pragma once

#include <string>

namespace cc {
class UIBase;
class UILabelBase;
} // namespace cc

/// The controls of the battle's form, by editor name. Any of them, and the form itself, may be missing.
namespace qor::hud {

inline constexpr const char* FORM = "battle_ui";

cc::UIBase* form();
cc::UIBase* control(const std::string& name);
/// The control "or" + number.
cc::UIBase* box(int number);
cc::UILabelBase* label(const std::string& name);

void show(const std::string& name, bool visible);
void setText(const std::string& name, const std::string& text);
/// Switched off, the form swallows every touch, so the plane cannot be steered either.
void setTouchEnabled(bool enabled);

/// "3/7".
std::string outOf(int count, int total);

} // namespace qor::hud
