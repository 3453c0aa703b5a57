#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/scene/Node.h"

namespace cc {
class UIBase;
}

namespace qor {

class FormMainMenuUI;

/// One level on the map: passed, next or locked, and for a boss level with a skull. A tap opens the level's entry.
/// The map gives it another number when its piece is moved.
class LevelItem : public cc::CreateSimpleT<LevelItem, tessel::Node> {
public:
    LevelItem(FormMainMenuUI* menu, int level, int /*unused*/) : menu(menu), level(level) {}

    bool init() override;
    void setLevelId(int newLevel, int /*unused*/);
    /// Does nothing beyond the last level.
    void fillBlockInfo();

    int getLevel() const { return level; }
    /// Null when the layout lacks it.
    cc::UIBase* getPicture() const { return picture; }

private:
    void showNumber();

    FormMainMenuUI* menu;
    int level;
    cc::UIBase* picture = nullptr;
};

} // namespace qor
