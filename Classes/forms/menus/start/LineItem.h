#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/scene/Node.h"

#include <string>

namespace cc {
class AniPlayer;
}

namespace qor {

class FormMainMenuUI;

/// The path on the map from the level of its index to the next one. Its animation has three actions in a row: still
/// ahead, leading into the current level, and passed.
class LineItem : public cc::CreateSimpleT<LineItem, tessel::Node> {
public:
    LineItem(int index, std::string file, int actionId, FormMainMenuUI* /*unused*/)
        : index(index), file(std::move(file)), firstAction(actionId) {}

    /// False when there is no such animation.
    bool init() override;
    void setLineIndex(int newIndex);
    /// Does nothing beyond the last level.
    void fillLineInfo();
    /// Does nothing: `fillLineInfo` draws the whole line whenever its index changes.
    void updateLineInfo() {}

    /// 0 ahead, 1 into the current level, 2 passed.
    int getStage() const;

private:
    int index;
    std::string file;
    int firstAction;
    cc::AniPlayer* player = nullptr;
};

} // namespace qor
