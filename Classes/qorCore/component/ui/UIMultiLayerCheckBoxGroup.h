#pragma once

#include "qorCore/component/ui/UICheckBoxGroup.h"

namespace cc {

/// Tabs: each member check box is bound to a form, its layer. Checking a box sends the shown layer out and brings in
/// its own, which is built on first use and then kept.
class UIMultiLayerCheckBoxGroup : public CreateSimpleT<UIMultiLayerCheckBoxGroup, UICheckBoxGroup> {
public:
    UIMultiLayerCheckBoxGroup(const std::string& form, const std::string& element, const UISourceControlData& data);

    void setCurrentLayerByCheckBoxName(const std::string& name);
    /// The container of the shown form, or null.
    UIBase* getCurrentLayer() const;

    void onChildCreateComplete() override;
    void beforeRunEnterAction() override;
    void runEnterAction() override;
    void runOutAction() override;
    void onExit() override;

private:
    /// -1 for a box without a form.
    int findLayerOf(const std::string& boxName) const;
    void createLayer(int position);
    /// Every layer but that one skips its enter action; -1 lets them all run it.
    void skipEnterActionsExcept(int position);
    void setCurrentBoxChecked(bool checked);

    std::vector<std::string> layerNames;
    std::vector<WeakElement<UIBase>> layers;
    int currentLayer = -1;
    int zOffset = 0;
    bool leavingLayerGoesBehind = false;
};

} // namespace cc
