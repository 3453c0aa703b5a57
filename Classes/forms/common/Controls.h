#pragma once

#include "qorCore/component/ui/UIBase.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace cc {
class AniPlayer;
class Spine;
struct AnimationID;
} // namespace cc

namespace tessel {
class Node;
class Sprite;
} // namespace tessel

namespace qor {

/// The controls under one element, by their editor names. Whatever is asked of a control that the layout lacks is
/// skipped, and the name counts as missing unless it is asked for as optional. Every form is one; a list cell or a
/// panel from another layout gets its own: `Controls(cell).show("or3")`.
class Controls {
public:
    using Name = const std::string&;
    using Names = std::initializer_list<const char*>;
    using Work = std::function<void()>;

    /// The root may be null. It is not kept alive.
    explicit Controls(cc::UIBase* root) : root(root) {}

    /// Null when there is none, or when it is no T.
    template <class T = cc::UIBase>
    T* control(Name name) const {
        return dynamic_cast<T*>(find(name));
    }
    /// As `control`, for a name that some of the layouts that this code serves leave out on purpose.
    template <class T = cc::UIBase>
    T* optionalControl(Name name) const {
        return dynamic_cast<T*>(find(name, Need::Optional));
    }
    bool hasControls(Names names) const;

    void show(Name name, bool shown = true) const;
    void hide(Name name) const { show(name, false); }
    void showAll(Names names, bool shown = true) const;
    void hideAll(Names names) const { showAll(names, false); }
    bool isShown(Name name) const;
    /// Whether this one control reacts to touches.
    void enable(Name name, bool enabled = true) const;

    void setText(Name label, const std::string& text) const;
    void setText(Name label, int number) const;
    /// For what must not be translated, such as a player's name.
    void setVerbatim(Name label, const std::string& text) const;
    /// "3/20".
    void setFraction(Name label, int count, int total) const;
    /// The store's price of a product.
    void setPrice(Name label, int product) const;
    void setPercent(Name bar, float percent) const;
    /// Switches a box or button to one of its three editor animations.
    void setLook(Name box, int animation) const;

    /// The work runs inside the touch.
    void onClick(Name button, Work work) const;
    /// The work runs on the next frame, unless the root is gone by then.
    void onClickPosted(Name button, Work work) const;
    /// As `onClickPosted`, and the button takes no touches while a video starts.
    void onVideoClick(Name button, Work work) const;
    /// The work runs inside the touch that ticks or unticks the box.
    void onChecked(Name checkBox, std::function<void(bool checked)> work) const;

    // Each of these gives what it added, or null when the holder or the thing itself is missing.
    template <class T>
    T* addTo(Name holder, T* node, int zOrder = 0) const {
        return attach(holder, node, zOrder) ? node : nullptr;
    }
    cc::AniPlayer* addPicture(Name holder, const cc::AnimationID& picture) const;
    cc::AniPlayer* addPicture(Name holder, const std::string& clip, int action) const;
    tessel::Sprite* addSprite(Name holder, const std::string& frame) const;
    cc::Spine* addSkeleton(Name holder, const std::string& skeleton, const std::string& animation, bool loop) const;
    /// Plays the animation once, removes the skeleton and runs `then`. Without holder or animation `then` is posted.
    cc::Spine* playSkeleton(Name holder, const std::string& skeleton, const std::string& animation,
                            Work then = {}) const;

private:
    using Need = cc::UIBase::Need;

    cc::UIBase* find(Name name, Need need = Need::Required) const;
    bool attach(Name holder, tessel::Node* node, int zOrder) const;

    cc::UIBase* root;
};

/// An editor name that ends in a number: ("or", 12) is "or12".
std::string numbered(const char* prefix, int number);

/// Builds one element of a layout with its children, outside any form. Null when there is none.
cc::UIBase* buildElement(const std::string& layout, const std::string& element);

} // namespace qor
