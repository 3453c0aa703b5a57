/*
 * Carries a node through its life: making, colour, components, stage and drawing. Colour flows
 * down the tree, each node deriving its displayed values from its parent's and passing on only
 * changes. Entering and leaving the stage go to the components first, then through the children.
 * Drawing multiplies transforms on the way down and asks the visiting camera whether the node
 * itself is seen. Children may be null gaps, and callbacks may change the lists, which shapes the
 * loops here.
 */
#include "tessel/scene/Node.h"

#include "tessel/actions/ActionManager.h"
#include "tessel/base/Prefetch.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/loop/Director.h"
#include "tessel/scene/Camera.h"
#include "tessel/scene/NodeExtras.h"

#include <utility>

namespace tessel {

Node* Node::create() {
    return autoreleased(new Node);
}

Node::Node()
    : arrival(++arrivals), scheduler(Director::instance().getScheduler()),
      actionManager(Director::instance().getActionManager()) {}

Node::~Node() {
    scheduler->unscheduleAllForTarget(this);
    if (extras) {
        getEventDispatcher()->removeEventListenersForTarget(this);
        while (!extras->components.empty())
            removeComponent(extras->components.back()->getName());
    }
    // The list is emptied before any child is released, and each child forgets its parent first,
    // as another reference may keep it alive.
    for (Node* child : std::exchange(children, {})) {
        if (child) {
            child->parent = nullptr;
            child->release();
        }
    }
}

// Made on first write; the getters read without making it, so plain nodes stay small.
Node::Extras& Node::getExtras() {
    if (!extras)
        extras = std::make_unique<Extras>();
    return *extras;
}

std::vector<Ref<EventListener>>& Node::getListeners() {
    return getExtras().listeners;
}

void Node::setName(std::string value) {
    getExtras().name = std::move(value);
}

const std::string& Node::getName() const {
    static const std::string NO_NAME;
    return extras ? extras->name : NO_NAME;
}

bool Node::isVisibleInTree() const {
    return visible && (!parent || parent->isVisibleInTree());
}

void Node::setColor(const Color3B& value) {
    color = value;
    refreshDisplayedColor();
}

void Node::setOpacity(std::uint8_t value) {
    opacity = value;
    refreshDisplayedColor();
}

void Node::setCascadeColorEnabled(bool enabled) {
    // Only the children depend on this switch, so the node's own displayed colour stays.
    if (std::exchange(cascadesColor, enabled) != enabled)
        refreshChildColors();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (std::exchange(cascadesOpacity, enabled) != enabled)
        refreshChildColors();
}

void Node::refreshDisplayedColor() {
    const Color3B newColor = parent && parent->cascadesColor ? color * parent->displayedColor : color;
    const std::uint8_t newOpacity =
        parent && parent->cascadesOpacity ? multiplyChannels(opacity, parent->displayedOpacity) : opacity;
    // Nothing changed here means nothing new for the children, so the walk down stops.
    if (newColor == displayedColor && newOpacity == displayedOpacity)
        return;
    displayedColor = newColor;
    displayedOpacity = newOpacity;
    updateColor();
    if (cascadesColor || cascadesOpacity)
        refreshChildColors();
}

void Node::refreshChildColors() {
    // Goes by index, since an `updateColor` override may add children and move the list's storage.
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i])
            children[i]->refreshDisplayedColor();
    }
}

void Node::setProgramState(ProgramState* state) {
    getExtras().programState = state;
}

ProgramState* Node::getProgramState() const {
    return extras ? extras->programState.get() : nullptr;
}

void Node::setCameraMask(unsigned short mask, bool applyToChildren) {
    cameraMask = mask;
    // The call is virtual, so a child that holds nodes outside its children can pass the mask on
    // to them.
    if (applyToChildren)
        forEachChild([mask](Node& child) { child.setCameraMask(mask); });
}

bool Node::addComponent(Component* component) {
    if (!component || component->owner || getComponent(component->getName()))
        return false;
    getExtras().components.emplace_back(component);
    // The owner is set before `onAdd`, so the component can already reach its node there.
    component->owner = this;
    component->onAdd();
    if (running)
        component->onEnter();
    return true;
}

