/*
 * Maps each type id of the editor's catalogue to a builder that turns a node's values and built
 * children into an engine action. `init` hands the builders to `TesselActionDataManager`, which
 * calls them from the leaves of a tree upwards. Movement, fading and easing go straight to the
 * engine's factories. Work on forms, sound or child nodes is wrapped by `calling`, so its body
 * runs only when the action does, on the node that runs it. Sequences and spawns without a built
 * child give null, which removes them from their own parent as well.
 */
#include "qorCore/component/actions/TesselActionCreater.h"

#include "qorCore/component/actions/ActionParameters.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleGroup.h"
#include "qorCore/component/shaders/ShaderUniformFloatChangeTo.h"
#include "qorCore/component/shaders/ShaderUniformVec4Change.h"
#include "qorCore/component/sound/SoundManager.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/Actions.h"

namespace cc {
namespace {

using namespace tessel::actions;
using tessel::Easing;
using tessel::Node;
using In = const ActionParameters&;
using Build = std::function<tessel::FiniteTimeAction*(In)>;

// Parameters of the engine's actions.

/// The editor gives a spline ten slots, and marks the unused ones with -1.
std::vector<tessel::Vec2> splinePoints(In in, int first) {
    // Reads positions `first` to `first + 9`: 2 to 11 for the splines that keep a real number at
    // position 1, and 1 to 10 for the others.
    constexpr int SLOT_COUNT = 10;
    constexpr float UNUSED = -1;
    std::vector<tessel::Vec2> points;
    for (int position = first; position < first + SLOT_COUNT; ++position) {
        // One coordinate of -1 is enough to skip a slot. Slots (10, 20), (-1, -1), (30, 40) give
        // two points in their old order, so a gap in the middle closes up. A position that the
        // node lacks reads (0, 0), which is not the mark, and is kept.
        if (const tessel::Vec2 point = in.point(position); point.x != UNUSED && point.y != UNUSED) {
            points.push_back(point);
        }
    }
    return points;
}

// Starts at 1 because the duration takes position 0.
BezierCurve curveOf(In in) {
    return {in.point(1), in.point(2), in.point(3)};
}

// Passes positions 1 to 6 on in the order of the engine's `Orbit` fields, so the order here must
// follow that struct.
Orbit orbitOf(In in) {
    return {in.real(1), in.real(2), in.real(3), in.real(4), in.real(5), in.real(6)};
}

/// From "x|y|z|w"; zero for any other number of pieces.
tessel::Vec4 parseVec4(const std::string& text) {
    // "1|0|0.5|1" gives (1, 0, 0.5, 1), while "1|0|0.5" has three pieces and gives the zero
    // vector.
    const std::vector<std::string> pieces = Tools::split(text, "|");
    if (pieces.size() != 4) {
        return tessel::Vec4(0);
    }
    return {Tools::toFloat(pieces[0]), Tools::toFloat(pieces[1]), Tools::toFloat(pieces[2]), Tools::toFloat(pieces[3])};
}

// Returns a builder, not an action: the easing is fixed while the catalogue is set up, and the
// child is taken from each node as it is built. The easing is captured by value because the
// builder outlives this call.
Build easeWith(Easing easing) {
    return [easing](In in) { return ease(in.child(), easing); };
}

/// A call action that hands the running node and copies of the values to `body`.
template <class Body, class... Values>
tessel::FiniteTimeAction* calling(Body body, Values... values) {
    // Copies are needed because the action runs long after the build, when the `ActionParameters`
    // and the references inside it are gone. The values come in by value too, so a text is held as
    // a string of its own.
    return callWithNode([=](Node* node) { body(node, values...); });
}

// The bodies of the call actions.

UIManager& ui() {
    return UIManager::getInstance();
}

// The function is looked up when the action runs, so it may be set or replaced after the action
// was built.
void runCustom(Node*, int number) {
    TesselActionCreater::getInstance().callCustomActionFunction(number);
}

// The id is resolved at run time, so an action can start one that stands later in the file, or
// itself, without endless recursion while building. The other action's initial data is applied to
// the node again on each such run.
void runEditorAction(Node* node, int id) {
    TesselActionDataManager::getInstance().runActionByNode(node, id);
}

void removeMainForm(Node*, const std::string& name) {
    // The reference keeps the form alive after the map has let go of it, so that it can still be
    // taken off its parent. Looking it up after the removal would be too late.
    const tessel::Ref<UIBase> form = ui().getFormByName(name);
    ui().removeExistFormFromMapByName(name);
    if (form) {
        form->removeFromParent();
    }
}

void showMainForm(Node*, const std::string& name) {
    ui().runWithFormByName(name);
}

void openPopUp(Node*, const std::string& name) {
    ui().popUpFormByName(name, false);
}

void closePopUp(Node*, const std::string& name) {
    ui().removePopUpFormByName(name);
}

// Of several pop-ups of one name, the one that runs the action.
void closeOwnPopUp(Node* node) {
    // The node must be a `UIBase` for its pop-up to be searched for. Any other node, null
    // included, takes the call that names no form.
    if (dynamic_cast<UIBase*>(node)) {
        ui().removePopUpFormHolding(node);
    } else {
        ui().removePopUpForm();
    }
}

// Accepts null, so the callers can pass on the result of a lookup that found no form.
void playOut(UIBase* form) {
    if (form) {
        form->runOutAction();
    }
}

void playPopUpOut(Node*, const std::string& name) {
    playOut(ui().getPopUpForm(name));
}

void playOwnPopUpOut(Node* node) {
    // Makes the same choice as `closeOwnPopUp`, but plays the form's closing action instead of
    // removing the form.
    playOut(dynamic_cast<UIBase*>(node) ? ui().getPopUpFormHolding(node) : ui().getTopPopUpForm());
}

void playSound(Node* node, const std::string& file) {
    // The check is made when the action runs, so a node hidden earlier in the same sequence stays
    // silent.
    if (node && node->isVisible()) {
        SoundManager::getInstance().playSound(file);
    }
}

void switchMusic(Node* node, const std::string& file) {
    // An invisible node leaves the music as it is: it neither starts a file nor stops the current
    // one.
    if (!node || !node->isVisible()) {
        return;
    }
    // An empty name is the editor's way to stop the music. A node without this parameter also
    // reads as empty, and so stops it.
    if (file.empty()) {
        SoundManager::getInstance().setMusicStop();
    } else {
        SoundManager::getInstance().playMusic(file, true, 1, true);
    }
}

void switchTouch(Node* node, int on) {
    // Only 0 and 1 switch anything; other numbers leave the control as it was, as does a node that
    // is not a `UIBase`.
    if (auto* control = dynamic_cast<UIBase*>(node); control && (on == 0 || on == 1)) {
        control->setEnableUserTouch(on == 1);
    }
}

void runOnElement(Node*, int formKind, const std::string& formName, const std::string& element, int id) {
    constexpr int MAIN_FORM = 0;
    constexpr int POP_UP = 1;
    // A form kind other than 0 or 1 selects no form, and the action then does nothing.
    UIBase* form = formKind == MAIN_FORM ? ui().getFormByName(formName)
                   : formKind == POP_UP  ? ui().getPopUpForm(formName)
                                         : nullptr;
    if (form) {
        // The element may be missing: `runActionByNode` ignores a null node, as it does an unknown
        // id.
        runEditorAction(form->getChildByName(element), id);
    }
}

void setZOrder(Node* node, int order) {
    if (node) {
        node->setLocalZOrder(order);
    }
}

void playAnimationOnce(Node* node, const std::string& file, int action) {
    AniPlayer* player = AniPlayer::create(file, action, 0, true, AniPlayState::Once);
    if (node && player) {
        // The player calls this function itself, so its removal is put off until it is no longer
        // at work. The pointer is captured raw, since a counted reference held by the player's own
        // callback would keep the player alive for good.
        player->setPlayOverFunction([player](void*) { Tools::removeFromParentLater(player); });
        node->addChild(player);
    }
}

void addParticleGroup(Node* node, const std::string& name) {
    // The name comes from the editor's data and may match no group, hence the null check below.
    ParticleGroup* group = ExtendParticleDataManager::getInstance().createParticleGroupByName(name);
    if (node && group) {
        // The position is relative to the parent, so the group sits at the node's own origin.
        group->setPosition(0, 0);
        node->addChild(group);
    }
}

/// The editor's catalogue, by action type id.
const std::map<int, Build> CATALOGUE{
    {0, [](In in) { return in.child() ? sequence(in.children) : nullptr; }},
    {1, [](In in) { return in.child() ? spawn(in.children) : nullptr; }},
    {2, [](In in) { return repeatForever(in.child()); }},
    {3, [](In in) { return repeat(in.child(), in.integer(0)); }},
    {4, [](In in) { return moveTo(in.seconds(), in.point(1)); }},
    {5, [](In in) { return moveBy(in.seconds(), in.point(1)); }},
    {6, [](In in) { return scaleTo(in.seconds(), in.real(1), in.real(2)); }},
    {7, [](In in) { return scaleBy(in.seconds(), in.real(1), in.real(2)); }},
    {8, [](In in) { return rotateTo3D(in.seconds(), in.triple(1)); }},
    {9, [](In in) { return rotateBy3D(in.seconds(), in.triple(1)); }},
    {10, [](In in) { return skewTo(in.seconds(), in.real(1), in.real(2)); }},
    {11, [](In in) { return skewBy(in.seconds(), in.real(1), in.real(2)); }},
    {12, [](In in) { return jumpTo(in.seconds(), in.point(1), in.real(2), in.integer(3)); }},
    {13, [](In in) { return jumpBy(in.seconds(), in.point(1), in.real(2), in.integer(3)); }},
    {14, [](In in) { return bezierTo(in.seconds(), curveOf(in)); }},
    {15, [](In in) { return bezierBy(in.seconds(), curveOf(in)); }},
    {16, [](In in) { return fadeIn(in.seconds()); }},
    {17, [](In in) { return fadeOut(in.seconds()); }},
    {18, [](In in) { return fadeTo(in.seconds(), in.lowByte(1)); }},
    {19, [](In in) { return tintTo(in.seconds(), in.lowByte(1), in.lowByte(2), in.lowByte(3)); }},
    {20, [](In in) { return tintBy(in.seconds(), in.lowHalf(1), in.lowHalf(2), in.lowHalf(3)); }},
    {21, [](In in) { return blink(in.seconds(), in.integer(1)); }},
    {22, [](In in) { return delay(in.seconds()); }},
    {23, [](In in) { return orbitCamera(in.seconds(), orbitOf(in)); }},
    {24, [](In in) { return splineTo(in.seconds(), splinePoints(in, 2), in.real(1)); }},
    {25, [](In in) { return splineBy(in.seconds(), splinePoints(in, 2), in.real(1)); }},
    {26, [](In in) { return splineTo(in.seconds(), splinePoints(in, 1)); }},
    {27, [](In in) { return splineBy(in.seconds(), splinePoints(in, 1)); }},
    {28, easeWith(Easing::BounceIn)},
    {29, easeWith(Easing::BounceOut)},
    {30, easeWith(Easing::BounceInOut)},
    {31, easeWith(Easing::BackIn)},
    {32, easeWith(Easing::BackOut)},
    {33, easeWith(Easing::BackInOut)},
    {34, easeWith(Easing::ElasticIn)},
    {35, easeWith(Easing::ElasticOut)},
    {36, easeWith(Easing::ElasticInOut)},
    {37, easeWith(Easing::ExponentialIn)},
    {38, easeWith(Easing::ExponentialOut)},
    {39, easeWith(Easing::ExponentialInOut)},
    {40, easeWith(Easing::SineIn)},
    {41, easeWith(Easing::SineOut)},
    {42, easeWith(Easing::SineInOut)},
    {43, [](In in) { return calling(runCustom, in.integer(0)); }},
    {44, [](In in) { return calling(runEditorAction, in.integer(0)); }},
    {45, [](In in) { return calling(removeMainForm, in.text(0)); }},
    {46, [](In in) { return calling(showMainForm, in.text(0)); }},
    {47, [](In) { return calling(closeOwnPopUp); }},
    {48, [](In) { return calling(playOwnPopUpOut); }},
    {49, [](In in) { return calling(openPopUp, in.text(0)); }},
    {50, [](In) { return hide(); }},
    {51, [](In) { return show(); }},
    {52, [](In in) { return calling(playSound, in.text(0)); }},
    {53, [](In) { return removeSelf(); }},
    {54, [](In in) { return calling(closePopUp, in.text(0)); }},
    {55, [](In in) { return calling(playPopUpOut, in.text(0)); }},
    {56, [](In in) { return calling(switchMusic, in.text(0)); }},
    {57, [](In in) { return calling(switchTouch, in.integer(0)); }},
    {58, [](In in) { return calling(runOnElement, in.integer(0), in.text(1), in.text(2), in.integer(3)); }},
    {59, [](In in) { return calling(setZOrder, in.integer(0)); }},
    {60, [](In in) { return calling(playAnimationOnce, in.text(0), in.integer(1)); }},
    {61, [](In in) { return calling(addParticleGroup, in.text(0)); }},
    {62, [](In in) { return ShaderUniformFloatChangeTo::create(in.seconds(), in.real(1), in.real(2), in.text(3)); }},
    {63, [](In in) { return ShaderUniformVec4Change::create(in.text(0), parseVec4(in.text(1))); }},
};

} // namespace

// Must run before actions are requested, since a type without a builder yields null. It may come
// before or after the action file is loaded, because loading leaves the registered builders alone.
void TesselActionCreater::init() {
    for (const auto& [type, build] : CATALOGUE) {
        // The builder is copied into the lambda. The `ActionParameters` made for the call only
        // refers to the node and its children and ends with the call, so a builder must take out
        // the values it needs and never keep the object.
        TesselActionDataManager::getInstance().registActionCreaterFunc(
            type, [build = build](const ActionData& action, const auto& children) {
                return build({action, children});
            });
    }
}

void TesselActionCreater::callCustomActionFunction(int number) const {
    callIfSet(customAction, number);
}

} // namespace cc
