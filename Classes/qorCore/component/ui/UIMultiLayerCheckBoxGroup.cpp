/*
 * Ties the check boxes of a group to forms through two lists, box names and layer names, matched
 * by position. A checked box leads to a switch that sends the shown layer out, moves the current
 * index, builds the new form if its slot is empty, and then brings it in. Built layers in the
 * background are registered with the UI manager to skip their enter action, and the group
 * withdraws those registrations when it exits.
 */
#include "qorCore/component/ui/UIMultiLayerCheckBoxGroup.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UICheckBox.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/UIManager.h"

#include <algorithm>

namespace cc {
namespace {

enum Field { LAYER_NAMES = 4, LEAVING_GOES_BEHIND, Z_OFFSET };

constexpr int NO_LAYER = -1;

} // namespace

UIMultiLayerCheckBoxGroup::UIMultiLayerCheckBoxGroup(const std::string& form, const std::string& element,
                                                     const UISourceControlData& data) {
    const UIControlFields fields(data);
    initGroup(form, element, data);
    layerNames = fields.list(LAYER_NAMES);
    // One empty slot for each name, so an index that is valid in one list is valid in the other.
    layers.resize(layerNames.size());
    leavingLayerGoesBehind = fields.number(LEAVING_GOES_BEHIND) != 0;
    zOffset = fields.number(Z_OFFSET);
}

void UIMultiLayerCheckBoxGroup::onChildCreateComplete() {
    adoptMembers([this](UICheckBox& box) {
        setCurrentLayerByCheckBoxName(box.getElementName());
        checkOnly(box.isChecked() ? &box : nullptr);
    });
    // A box may already be checked once the group is complete, and its layer has to be shown then
    // too. With several checked, each switches in turn and the last one's layer stays.
    for (const auto& box : members) {
        if (box && box->isChecked()) {
            setCurrentLayerByCheckBoxName(box->getElementName());
        }
    }
}

// Takes the box's position among the members, then the first layer with the same form name. With
// layer names A, B, A the third box gives 0, not 2, so going from the first box to the third keeps
// the layer as it is.
int UIMultiLayerCheckBoxGroup::findLayerOf(const std::string& boxName) const {
    const auto position = std::ranges::find(memberNames, boxName) - memberNames.begin();
    if (!hasIndex(memberNames, position) || !hasIndex(layerNames, position)) {
        return NO_LAYER;
    }
    // Boxes that name the same form share its layer.
    return static_cast<int>(std::ranges::find(layerNames, layerNames[position]) - layerNames.begin());
}

UIBase* UIMultiLayerCheckBoxGroup::getCurrentLayer() const {
    return orEmpty(findAt(layers, currentLayer)).get();
}

void UIMultiLayerCheckBoxGroup::setCurrentLayerByCheckBoxName(const std::string& name) {
    const int position = findLayerOf(name);
    if (position == NO_LAYER || position == currentLayer) {
        return;
    }
    const int zOrder = getLocalZOrder() + zOffset;
    if (UIBase* leaving = getCurrentLayer()) {
        // The entering layer gets zOrder itself, and the leaving one lies a step below or above it
        // while its out action plays. For a group at 5 with an offset of 2, the new layer is at 7
        // and the old one at 6 or 8.
        leaving->setLocalZOrder(leavingLayerGoesBehind ? zOrder - 1 : zOrder + 1);
        leaving->runOutAction();
    }
    currentLayer = position;
    // Comes before the layer is built and entered: a registration left from its time in the
    // background would suppress the enter action.
    skipEnterActionsExcept(position);
    if (!getCurrentLayer()) {
        createLayer(position);
    }
    if (UIBase* layer = getCurrentLayer()) {
        layer->setLocalZOrder(zOrder);
        layer->runEnterAction();
    }
}

void UIMultiLayerCheckBoxGroup::createLayer(int position) {
    // Built without its enter action, which the caller starts after setting the z order. If this
    // fails the slot stays empty, and a later switch back to the layer tries again.
    UIBase* layer = UIManager::getInstance().createFormByName(layerNames[position], false);
    if (!layer) {
        return;
    }
    addElement(layer);
    // The group may be in mid-flight; the layer belongs where the group will come to rest.
    layer->placeAt(layer->getPosition() + getPosition() - getLayoutPosition());
    layers[position] = layer;
}

void UIMultiLayerCheckBoxGroup::skipEnterActionsExcept(int position) {
    UIManager& manager = UIManager::getInstance();
    for (int i = 0; i < std::ssize(layers); ++i) {
        if (position == NO_LAYER || i == position) {
            manager.unRegisterSkipEnterActionElement(layerNames[i], layerNames[i]);
        } else if (layers[i]) {
            // Slots without a form are passed over. That includes the second slot of a repeated
            // name, which would otherwise register the form being shown.
            manager.registerSkipEnterActionElement(layerNames[i], layerNames[i]);
        }
    }
}

void UIMultiLayerCheckBoxGroup::setCurrentBoxChecked(bool checked) {
    const std::string* name = findAt(memberNames, currentLayer);
    for (const auto& box : members) {
        if (name && box && box->getElementName() == *name) {
            box->setCheckedWithoutChangeCallFunc(checked);
        }
    }
}

void UIMultiLayerCheckBoxGroup::beforeRunEnterAction() {
    // The first layer was built before the group's ancestors moved to the window's edges, and has made that move
    // itself.
    for (UIBase* layer : stillAlive(layers)) {
        // The world origin in the group's own coordinates, so the layer lands there wherever the
        // group stands.
        layer->placeAt(convertToNodeSpace({0, 0}));
    }
    UIBase::beforeRunEnterAction();
}

void UIMultiLayerCheckBoxGroup::runEnterAction() {
    setCurrentBoxChecked(true);
    UIBase::runEnterAction();
}

void UIMultiLayerCheckBoxGroup::runOutAction() {
    setCurrentBoxChecked(false);
    UIBase::runOutAction();
}

void UIMultiLayerCheckBoxGroup::onExit() {
    // The registrations live in the manager, not in the group. Left behind, they would still
    // suppress the enter actions of these forms when they are built elsewhere.
    skipEnterActionsExcept(NO_LAYER);
    UIBase::onExit();
}

} // namespace cc
