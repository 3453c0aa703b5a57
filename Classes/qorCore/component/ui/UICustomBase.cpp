/*
 * Builds a form from its layout: the root's own control if it has data, then the children beneath
 * it, and last the link to the parent.
 */
#include "qorCore/component/ui/UICustomBase.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UIManager.h"

namespace cc {

void UICustomBase::initWith(CustomControlCreateFuncParameters&& parameters) {
    UIManager& manager = UIManager::getInstance();
    setUIElementName(parameters.formName, "");

    // Children go under the root's own control if there is one, otherwise straight under the form.
    UIBase* holder = this;
    const UISourceControlData* ownData = findIn(parameters.formControlData, parameters.elementName);
    if (parameters.controlType >= 0 && ownData) {
        holder = manager.createUIControlBySourceControlType(parameters.controlType, parameters.formName,
                                                            parameters.elementName, *ownData);
        addElement(holder);
    }
    if (parameters.blockTreeData) {
        manager.createElementByBlockTreeData(*parameters.blockTreeData, holder, parameters.formControlData);
    }
    if (parameters.parent) {
        parameters.parent->addElement(this);
    }
}

} // namespace cc
