/*
 * Shows a strip of tabs in which the selected one has its own width, and animates the change from
 * one tab to another. The constructors build the strip and lay it out at once through layOutTabs.
 * Later a tap or a caller goes through setCurLayerIndex, which just notes the new tab; the next
 * update then runs animateTab on the tabs and announceSelection for the page, the action and the
 * callback. Both paths use dressTab for looks and hit rectangles, so a tab ends up the same either
 * way.
 */
#include "qorCore/component/ui/UIDynamicCheckBoxGroup.h"

#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/animation/BaseAniPlayer.h"
#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/UILabelTTF.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/events/EventListener.h"
#include "tessel/render/TextureCache.h"

namespace cc {
namespace {

namespace actions = tessel::actions;
using tessel::Vec2;

// A point takes two fields, x and then y, so UNSELECTED_DECORATION_X is 8 with its y in 9, and the
// selected point starts at 10. LABEL_X is 16 in the same way, with 17 for y.
enum Field {
    ENTER_ACTION = 0,
    TAB_COUNT = 2,
    UNSELECTED_IMAGE,
    SELECTED_IMAGE,
    INITIAL_TAB,
    SELECTED_WIDTH_PERCENT,
    DECORATION_ACTIONS,
    UNSELECTED_DECORATION_X,
    SELECTED_DECORATION_X = 10,
    DECORATION_SECONDS = 12,
    DECORATION_EASE,
    LABEL_TEXTS,
    LABEL_STYLE_ELEMENT,
    LABEL_X,
    LABEL_MODE = 18,
    SWITCH_SECONDS,
    TAB_EASE,
    PAGE_NAMES,
    PAGING_LIST_Z_ORDER = 23,
    KEEPS_TOUCH,
    SELECTION_ACTION = 26,
    LOCKED_IMAGE,
    LOCKED_TABS,
    LOCKED_DECORATION_X,
    HIGHLIGHT_IMAGE = 31,
    HIGHLIGHT_EASE,
};

/// More than could be told apart on any screen; it keeps a corrupt count from exhausting memory.
constexpr int MOST_TABS = 256;
constexpr int SWITCH_ACTION_TAG = 9001;
constexpr int TIP_Z_ORDER = 10;

Vec2 readPoint(const UIControlFields& fields, int xField) {
    return {fields.decimal(xField), fields.decimal(xField + 1)};
}

tessel::Texture* readTexture(const UIControlFields& fields, int field) {
    return fields.hasText(field) ? tessel::TextureCache::instance().addImage(fields.text(field)) : nullptr;
}

float scaleToWidth(const tessel::Texture* texture, float width) {
    return texture ? width / texture->getContentSize().width : 1;
}

/// In place of what is left of the previous switch.
void runSwitchAction(tessel::Node& node, tessel::Action* action) {
    node.stopActionByTag(SWITCH_ACTION_TAG);
    action->setTag(SWITCH_ACTION_TAG);
    node.runAction(action);
}

void slide(tessel::Node& node, Vec2 position, float seconds, UIBase::UIEaseType ease) {
    runSwitchAction(node, UIBase::createUIEaseAction(ease, actions::moveTo(seconds, position)));
}

} // namespace

UIDynamicCheckBoxGroup::UIDynamicCheckBoxGroup(const std::string& form, const std::string& element,
                                               const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    readActionIds(fields, ENTER_ACTION);
    // Order matters: buildStrip adds the highlight that readLooks made, labels and decorations
    // need the tabs, and layOutTabs sets the visibility of the labels.
    readLooks(fields);
    readSwitching(fields);
    buildStrip(fields.number(TAB_COUNT));
    addLabels(fields);
    addDecorations(fields);
    layOutTabs();
    initScrollBase();
}

UIDynamicCheckBoxGroup::UIDynamicCheckBoxGroup(const std::string& form, const std::string& element, int tabCount) {
    initFromBlock(form, element);
    // Gives equal tabs: with 4, the selected one takes 25 percent and the other 3 share the
    // remaining 75. The max avoids a division by zero for a count of 0.
    selectedWidthPercent = 100 / static_cast<float>(std::max(tabCount, 1));
    buildStrip(tabCount);
    layOutTabs();
}

void UIDynamicCheckBoxGroup::readLooks(const UIControlFields& fields) {
    looks[UNSELECTED] = {readTexture(fields, UNSELECTED_IMAGE), readPoint(fields, UNSELECTED_DECORATION_X)};
    looks[SELECTED] = {readTexture(fields, SELECTED_IMAGE), readPoint(fields, SELECTED_DECORATION_X)};
    looks[LOCKED] = {readTexture(fields, LOCKED_IMAGE), readPoint(fields, LOCKED_DECORATION_X)};
    highlight = tessel::Sprite::createWithTexture(readTexture(fields, HIGHLIGHT_IMAGE));
    selectedWidthPercent = static_cast<float>(fields.number(SELECTED_WIDTH_PERCENT));
    labelMode = fields.choice<LabelMode>(LABEL_MODE);
}

void UIDynamicCheckBoxGroup::readSwitching(const UIControlFields& fields) {
    // Set directly, without switchPending, so the starting tab is not announced as a switch.
    currentTab = fields.number(INITIAL_TAB);
    keepsTouch = fields.isOn(KEEPS_TOUCH);
    switchSeconds = fields.decimal(SWITCH_SECONDS);
    decorationSeconds = fields.decimal(DECORATION_SECONDS);
    tabEase = fields.choice<UIEaseType>(TAB_EASE);
    decorationEase = fields.choice<UIEaseType>(DECORATION_EASE);
    highlightEase = fields.choice<UIEaseType>(HIGHLIGHT_EASE);
    selectionActionId = fields.number(SELECTION_ACTION);
    pagingListZOrder = fields.number(PAGING_LIST_Z_ORDER);
    if (fields.hasText(LOCKED_TABS)) {
        for (const std::string& tab : fields.list(LOCKED_TABS)) {
            lockedTabs.insert(Tools::toInt(tab));
        }
    }
    if (fields.hasText(PAGE_NAMES)) {
        for (const std::string& name : fields.list(PAGE_NAMES)) {
            pages.push_back({name, nullptr});
        }
    }
}

void UIDynamicCheckBoxGroup::buildStrip(int tabCount) {
    if (tabCount <= 0) {
        return;
    }
    const auto addCascading = [](tessel::Node& parent, tessel::Node* child, int zOrder) {
        child->setCascadeColorEnabled(true);
        child->setCascadeOpacityEnabled(true);
        parent.addChild(child, zOrder);
    };
    addCascading(*this, strip, getLocalZOrder());
    if (highlight) {
        strip->addChild(highlight, -1);
    }
    for (int i = 0; i < std::min(tabCount, MOST_TABS); ++i) {
        DynamicControlNode* tab = tabs.emplace_back(DynamicControlNode::create());
        tab->sprite = tessel::Sprite::create();
        tab->tipHolder = tessel::Node::create();
        tab->addChild(tab->sprite);
        addCascading(*strip, tab, 0);
        // The tip holder is a sibling of the tab, drawn above all tabs so that a neighbour cannot
        // cover an icon. It therefore has to be moved along with its tab.
        addCascading(*strip, tab->tipHolder, TIP_Z_ORDER);
    }
    listenForTaps();
    scheduleUpdate();
}

void UIDynamicCheckBoxGroup::addLabels(const UIControlFields& fields) {
    const std::vector<std::string> texts = fields.list(LABEL_TEXTS);
    const std::vector<std::string> styleElement = fields.list(LABEL_STYLE_ELEMENT);
    if (!fields.hasText(LABEL_TEXTS) || styleElement.size() < 2) {
        return;
    }
    const UISourceControlData& style =
        UIManager::getInstance().getUISourceControlData(styleElement[0], styleElement[1]);
    for (std::size_t i = 0; i < std::min(tabs.size(), texts.size()); ++i) {
        if (tessel::Label* label = UILabelTTF::CreateLabelTTFWithUISourceControlData(style)) {
            label->setString(UILabelBase::translate(texts[i]));
            label->setPosition(readPoint(fields, LABEL_X));
            tabs[i]->label = label;
            tabs[i]->addChild(label);
        }
    }
}

void UIDynamicCheckBoxGroup::addDecorations(const UIControlFields& fields) {
    const auto base = UIBlockAnimation::read(getFormName(), getElementName(), FormDataType::AnimationFile);
    for (const std::string& offset : fields.list(DECORATION_ACTIONS)) {
        // The cast gives offsets a sign: 65535 becomes -1, so with a base action of 40 it means
        // action 39.
        decorationActions.push_back(base.action + static_cast<std::int16_t>(Tools::toInt(offset)));
    }
    // A tab needs its run of STATE_COUNT entries to reach as far as LOCKED. The first tab for
    // which the list is too short ends the loop, and it and the later ones have no decoration.
    for (int i = 0; i < std::ssize(tabs) && hasIndex(decorationActions, STATE_COUNT * i + LOCKED); ++i) {
        if (AniPlayer* player =
                UIBlockAnimation{base.file, getDecorationAction(i), 0}.createPlayer(AniPlayState::Once)) {
            player->setPosition(looks[getState(i)].decorationPosition);
            tabs[i]->decoration = player;
            tabs[i]->addChild(player);
        }
    }
}

void UIDynamicCheckBoxGroup::listenForTaps() {
    auto* listener = tessel::TouchListener::create();
    listener->onTouchBegan = [this](tessel::Touch* touch, tessel::Event* event) {
        if (!isVisibleInTree() || !isHitBy(touch->getLocation())) {
            return false;
        }
        // Stopped even while touch is disabled, so a press on the strip during a switch does not
        // reach what lies beneath.
        event->stopPropagation();
        return getEnableUserTouch();
    };
    listener->onTouchEnded = [this](tessel::Touch* touch, tessel::Event*) { tapAt(touch->getLocation()); };
    listenForTouches(listener, false);
}

// Works on the release point alone, in the strip's coordinates, in which the hit rectangles are
// stored. Locked and selected tabs do not react. A miss gives an index one past the end, so the
// test of hit must come before getState.
void UIDynamicCheckBoxGroup::tapAt(const Vec2& location) {
    const Vec2 point = strip->convertToNodeSpace(location);
    const auto hit = std::ranges::find_if(tabs, [point](const auto& tab) { return tab->hitRect.containsPoint(point); });
    const auto tab = static_cast<int>(hit - tabs.begin());
    if (getEnableUserTouch() && hit != tabs.end() && getState(tab) == UNSELECTED) {
        setCurLayerIndex(tab);
        setEnableUserTouch(keepsTouch);
    }
}

// Several calls before the next update make one switch, to the last tab named. An index that is
// out of range or equal to the current tab is ignored; locks are checked in tapAt.
void UIDynamicCheckBoxGroup::setCurLayerIndex(int tab) {
    if (hasIndex(tabs, tab) && tab != currentTab) {
        currentTab = tab;
        switchPending = true;
    }
}

UIDynamicCheckBoxGroup::DynamicControlNode* UIDynamicCheckBoxGroup::getTab(int tab) const {
    return orEmpty(findAt(tabs, tab));
}

UIDynamicCheckBoxGroup::TabState UIDynamicCheckBoxGroup::getState(int tab) const {
    if (isControlUnOpen(tab)) {
        return LOCKED;
    }
    return tab == currentTab ? SELECTED : UNSELECTED;
}

int UIDynamicCheckBoxGroup::getDecorationAction(int tab) const {
    return decorationActions[STATE_COUNT * tab + getState(tab)];
}

float UIDynamicCheckBoxGroup::getSelectedWidth() const {
    return selectedWidthPercent * stripWidth / 100;
}

// A strip of 400 with 40 percent and 4 tabs gives 160 to the selected tab and (400 - 160) / 3 = 80
// to the others. A single tab has no others, and 0 avoids the division by zero.
float UIDynamicCheckBoxGroup::getUnselectedWidth() const {
    return tabs.size() > 1 ? (stripWidth - getSelectedWidth()) / static_cast<float>(tabs.size() - 1) : 0;
}

// In the strip's coordinates, with y 0 in the middle. With widths 160 and 80 and tab 1 current,
// tab 2 starts at 80 * 2 + (160 - 80) = 240, just where tab 1 ends. The centre is cut to a whole
// x: for a tab from 0 to 75 it moves from 37.5 to 37.
tessel::Rect UIDynamicCheckBoxGroup::getTabRect(int tab) const {
    const float narrow = getUnselectedWidth();
    const float width = tab == currentTab ? getSelectedWidth() : narrow;
    const float left = narrow * static_cast<float>(tab) + (tab > currentTab ? getSelectedWidth() - narrow : 0);
    const float height = getContentSize().height;
    return {std::trunc(left + width / 2) - width / 2, -height / 2, width, height};
}

// Applies what changes at once and returns the sprite's x scale, which layOutTabs sets directly
// and animateTab reaches over time. A state without its own image falls back on the unselected
// one.
float UIDynamicCheckBoxGroup::dressTab(int index) {
    DynamicControlNode& tab = *tabs[index];
    const TabState state = getState(index);
    tessel::Texture* texture = looks[state].texture ? looks[state].texture : looks[UNSELECTED].texture;
    if (texture) {
        tab.sprite->setTexture(texture);
        tab.sprite->setTextureRect({{0, 0}, texture->getContentSize()});
    }
    tab.hitRect = getTabRect(index);
    if (tab.label) {
        // The mode that hides this tab's label: AllButSelected for the current tab, OnlySelected
        // for the others.
        const LabelMode hiding = index == currentTab ? LabelMode::AllButSelected : LabelMode::OnlySelected;
        tab.label->setVisible(labelMode != LabelMode::Hidden && labelMode != hiding);
    }
    return scaleToWidth(texture, state == SELECTED ? getSelectedWidth() : getUnselectedWidth());
}

void UIDynamicCheckBoxGroup::layOutTabs() {
    stripWidth = getContentSize().width;
    strip->setPosition(-stripWidth / 2, 0);
    for (int i = 0; i < std::ssize(tabs); ++i) {
        DynamicControlNode& tab = *tabs[i];
        // dressTab also renews hitRect, so it has to run before the positions below are taken from
        // it.
        tab.sprite->setScaleX(dressTab(i));
        tab.setPosition(tab.hitRect.getCenter());
        tab.tipHolder->setPosition(tab.getPosition());
    }
    if (highlight) {
        highlight->setScaleX(scaleToWidth(highlight->getTexture(), getSelectedWidth()));
        highlight->setPosition(getTabRect(currentTab).getCenter());
    }
}

void UIDynamicCheckBoxGroup::onFormReadyLogic() {
    if (getPlacement() == Placement::Scale) {
        // Keeps the unscaled size and centres it on the scaled block: a centre of (300, 100) and a
        // size of 200 by 40 give the corner (200, 80).
        placeInRect({getScaledBlockRect().getCenter() - layoutRect.size.toVec2() / 2.0f, layoutRect.size});
    } else if (placeScaled() && getPlacement() == Placement::Stretch && getScaledPercents() != Vec2(100, 100)) {
        layOutTabs();
    }
}

void UIDynamicCheckBoxGroup::update(float) {
    // Cleared before the work, so a selection function that picks another tab starts a new switch
    // at the next update.
    if (!std::exchange(switchPending, false)) {
        return;
    }
    for (int i = 0; i < std::ssize(tabs); ++i) {
        animateTab(i);
    }
    if (hasIndex(tabs, currentTab)) {
        announceSelection();
    }
}

void UIDynamicCheckBoxGroup::animateTab(int index) {
    DynamicControlNode& tab = *tabs[index];
    tessel::IntervalAction* stretch = createUIEaseAction(tabEase, actions::scaleTo(switchSeconds, dressTab(index), 1));
    // Tab 0 stands for all: one callback per switch is enough to allow taps again. A newer switch
    // stops this action, callback included, and brings its own.
    if (index == 0 && !keepsTouch) {
        stretch = actions::sequence({stretch, actions::call(getWatcher().guard([this] { setEnableUserTouch(true); }))});
    }
    // The sprite alone is stretched, so the label and the decoration keep their shape.
    runSwitchAction(*tab.sprite, stretch);
    slide(tab, tab.hitRect.getCenter(), switchSeconds, tabEase);
    slide(*tab.tipHolder, tab.hitRect.getCenter(), switchSeconds, tabEase);
    if (!tab.decoration) {
        return;
    }
    tab.decoration->getPlayer()->setActionID(getDecorationAction(index), true, 0);
    const Vec2 position = looks[getState(index)].decorationPosition;
    if (decorationSeconds > 0 || looks[SELECTED].decorationPosition != looks[UNSELECTED].decorationPosition) {
        slide(*tab.decoration, position, decorationSeconds, decorationEase);
    } else {
        tab.decoration->setPosition(position);
    }
}

void UIDynamicCheckBoxGroup::announceSelection() {
    setCurrentLayerByIndex(currentTab, false);
    if (selectionActionId >= 0) {
        TesselActionDataManager::getInstance().runActionByNode(this, selectionActionId);
    }
    if (highlight) {
        slide(*highlight, getTabRect(currentTab).getCenter(), switchSeconds, highlightEase);
    }
    callIfSet(selectionFunction, currentTab);
}

void UIDynamicCheckBoxGroup::setNodeTipIcon(UIAniBox* icon, int tab, int tag, TipNodePosType position) {
    if (!icon || !getTab(tab)) {
        return;
    }
    // The places go column by column from the left, each from the middle to the top to the bottom.
    static constexpr std::array ROWS{0.0f, 0.5f, -0.5f};
    const int place = std::clamp(static_cast<int>(position), 0, static_cast<int>(TipNodePosType::BottomRight));
    // A quarter of an average tab: 400 wide with 4 tabs gives 25, so with a height of 50, place 1
    // lies at (-25, 25). tabs cannot be empty here, since getTab found one.
    const float quarterTab = getContentSize().width / (4 * static_cast<float>(tabs.size()));
    icon->setVisible(false);
    getTab(tab)->tipHolder->addChild(icon, TIP_Z_ORDER, tag);
    icon->setPosition(static_cast<float>(place / 3 - 1) * quarterTab, ROWS[place % 3] * getContentSize().height);
}

// Null for an unknown tab or tag, or for a child of another class; the two methods below then do
// nothing.
UIAniBox* UIDynamicCheckBoxGroup::getTipIcon(int tab, int tag) const {
    return getTab(tab) ? dynamic_cast<UIAniBox*>(getTab(tab)->tipHolder->getChildByTag(tag)) : nullptr;
}

void UIDynamicCheckBoxGroup::setNodeTipIconPosOffset(int tab, int tag, const Vec2& offset) {
    if (UIAniBox* icon = getTipIcon(tab, tag)) {
        // Relative to the present place, so repeated calls add up.
        icon->setPosition(icon->getPosition() + offset);
    }
}

void UIDynamicCheckBoxGroup::showNodeTipIcon(int tab, int tag, bool show) {
    if (UIAniBox* icon = getTipIcon(tab, tag)) {
        icon->setVisible(show);
    }
}

} // namespace cc
