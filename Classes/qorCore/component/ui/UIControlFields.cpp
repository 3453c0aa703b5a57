/*
 * Turns a field number into a value in two steps: the element's record gives an index, and the UI
 * manager's pool for that value type gives the value. The method must fit the field's kind, since
 * the same index in another pool is an unrelated value.
 */
#include "qorCore/component/ui/UIControlFields.h"

#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIManager.h"

namespace cc {

int UIControlFields::number(int field) const {
    return UIManager::getInstance().getControlIntDataByFindIndex(poolIndex(field));
}

float UIControlFields::decimal(int field) const {
    return UIManager::getInstance().getControlFloatDataByFindIndex(poolIndex(field));
}

const std::string& UIControlFields::text(int field) const {
    return UIManager::getInstance().getControlStringDataByFindIndex(poolIndex(field));
}

std::vector<std::string> UIControlFields::list(int field) const {
    return Tools::split(text(field), "|");
}

bool UIControlFields::hasText(int field) const {
    return !text(field).empty() && text(field) != "empty";
}

tessel::Color4B UIControlFields::color(int field) const {
    return Tools::getColor4BFromInt32(UIManager::getInstance().getControlUIntDataByFindIndex(poolIndex(field)));
}

bool UIControlFields::hasColor(int field) const {
    return color(field) != tessel::Color4B::CLEAR;
}

void UIControlFields::tint(tessel::Node& node, int field) const {
    // setColor gets the rgb part alone, so the alpha goes in separately as opacity.
    node.setColor(color(field).rgb());
    node.setOpacity(color(field).a);
}

} // namespace cc
