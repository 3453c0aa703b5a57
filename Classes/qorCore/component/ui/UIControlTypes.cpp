/*
 * Ties the type numbers stored in the control data to the classes that draw them. The table holds
 * one creator function per class, and the position in the table is the type number, so a record of
 * type 5 becomes a UICheckBox and one of type 20 a UIClipBox. registerUIControlTypes hands the
 * whole table to the UI manager, which can then build a control from a number.
 */
#include "qorCore/component/ui/UIControlTypes.h"

#include "qorCore/component/ui/UIAniBox.h"
#include "qorCore/component/ui/UIBGSprite.h"
#include "qorCore/component/ui/UIButton.h"
#include "qorCore/component/ui/UICheckBox.h"
#include "qorCore/component/ui/UICheckBoxGroup.h"
#include "qorCore/component/ui/UIClipBox.h"
#include "qorCore/component/ui/UIDynamicCheckBoxGroup.h"
#include "qorCore/component/ui/UIEditBox.h"
#include "qorCore/component/ui/UIFlowLayoutPanel.h"
#include "qorCore/component/ui/UIJoyStick.h"
#include "qorCore/component/ui/UIJoyStickWithFourButton.h"
#include "qorCore/component/ui/UILabelFNT.h"
#include "qorCore/component/ui/UILabelTTF.h"
#include "qorCore/component/ui/UIListView.h"
#include "qorCore/component/ui/UIManager.h"
#include "qorCore/component/ui/UIMultiLayerCheckBoxGroup.h"
#include "qorCore/component/ui/UIParticleBox.h"
#include "qorCore/component/ui/UIProgressBar.h"
#include "qorCore/component/ui/UIRelativeBox.h"
#include "qorCore/component/ui/UIRichTextSimple.h"
#include "qorCore/component/ui/UIScale9SpriteBox.h"
#include "qorCore/component/ui/UIShrinkGroup.h"
#include "qorCore/component/ui/UISkillButton.h"
#include "qorCore/component/ui/UISlider.h"
#include "qorCore/component/ui/UIVideoPlayBox.h"

#include <array>

namespace cc {
namespace {

// Wraps a class's create in a plain function with one common signature, the result turned into a
// UIBase pointer. Without it the entries would differ in type, and the array could not deduce its
// element type from them.
template <class Control>
UIBase* make(const std::string& form, const std::string& element, const UISourceControlData& data) {
    return Control::create(form, element, data);
}

/// By the type numbers of the control data file.
constexpr std::array CREATORS{
    &make<UIAniBox>,                  // 0
    &make<UIButton>,                  // 1
    &make<UILabelTTF>,                // 2
    &make<UILabelFNT>,                // 3
    &make<UIProgressBar>,             // 4
    &make<UICheckBox>,                // 5
    &make<UICheckBoxGroup>,           // 6
    &make<UIMultiLayerCheckBoxGroup>, // 7
    &make<UIListView>,                // 8
    &make<UISkillButton>,             // 9
    &make<UIJoyStick>,                // 10
    &make<UISlider>,                  // 11
    &make<UIRichTextSimple>,          // 12
    &make<UIEditBox>,                 // 13
    &make<UIJoyStickWithFourButton>,  // 14
    &make<UIFlowLayoutPanel>,         // 15
    &make<UIShrinkGroup>,             // 16
    &make<UIParticleBox>,             // 17
    &make<UIScale9SpriteBox>,         // 18
    &make<UIVideoPlayBox>,            // 19
    &make<UIClipBox>,                 // 20
    &make<UIRelativeBox>,             // 21
    &make<UIBGSprite>,                // 22
    &make<UIDynamicCheckBoxGroup>,    // 23
};

} // namespace

// The loop runs to the table's length, so a creator added at the end is registered without a
// change here. Inserting one in the middle would shift the later numbers away from those in
// existing data.
void registerUIControlTypes() {
    for (int type = 0; type < std::ssize(CREATORS); ++type) {
        UIManager::getInstance().registerUIControlCreateFunc(type, CREATORS[type]);
    }
}

} // namespace cc
