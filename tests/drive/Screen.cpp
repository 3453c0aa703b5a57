/*
 * Looks at the running game as it stands, so that the driver can find controls, know when the
 * screen is at rest and compare states. Control lookups start from `shownScene`, which sees
 * through a fade to the scene coming in, while questions about forms go to the UI manager.
 * `digest` hashes the save together with that scene's node tree. Nothing is kept between calls, so
 * an answer holds only until the game moves on.
 */
#include "tests/drive/Screen.h"

#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Log.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tessel/scene/FadeTransition.h"
#include "tessel/storage/KeyValueStore.h"

#include <algorithm>

namespace drive {

namespace {

cc::UIManager& ui() {
    return cc::UIManager::getInstance();
}

cc::UIBase* topContainer() {
    return ui().getTopPopUpForm() ? ui().getTopPopUpForm() : ui().getCurrentForm();
}

tessel::Scene* shownScene() {
    tessel::Scene* scene = tessel::Director::instance().getRunningScene();
    const auto* fade = dynamic_cast<tessel::FadeTransition*>(scene);
    return fade ? fade->getIncomingScene() : scene;
}

void collectShown(tessel::Node* node, std::vector<cc::UIBase*>& controls) {
    // An invisible node hides all below it, so its children are not visited.
    if (!node || !node->isVisible())
        return;
    if (auto* control = dynamic_cast<cc::UIBase*>(node))
        controls.push_back(control);
    for (tessel::Node* child : node->getChildren())
        collectShown(child, controls);
}

/// A closed pop-up stays on screen, and takes touches, for one more frame.
bool isClosedPopUpShown() {
    const tessel::Node* layer = ui().getPopUpLayer();
    // Only UI children that are not in the list of open pop-ups count; other nodes in the layer
    // don't matter.
    const auto isClosed = [open = ui().getPopUpForms()](tessel::Node* child) {
        return dynamic_cast<cc::UIBase*>(child) && std::ranges::find(open, child) == open.end();
    };
    return layer && std::ranges::any_of(layer->getChildren(), isClosed);
}

void describe(const tessel::Node& node, std::string& text) {
    // %a writes a number exactly, so the smallest shift changes the digest. The brackets keep
    // nesting apart: two children of one node read differently from a child with a child of its
    // own.
    text += cc::Tools::string_format("(%a %a %a %a %d %d", node.getPositionX(), node.getPositionY(), node.getRotation(),
                                     node.getScaleX(), node.isVisible(), node.getOpacity());
    for (const tessel::Node* child : node.getChildren())
        describe(*child, text);
    text += ')';
}

} // namespace

std::vector<std::string> openForms() {
    std::vector<std::string> names;
    if (const cc::UIBase* main = ui().getCurrentForm())
        names.push_back(main->getFormName());
    for (const cc::UIBase* popUp : ui().getPopUpForms())
        names.push_back(popUp->getFormName());
    return names;
}

std::string topForm() {
    return topContainer() ? topContainer()->getFormName() : "";
}

bool isAtRest() {
    const auto& director = tessel::Director::instance();
    // During a fade the running scene is the fade itself, so it differs from the shown one.
    return !director.getNextScene() && director.getRunningScene() == shownScene() && topContainer() &&
           topContainer()->isAtRest() && !isClosedPopUpShown();
}

std::vector<cc::UIBase*> shownControls() {
    std::vector<cc::UIBase*> controls;
    collectShown(shownScene(), controls);
    return controls;
}

cc::UIBase* findShownControl(const std::string& form, const std::string& control) {
    const auto parts = cc::Tools::split(control, "#");
    // For "or3#2" one match is to be skipped: the first takes `skipped` from 1 to 0, and the
    // second is returned.
    int skipped = parts.size() > 1 ? cc::Tools::toInt(parts[1]) - 1 : 0;
    // Notes a name that the layout does not have, which a null result alone can't tell from a
    // hidden control.
    if (cc::UIManager::getInstance().getUIDataIndexByName(form, parts[0]).blockIndex < 0)
        tessel::noteMissing("control", form + "/" + parts[0]);
    for (cc::UIBase* shown : shownControls())
        if (shown->getFormName() == form && shown->getElementName() == parts[0] && skipped-- == 0)
            return shown;
    return nullptr;
}

tessel::Vec2 middleOf(const cc::UIBase& control) {
    // The touch area may differ from the drawn one, and a tap must hit the former.
    const tessel::Vec2 world = control.convertToWorldSpace(control.getTouchRect().getCenter());
    return tessel::Director::instance().getView()->worldToView(world);
}

std::string storeDigest(const tessel::KeyValueStore::Values& values) {
    std::string text;
    // The order of the values is part of the hash.
    for (const auto& [key, value] : values)
        text += key + '=' + value + '\n';
    return cc::Tools::md5(text);
}

std::string digest() {
    std::string text = storeDigest(tessel::KeyValueStore::instance().all());
    if (const tessel::Scene* scene = shownScene())
        describe(*scene, text);
    return cc::Tools::md5(text);
}

} // namespace drive
