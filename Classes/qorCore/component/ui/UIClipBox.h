#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UISourceControlData.h"
#include "tessel/scene/ClippingNode.h"

namespace cc {

/// Shows its children through a stencil image. They move into the clip a frame after they were built, and from then
/// on are no longer found by name.
class UIClipBox : public CreateSimpleT<UIClipBox, UIBase> {
public:
    UIClipBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    tessel::ClippingNode* getClippingNode() const { return clip; }
    void onChildCreateComplete() override;

private:
    tessel::Ref<tessel::ClippingNode> clip = tessel::ClippingNode::create();
};

} // namespace cc
