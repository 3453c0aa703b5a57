/*
 * Builds the fold-out group in two stages: the constructor reads the control data, and a posted
 * step finds the check box and the members, which can only be looked up once the group has a
 * parent and children. After that, `update` watches the level variable and a change of the check
 * box starts the folding. Both go through one walk over the unlocked members, which hands each the
 * next free slot. Nothing moves until `ready` is set.
 */
#include "qorCore/component/ui/UIShrinkGroup.h"

#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/Actions.h"

#include <algorithm>

namespace cc {
namespace {

namespace actions = tessel::actions;
using tessel::Easing;
using tessel::Vec2;

// Positions of the stored fields in the control data, so the values must keep matching its order.
// Index 1 is not read here.
enum Field { ENTER_ACTION = 0, CHECK_BOX = 2, MEMBER_LIST, LEVEL_VARIABLE, DURATION, ARRIVAL_ELEMENT };

// A name, an unlock level and an order. "a|1|2|b|3|1" splits into six parts and gives two members,
// of which b comes first because its order is 1. An incomplete group at the end is ignored.
constexpr std::size_t PARTS_PER_MEMBER = 3;

// Wraps the steps in two callbacks, so that the control takes no user touches from the first step
// until the last has finished.
void runWithoutUserTouch(UIBase& control, const std::vector<tessel::FiniteTimeAction*>& steps) {
    const auto setTouch = [&control](bool on) {
        return actions::call([&control, on] { control.setEnableUserTouch(on); });
    };
    control.runAction(actions::sequence({setTouch(false), actions::sequence(steps), setTouch(true)}));
}

} // namespace

UIShrinkGroup::UIShrinkGroup(const std::string& form, const std::string& element, const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    readActionIds(fields, ENTER_ACTION);
    levelVariable = fields.number(LEVEL_VARIABLE);
    duration = fields.decimal(DURATION);
    // The rectangle is read now, but its centre is converted in the posted step, because node
    // space depends on where the group has been placed by then.
    const tessel::Rect arrival = UIManager::getInstance().getBlockRect(form, fields.text(ARRIVAL_ELEMENT));
    post([this, arrival, checkBoxName = fields.text(CHECK_BOX), memberList = fields.text(MEMBER_LIST)] {
        delayInitBy(checkBoxName, memberList);
        arrivalPoint = convertToNodeSpace(Tools::ConvertPointToGL(arrival.getCenter()));
    });
    scheduleUpdate();
    hideIfBlockIsHidden();
}

void UIShrinkGroup::delayInitBy(const std::string& checkBoxName, const std::string& memberList) {
    UIBase* parent = getParentElement();
    UICheckBox* box = parent ? parent->getChildByName<UICheckBox*>(checkBoxName) : nullptr;
    if (!box) {
        return;
    }
    checkBox = box;
    box->changeDelegate += getWatcher().guard([this, box](UIBase*) { doChildShrinkLogic(box->isChecked(), false); });

    // Stays false on the early return below, which keeps both `update` and the check box without
    // effect.
    ready = false;
    members.clear();
    slots.clear();
    const std::vector<std::string> parts = Tools::split(memberList, "|");
    for (std::size_t i = 0; i + PARTS_PER_MEMBER <= parts.size(); i += PARTS_PER_MEMBER) {
        UIBase* control = getChildByName(parts[i]);
        if (!control) {
            return;
        }
        control->setVisible(false);
        members.push_back({control, Tools::toInt(parts[i + 1]), Tools::toInt(parts[i + 2])});
    }
    // Sorting comes before the positions are read, so slot i is the layout position of the i-th
    // member by order.
    std::ranges::sort(members, {}, &ShrinkChildData::order);
    for (const ShrinkChildData& member : members) {
        slots.push_back(member.control->getLayoutPosition());
    }
    ready = true;
}

// Locked members use up no slot: with unlock levels 1, 5 and 3 at level 3, the first and third
// member get slots 0 and 1. The member is made visible after the visit, so the visitor can still
// see whether it was hidden.
void UIShrinkGroup::forEachShownMember(const std::function<void(UIBase&, Vec2)>& visit) const {
    auto slot = slots.begin();
    for (const ShrinkChildData& member : members) {
        if (member.control && member.unlockLevel <= level && slot != slots.end()) {
            visit(*member.control.get(), *slot++);
            member.control->setVisible(true);
        }
    }
}

// Blocks the box for as long as one glide takes, so that the user can't toggle it while the
// members are moving.
void UIShrinkGroup::lockCheckBox() {
    if (checkBox) {
        runWithoutUserTouch(*checkBox.get(), {actions::delay(duration)});
    }
}

tessel::FiniteTimeAction* UIShrinkGroup::glideTo(Vec2 position, Easing easing) const {
    return actions::ease(actions::moveTo(duration, position), easing);
}

void UIShrinkGroup::doChildShrinkLogic(bool open, bool hideFirst) {
    if (!checkBox || !ready) {
        return;
    }
    // The box's origin, taken through world space because the box is a child of the group's parent
    // while members are placed in the group's own space.
    const Vec2 folded = convertToNodeSpace(checkBox->convertToWorldSpace({0, 0}));
    lockCheckBox();
    forEachShownMember([&](UIBase& member, Vec2 slot) {
        member.setPosition(open ? folded : slot);
        tessel::FiniteTimeAction* glide = glideTo(open ? slot : folded, Easing::SineOut);
        if (open) {
            runWithoutUserTouch(member, {actions::show(), glide});
        } else if (hideFirst) {
            runWithoutUserTouch(member, {actions::hide(), glide});
        } else {
            runWithoutUserTouch(member, {glide, actions::hide()});
        }
    });
}

void UIShrinkGroup::firstShowChild() {
    forEachShownMember([](UIBase& member, Vec2 slot) { member.setPosition(slot); });
}

void UIShrinkGroup::showChildInUpdate(bool bounce) {
    lockCheckBox();
    forEachShownMember([&](UIBase& member, Vec2 slot) {
        if (!member.isVisible()) {
            member.setPosition(arrivalPoint);
        }
        // Moves that run together add up and would overshoot, so a bounce takes the place of the plain move.
        member.runAction(glideTo(slot, bounce || member.isVisible() ? Easing::BounceOut : Easing::SineOut));
    });
}

void UIShrinkGroup::removeSpecifyChildByName(const std::string& name) {
    post([this, name] {
        const auto member = std::ranges::find_if(members, [&name](const ShrinkChildData& candidate) {
            return candidate.control && candidate.control->getElementName() == name;
        });
        // Only the first match is removed. The control is taken out of the entry first, since
        // erasing makes `member` invalid.
        if (member != members.end()) {
            UIBase* control = member->control.get();
            control->setVisible(false);
            control->post([control] { control->removeFromParent(); });
            members.erase(member);
        }
    });
}

void UIShrinkGroup::update(float) {
    if (!ready || levelVariable < 0) {
        return;
    }
    // `level` starts at -1, so the first reading of, say, 3 takes the branch without animation,
    // and a later step from 3 to 5 the animated one.
    const int previous = std::exchange(level, EditorDataManager::getInstance().getSystemVariateValue(levelVariable));
    if (level == previous) {
        return;
    }
    if (previous >= 0) {
        showChildInUpdate(false);
    } else {
        firstShowChild();
        // Brings the members in line with the box: they fly out when it is checked, and otherwise
        // hide before they glide back to it.
        doChildShrinkLogic(checkBox && checkBox->isChecked(), true);
    }
}

} // namespace cc
