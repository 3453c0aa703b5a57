#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "qorCore/component/ui/CustomControlCreateFuncParameters.h"
#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UIControlData.h"
#include "qorCore/component/ui/UILayoutData.h"
#include "qorCore/component/ui/UIRefreshFunctions.h"
#include "qorCore/component/ui/WeakElement.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cc {

class BlurBackdrop;

/// Turns the layout and control data into live forms, and keeps the main forms and the pop-up stack of the running
/// scene. A form on screen is a plain container named after its layout; the form object, when the layout has a class,
/// is the container's first child. The manager does not own forms: one that was destroyed counts as absent.
class UIManager : public SingletonT<UIManager>, public UILayoutData, public UIControlData, public UIRefreshFunctions {
public:
    using MainFormLayerIndex = int;
    using ControlCreator =
        std::function<UIBase*(const std::string& form, const std::string& element, const UISourceControlData&)>;
    using CustomCreator = std::function<void(CustomControlCreateFuncParameters)>;

    static constexpr MainFormLayerIndex ALL_LAYERS = -1;
    /// The refresh names on which list views stop and resume their scrolling.
    static constexpr const char* PAUSE_SCROLL_EVENT = "_UIListViewPauseScrollEvent_";
    static constexpr const char* RESUME_SCROLL_EVENT = "_UIListViewResumeScrollEvent_";

    UIManager();
    ~UIManager();
    /// Null before first use and after the manager was destroyed at exit, which an element may outlive.
    static UIManager* getExistingInstance();

    // Set-up.

    /// Forgets the previous scene and builds the UI layers under this one.
    void initUISystem(tessel::Node* scene);
    /// Forgets the layers, the forms, and the unnamed and special refresh functions.
    void clear();
    void registerUIControlCreateFunc(int type, ControlCreator creator);
    void registUICustomControlCreateFunc(const std::string& form, const std::string& element, CustomCreator creator);

    /// Each is null before `initUISystem`, and once its scene is gone.
    tessel::Node* getMainFormLayer() const { return mainFormLayer.get(); }
    tessel::Node* getMiddleLayer() const { return middleLayer.get(); }
    tessel::Node* getPopUpLayer() const { return popUpLayer.get(); }
    tessel::Node* getTeachLayer() const { return teachLayer.get(); }

    // Building.

    /// A type without a creator gives a plain, unnamed element.
    UIBase* createUIControlBySourceControlType(int type, const std::string& form, const std::string& element,
                                               const UISourceControlData& data);
    /// Builds the children of the node, and theirs, into `parent`; none past `tessel::MAX_NESTING_DEPTH` levels.
    void createElementByBlockTreeData(const BlockTreeData& node, UIBase* parent, const UIFormControlData& formData);
    /// Builds one element outside any form; the caller places and adds it. Null when it is missing or no T.
    template <class T = UIBase*>
    T createUIControlByName(const std::string& form, const std::string& element, bool withChildren) {
        return dynamic_cast<T>(createLoneElement(form, element, withChildren));
    }
    /// The new form's container, or null.
    UIBase* createFormByName(const std::string& name, bool runEnter);
    /// Whether code builds the form of that name; otherwise its layout alone does.
    bool hasFormClass(const std::string& name) const { return customCreators.contains({name, name}); }

    // Main forms.

    void runWithFormByName(const std::string& name, MainFormLayerIndex layer = 0);
    /// The kept form's container when that is a T, else its form object when that is a T, else null.
    template <class T = UIBase*>
    T getFormByName(const std::string& name, MainFormLayerIndex layer = 0) const {
        for (UIBase* container : findKeptForms(name, layer)) {
            if (T form = formAs<T>(container)) {
                return form;
            }
        }
        return nullptr;
    }
    UIBase* getCurrentForm(MainFormLayerIndex layer = 0) const;
    /// The form stays in the scene and stays current, but the next `runWithFormByName` builds it anew.
    void removeExistFormFromMapByName(const std::string& name, MainFormLayerIndex layer = 0);

    // Pop-ups. A closed one leaves the stack at once and the scene on the next frame.

