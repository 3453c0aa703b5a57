/*
 * Turns the layout tree and control data of a form into elements and keeps the main forms that are
 * running. createFormByName makes a container, and createElementByBlockTreeData and createElement
 * then call each other down the tree, choosing for each block a ready-made control, a custom
 * creator or the creator of its type. runWithFormByName builds a form once per layer and reuses it
 * later, swapping it with the current one. initUISystem must have been given a scene before a new
 * main form can run.
 */
#include "qorCore/component/ui/UIManager.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/BlurBackdrop.h"
#include "qorCore/component/ui/UIVideoPlayBoxCache.h"
#include "tessel/base/Log.h"
#include "tessel/base/Nesting.h"

namespace cc {
namespace {

constexpr int ROOT_Z_ORDER = 100;
// Only the order of these four counts among the layers: main forms lowest, then middle, pop-ups
// and teaching on top, whatever order they are added in.
constexpr int MAIN_FORM_Z_ORDER = 100;
constexpr int MIDDLE_Z_ORDER = 101;
constexpr int POP_UP_Z_ORDER = 102;
constexpr int TEACH_Z_ORDER = 103;
// The type given to a custom creator that builds a whole form and not one block.
constexpr int WHOLE_FORM = -1;

// Set while a manager exists, so that getExistingInstance can answer null without making one.
UIManager* existingInstance = nullptr;

UIBase* addLayer(tessel::Node& root, int zOrder) {
    UIBase* layer = UIBase::create();
    root.addChild(layer, zOrder);
    return layer;
}

} // namespace

UIManager::UIManager() {
    existingInstance = this;
}

UIManager::~UIManager() {
    existingInstance = nullptr;
}

UIManager* UIManager::getExistingInstance() {
    return existingInstance;
}

// Clears even when the scene is null; the layers are then empty, and runWithFormByName builds no
// new form.
void UIManager::initUISystem(tessel::Node* scene) {
    clear();
    UIVideoPlayBoxCache::getInstance().clear();
    if (!scene) {
        return;
    }
    tessel::Node* root = tessel::Node::create();
    scene->addChild(root, ROOT_Z_ORDER);
    mainFormLayer = addLayer(*root, MAIN_FORM_Z_ORDER);
    popUpLayer = addLayer(*root, POP_UP_Z_ORDER);
    teachLayer = addLayer(*root, TEACH_Z_ORDER);
    middleLayer = addLayer(*root, MIDDLE_Z_ORDER);
    // A lock of 3 is gone after three steps, and the counter stops at 0.
    const auto countDownTouchLock = [this](float) {
        if (touchLockCounter > 0) {
            --touchLockCounter;
        }
    };
    mainFormLayer->schedule(countDownTouchLock, "singleTouchEventCheckerUpdate");
}

// Drops what belongs to the running scene. Registered creators, ready-made controls and the
// elements that skip actions are kept for the next one.
void UIManager::clear() {
    mainFormLayer = middleLayer = popUpLayer = teachLayer = {};
    mainForms.clear();
    popUps.clear();
    blurBackdrop = {};
    removeAllSpecialUIRefreshFunction();
    removeAllUnnamedUIRefreshFunctions();
}

void UIManager::registerUIControlCreateFunc(int type, ControlCreator creator) {
    controlCreators[type] = std::move(creator);
}

void UIManager::registUICustomControlCreateFunc(const std::string& form, const std::string& element,
                                                CustomCreator creator) {
    customCreators[{form, element}] = std::move(creator);
}

// A type without a creator gives a plain element. createElement checks for a creator beforehand
// and leaves such blocks out.
UIBase* UIManager::createUIControlBySourceControlType(int type, const std::string& form, const std::string& element,
                                                      const UISourceControlData& data) {
    const ControlCreator* creator = findIn(controlCreators, type);
    return creator ? (*creator)(form, element, data) : UIBase::create();
}

// Builds depth first, so a child's onChildCreateComplete runs before its parent's. The parent is
// told even when it has no children or they are nested too deep.
void UIManager::createElementByBlockTreeData(const BlockTreeData& node, UIBase* parent,
                                             const UIFormControlData& formData) {
    if (!parent) {
        return;
    }
    // A form built inside another adds its levels to those around it.
    if (levelsBeingBuilt < tessel::MAX_NESTING_DEPTH) {
        ++levelsBeingBuilt;
        for (const auto& [name, child] : node.children) {
            createElement(*child, parent, formData);
        }
        if (--levelsBeingBuilt == 0) {
            // Reset when the outermost level ends, so a build reports its excess depth once and
            // the next build can report again.
            deepFormRefused = false;
        }
    } else if (!node.children.empty() && !deepFormRefused) {
        tessel::logNestedTooDeep("The form " + parent->getFormName());
        deepFormRefused = true;
    }
    parent->onChildCreateComplete();
}

// A block without control data, or whose type nobody can create, is left out together with
// everything below it. The children of a ready-made control are not built from the tree, and a
// custom creator has to attach its result and build children itself.
void UIManager::createElement(const BlockTreeData& node, UIBase* parent, const UIFormControlData& formData) {
    const UISourceControlData* data = findIn(formData, node.name);
    if (!data) {
        return;
    }
    const std::string& form = parent->getFormName();
    if (UIBase* ready = getPreCreateUI(form, node.name)) {
        parent->addElement(ready);
    } else if (const CustomCreator* creator = findIn(customCreators, ElementKey{form, node.name})) {
        (*creator)({data->type, form, node.name, formData, parent, &node});
    } else if (controlCreators.contains(data->type)) {
        UIBase* element = createUIControlBySourceControlType(data->type, form, node.name, *data);
        // Added before its children are built.
        parent->addElement(element);
        createElementByBlockTreeData(node, element, formData);
    }
}

// Goes straight to the creator of the type, passing over ready-made controls and custom creators.
// The result has no parent yet.
UIBase* UIManager::createLoneElement(const std::string& form, const std::string& element, bool withChildren) {
    const BlockTreeData* node = getBlockTreeDataByName(form, element);
    const UISourceControlData& data = getUISourceControlData(form, element);
    if (!node || data.type < 0) {
        tessel::noteMissing("control", form + "/" + element);
        return nullptr;
    }
    UIBase* control = createUIControlBySourceControlType(data.type, form, element, data);
    if (withChildren) {
        createElementByBlockTreeData(*node, control, *getFormControlData(form));
    }
    return control;
}

UIBase* UIManager::createFormByName(const std::string& name, bool runEnter) {
    const BlockTreeData* root = getFormRoot(name);
    const UIFormControlData* formData = getFormControlData(name);
    // A tab that names its own form as its page would otherwise be built without end.
    if (!root || !formData || !formsBeingBuilt.insert(name).second) {
        return nullptr;
    }
    UIBase* container = getPreCreateUI(name, name);
    if (!container) {
        container = UIBase::create();
        // The children take their form name from the parent, so it has to be set before they are
        // created.
        container->setUIElementName(name, name);
        if (const CustomCreator* creator = findIn(customCreators, ElementKey{name, name})) {
            (*creator)({WHOLE_FORM, name, name, *formData, container, root});
        } else {
            createElementByBlockTreeData(*root, container, *formData);
        }
    }
    // From here on the calls below may build the same form again.
    formsBeingBuilt.erase(name);
    container->onFormReady();
    container->beforeRunEnterAction();
    if (runEnter) {
        container->runEnterAction();
    }
    return container;
}

void UIManager::runWithFormByName(const std::string& name, MainFormLayerIndex layer) {
    // Looked up without adding an entry for a layer or a name that is not there.
    UIBase* form = orEmpty(findIn(orEmpty(findIn(mainForms, layer)).kept, name)).get();
    const bool isNew = !form;
    if (isNew) {
        form = mainFormLayer ? createFormByName(name, true) : nullptr;
        // A form that cannot be built leaves the current one in place.
        if (!form) {
            return;
        }
        mainForms[layer].kept[name] = form;
    }
    // Running the current form again plays its enter action but no out action.
    if (UIBase* previous = getCurrentForm(layer); previous && previous != form) {
        previous->runOutAction();
    }
    mainForms[layer].current = form;
    // A new form has already run its enter action in createFormByName and only needs to be
    // attached.
    if (!isNew) {
        form->runEnterAction();
    } else if (mainFormLayer) {
        mainFormLayer->addChild(form, layer);
    }
}

UIBase* UIManager::getCurrentForm(MainFormLayerIndex layer) const {
    return orEmpty(findIn(mainForms, layer)).current.get();
}

std::vector<UIBase*> UIManager::findKeptForms(const std::string& name, MainFormLayerIndex layer) const {
    std::vector<UIBase*> found;
    for (const auto& [index, forms] : mainForms) {
        UIBase* form = orEmpty(findIn(forms.kept, name)).get();
        if (form && (layer == ALL_LAYERS || layer == index)) {
            found.push_back(form);
        }
    }
    return found;
}

// Only the kept entry goes. A form that is current stays so until another replaces it, but running
// the name again builds a new one.
void UIManager::removeExistFormFromMapByName(const std::string& name, MainFormLayerIndex layer) {
    for (auto& [index, forms] : mainForms) {
        if (layer == ALL_LAYERS || layer == index) {
            forms.kept.erase(name);
        }
    }
}

void UIManager::setIgnoreScrollCheck(bool ignore) {
    // Set before the call, so that the functions called see the new value. UIListView uses these
    // events to switch its scrolling off and on.
    ignoreScrollCheck = ignore;
    callUIRefreshFunctionsWithName(ignore ? PAUSE_SCROLL_EVENT : RESUME_SCROLL_EVENT, true);
}

// The pairs form a set: registering twice counts once, and one removal undoes it.
void UIManager::registerSkipEnterActionElement(const std::string& form, const std::string& element) {
    skipEnterElements.emplace(form, element);
}

void UIManager::unRegisterSkipEnterActionElement(const std::string& form, const std::string& element) {
    skipEnterElements.erase({form, element});
}

bool UIManager::isElementSkipEnterAction(const std::string& form, const std::string& element) const {
    return skipEnterElements.contains({form, element});
}

bool UIManager::isElementSkipOutAction(const std::string& form, const std::string& element) const {
    return skipOutElements.contains({form, element});
}

// Replaces an earlier control for the same pair. Building a form with it does not remove it, so a
// later build finds it again. For a whole form, the form name is given twice.
void UIManager::preCreateUI(const std::string& form, const std::string& element, UIBase* control) {
    preCreated[{form, element}] = control;
}

// A pair stored with null reads the same as one that was never stored.
UIBase* UIManager::getPreCreateUI(const std::string& form, const std::string& element) const {
    return orEmpty(findIn(preCreated, ElementKey{form, element}));
}

bool UIManager::isPreCreateUIExist(const std::string& form, const std::string& element) const {
    return getPreCreateUI(form, element) != nullptr;
}

void UIManager::clearAllPreCreateUI() {
    preCreated.clear();
}

} // namespace cc
