#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UISourceControlData.h"

namespace cc {

/// An image in the middle of its rectangle, tiled, mirrored or clamped out to the edges.
class UIBGSprite : public CreateSimpleT<UIBGSprite, UIBase> {
public:
    UIBGSprite(const std::string& form, const std::string& element, const UISourceControlData& data);

private:
    void addSprite(const UIControlFields& fields);
};

} // namespace cc
