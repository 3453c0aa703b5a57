/*
 * Keeps the tree of child elements in step with the engine's node tree, and ties an element's
 * callbacks to its life. Each listed element points back to its list's owner through listOwner,
 * which need not be its parent node. The list holds plain pointers, so every way out of the tree,
 * destruction included, has to clear both sides of that link. Look-up by name turns the name into
 * layout indices and then searches the lists depth first.
 */
#include "qorCore/component/ui/UIBase.h"

#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Log.h"
#include "tessel/events/EventListener.h"

#include <algorithm>

namespace cc {

// The mask is the one in force at construction; this element keeps it when the manager's mask
// changes later.
UIBase::UIBase() : touchGroupMask(UIManager::getInstance().getTouchGroupMask()) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

UIBase::~UIBase() {
    leaveElementList();
    for (UIBase* child : childElements) {
        // A child may outlive this element through another reference, and would otherwise reach
        // into a destroyed list when it leaves.
        child->listOwner = nullptr;
    }
    removeRefreshFunctions();
}

void UIBase::setUIElementName(const std::string& form, const std::string& element) {
    formName = form;
    elementName = element;
    const auto& index = UIManager::getInstance().getUIDataIndexByName(form, element);
    formIndex = index.formIndex;
    blockIndex = index.blockIndex;
    if (!element.empty()) {
        alignmentFlags = getBlockValue(FormDataType::Alignment);
    }
}

int UIBase::getBlockValue(FormDataType type) const {
    return UIManager::getInstance().getBlockDataByType(formIndex, blockIndex, type);
}

UIBase* UIBase::findChildByName(const std::string& form, const std::string& name, Need need) {
    const auto& index = UIManager::getInstance().getUIDataIndexByName(form, name);
    // Elements without a block have the indices -1, so searching for a name that is not in the
    // layout could match one of them.
    if (index.formIndex >= 0 && index.blockIndex >= 0)
        return findChildByIndex(index.formIndex, index.blockIndex);
    if (need == Need::Required)
        tessel::noteMissing("control", form + "/" + name);
    return nullptr;
}

UIBase* UIBase::findChildByIndex(int form, int block) {
    if (formIndex == form && blockIndex == block) {
        return this;
    }
    for (UIBase* child : childElements) {
        if (UIBase* found = child->findChildByIndex(form, block)) {
            return found;
        }
    }
    return nullptr;
}

void UIBase::addElement(UIBase* child) {
    if (!child || child->getParent()) {
        return;
    }
    addToChildrenList(child);
    addChild(child, child->layoutZOrder);
    // The child's position is still in screen coordinates, so it is converted here and also
    // becomes its layout position.
    child->placeAt(convertToNodeSpace(child->getPosition()));
}

void UIBase::addToChildrenList(UIBase* child) {
    if (child) {
        // Leaving the old list first keeps an element in one list at a time; adding it again to
        // the same list moves it to the end.
        child->leaveElementList();
        child->listOwner = this;
        childElements.push_back(child);
    }
}

std::vector<UIBase*> UIBase::getChildElementsByZOrder() const {
    std::vector<UIBase*> sorted = childElements;
    // The name settles equal z-orders, because this sort does not keep the order of equals.
    std::ranges::sort(sorted, {}, [](UIBase* child) { return std::pair(child->getLocalZOrder(), child->elementName); });
    return sorted;
}

void UIBase::leaveElementList() {
    // The owner is cleared as it is read, so a second call, such as the one from the destructor,
    // does nothing.
    if (UIBase* owner = std::exchange(listOwner, nullptr)) {
        std::erase(owner->childElements, this);
    }
}

UIBase* UIBase::getParentElement() const {
    return dynamic_cast<UIBase*>(getParent());
}

void UIBase::removeFromParentAndCleanup(bool withCleanup) {
    leaveElementList();
    Node::removeFromParentAndCleanup(withCleanup);
}

void UIBase::removeChild(tessel::Node* child, bool withCleanup) {
    // A node that is not a child of this one keeps its place in its list.
    if (auto* element = dynamic_cast<UIBase*>(child); element && element->getParent() == this) {
        element->leaveElementList();
    }
    Node::removeChild(child, withCleanup);
}

void UIBase::removeAllChildrenWithCleanup(bool withCleanup) {
    // The list is emptied and the links are cut before the nodes are released, so no dying child
    // searches it.
    for (UIBase* child : std::exchange(childElements, {})) {
        child->listOwner = nullptr;
    }
    Node::removeAllChildrenWithCleanup(withCleanup);
}

void UIBase::forEachChildElement(void (UIBase::*operation)()) {
    // The operation may add elements, or remove and destroy them.
    const std::vector<WeakElement<UIBase>> snapshot(childElements.begin(), childElements.end());
    for (const auto& child : snapshot) {
        // An element destroyed by an earlier call is skipped, and the reference keeps this one
        // alive even if the operation removes it.
        if (const tessel::Ref<UIBase> held = child.get()) {
            (held.get()->*operation)();
        }
    }
}

tessel::ProgramState* UIBase::getBaseGLProgramState() const {
    return nullptr;
}

void UIBase::onEnter() {
    Node::onEnter();
    enterDelegate(this);
}

void UIBase::onExit() {
    exitDelegate(this);
    Node::onExit();
    removeRefreshFunctions();
}

void UIBase::removeRefreshFunctions() {
    // Does not create the manager when there is none, since this also runs from the destructor.
    if (UIManager* manager = UIManager::getExistingInstance()) {
        manager->removeUIRefreshFunction(this);
        manager->removeUIRefreshByNameFunction(this);
    }
}

void UIBase::post(std::function<void()> work) {
    Tools::pushFunctionToTesselThread(selfWatcher.guard([this, work = std::move(work)] {
        // The guard checks that the element exists when the work starts; this keeps it alive if
        // the work itself removes it.
        tessel::keepUntilFrameEnd(this);
        work();
    }));
}

} // namespace cc