    /// The new pop-up's container, or null.
    UIBase* popUpFormByName(const std::string& name, bool withBlur = false);
    void removePopUpForm();
    /// Closes the topmost pop-up of that name.
    void removePopUpFormByName(const std::string& name);
    /// Closes the pop-up whose tree holds the node, which may be one of several of the same name; nothing when none.
    void removePopUpFormHolding(const tessel::Node* node);
    void removeAllPopUpForm();
    bool isPopUpFormExit(const std::string& name) const { return findPopUp(name) != nullptr; }
    bool isPopUpFormExit() const { return getTopPopUpForm() != nullptr; }
    UIBase* getTopPopUpForm() const;
    /// The topmost pop-up of that name: its container or its form object, as for `getFormByName`.
    template <class T = UIBase*>
    T getPopUpForm(const std::string& name) const {
        return formAs<T>(findPopUp(name));
    }
    /// The container of the pop-up whose tree holds the node, or null.
    UIBase* getPopUpFormHolding(const tessel::Node* node) const;
    /// The containers, bottom first.
    std::vector<UIBase*> getPopUpForms() const;
    /// Above 0, only that many top pop-ups stay visible.
    void setVisiblePopUpLimit(int limit) { visiblePopUpLimit = limit; }
    void showBlurEffect(bool on);

    // Touch rules that the controls share.

    /// While set, lists do not scroll and a control that moved under the finger is still tapped.
    void setIgnoreScrollCheck(bool ignore);
    bool isIgnoreScrollCheck() const { return ignoreScrollCheck; }
    /// Buttons refuse touches while it is above 0; it falls by one each frame.
    void setTouchLockCounter(int frames) { touchLockCounter = frames; }
    int getTouchLockCounter() const { return touchLockCounter; }
    /// An element reacts only while every bit of the mask under which it was made is set.
    void setTouchGroupMask(int mask) { touchGroupMask = mask; }
    int getTouchGroupMask() const { return touchGroupMask; }

    /// The factors for the rectangles of blocks that are placed again when their form is ready.
    void setLayoutScale(const tessel::Vec2& scale) { layoutScale = scale; }
    const tessel::Vec2& getLayoutScale() const { return layoutScale; }

    // Skipped actions and elements built ahead of time.

    void registerSkipEnterActionElement(const std::string& form, const std::string& element);
    void unRegisterSkipEnterActionElement(const std::string& form, const std::string& element);
    bool isElementSkipEnterAction(const std::string& form, const std::string& element) const;
    bool isElementSkipOutAction(const std::string& form, const std::string& element) const;

    /// Keeps an element, which is used in place of a new one whenever (form, element) is built.
    void preCreateUI(const std::string& form, const std::string& element, UIBase* control);
    UIBase* getPreCreateUI(const std::string& form, const std::string& element) const;
    bool isPreCreateUIExist(const std::string& form, const std::string& element) const;
    void clearAllPreCreateUI();

private:
    using ElementKey = std::pair<std::string, std::string>;

    struct MainForms {
        std::map<std::string, WeakElement<UIBase>> kept;
        WeakElement<UIBase> current;
    };

    template <class T>
    static T formAs(UIBase* container) {
        T form = dynamic_cast<T>(container);
        if (!form && container && !container->getChildElements().empty()) {
            form = dynamic_cast<T>(container->getChildElements().front());
        }
        return form;
    }

    UIBase* createLoneElement(const std::string& form, const std::string& element, bool withChildren);
    void createElement(const BlockTreeData& node, UIBase* parent, const UIFormControlData& formData);
    std::vector<UIBase*> findKeptForms(const std::string& name, MainFormLayerIndex layer) const;
    UIBase* findPopUp(const std::string& name) const;
    void closePopUp(UIBase* form);
    void applyVisiblePopUpLimit();

    std::map<int, ControlCreator> controlCreators;
    std::map<ElementKey, CustomCreator> customCreators;
    std::map<ElementKey, tessel::Ref<UIBase>> preCreated;
    std::set<ElementKey> skipEnterElements;
    std::set<ElementKey> skipOutElements;
    std::set<std::string> formsBeingBuilt;
    /// Levels of elements under way, across the forms built inside forms; none is built past the nesting limit.
    int levelsBeingBuilt = 0;
    /// Whether the build under way has left out levels, which it reports once.
    bool deepFormRefused = false;

    WeakElement<UIBase> mainFormLayer;
    WeakElement<UIBase> middleLayer;
    WeakElement<UIBase> popUpLayer;
    WeakElement<UIBase> teachLayer;
    std::map<MainFormLayerIndex, MainForms> mainForms;
    std::vector<WeakElement<UIBase>> popUps;
    int visiblePopUpLimit = -1;
    WeakElement<BlurBackdrop> blurBackdrop;

    bool ignoreScrollCheck = false;
    int touchLockCounter = 0;
    int touchGroupMask = 1;
    tessel::Vec2 layoutScale{1, 1};
};

} // namespace cc