Component* Node::getComponent(std::string_view componentName) const {
    if (extras) {
        for (Component* component : extras->components) {
            if (component->getName() == componentName)
                return component;
        }
    }
    return nullptr;
}

bool Node::removeComponent(std::string_view componentName) {
    // This reference keeps the component alive through its last calls once the list has let go. It
    // also keeps `componentName` valid when that is the component's own name, as in the
    // destructor.
    const Ref<Component> component = getComponent(componentName);
    if (!component)
        return false;
    std::erase(extras->components, component.get());
    if (running)
        component->onExit();
    component->onRemove();
    component->owner = nullptr;
    return true;
}

void Node::tellComponents(void (Component::*news)()) {
    if (!extras)
        return;
    // Walks a copy, as a component may add or remove others. One added during `onEnter` is entered
    // by `addComponent` and is not in the copy, so it is not entered twice.
    for (Component* component : std::vector(extras->components))
        (component->*news)();
}

void Node::onEnter() {
    // Set before anyone is told, so children and components added by a callback enter at once.
    running = true;
    tellComponents(&Component::onEnter);
    forEachChild([this](Node& child) {
        if (running && !child.running)
            child.onEnter();
    });
    // A callback may have taken the node off stage again; it must then stay paused.
    if (running)
        resume();
}

void Node::onExit() {
    running = false;
    tellComponents(&Component::onExit);
    pause();
    forEachChild([](Node& child) {
        if (child.running)
            child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild([](Node& child) { child.cleanup(); });
}

void Node::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (!visible)
        return;
    const Mat4 transform = transformWithin(parentTransform);
    if (!backHidden || !showsItsBack(transform))
        visitContent(renderer, transform);
}

void Node::visitNow() {
    // `visit` applies the node's own transform, so it is given only the parent's.
    visit(Director::instance().getRenderer(), parent ? parent->getNodeToWorldTransform() : Mat4(1.0f));
}

void Node::visitContent(Renderer& renderer, const Mat4& transform, bool selfLast) {
    bool selfToDraw = isSeenByVisitingCamera();
    if (!children.empty()) {
        // The walk relies on draw order: negative children have to come first.
        sortAllChildren();
        // A child's visit may add and remove children, so the walk goes by a cursor that closing gaps keeps right.
        const std::uint32_t outerCursor = std::exchange(visitCursor, 0);
        while (visitCursor < children.size()) {
            if (visitCursor + PREFETCH_DISTANCE < children.size())
                prefetchObject(children[visitCursor + PREFETCH_DISTANCE]);
            Node* child = children[visitCursor];
            // The node draws once, before the first child that is not negative: z-orders -1, 0, 2
            // give -1, the node, 0, 2. The cursor stays put, so the child is looked up afresh
            // after `draw`.
            if (child && child->zOrder >= 0 && selfToDraw && !selfLast) {
                selfToDraw = false;
                draw(renderer, transform);
                continue;
            }
            ++visitCursor;
            if (child)
                child->visit(renderer, transform);
        }
        // Restored for an outer visit of this same node, which may still be under way.
        visitCursor = outerCursor;
    }
    if (selfToDraw)
        draw(renderer, transform);
}

bool Node::isSeenByVisitingCamera() const {
    const Camera* camera = Camera::getVisitingCamera();
    // A mask of 3 is seen by flags 1 and 2. Children are not skipped with the node; each checks
    // its own mask.
    return !camera || (camera->getCameraFlag() & cameraMask) != 0;
}

bool Node::showsItsBack(const Mat4& transform) {
    const Camera* camera = Camera::getVisitingCamera();
    if (!camera)
        return false;
    const Vec3 eye = Vec3(camera->getNodeToWorldTransform() * Vec4(0, 0, 0, 1));
    const Vec3 place = Vec3(transform * Vec4(0, 0, 0, 1));
    // With w = 0 the translation drops out and leaves a direction. For an eye 500 in front, an
    // unturned node gives a dot product of 500; turned by 180 about y it gives -500, its back.
    // Edge-on gives 0 and counts as the face.
    const Vec3 facing = Vec3(transform * Vec4(0, 0, 1, 0));
    return glm::dot(facing, eye - place) < 0;
}

void Node::draw(Renderer&, const Mat4&) {}

} // namespace tessel
