/*
 * Shows a percentage with one bar, or with two when the data asks for a track: the base takes a
 * new value at once, and the track behind it catches up over a number of frames. Each bar is
 * either a loading bar or a progress timer, depending on one data field, and Bar hands percentages
 * to whichever is set. Setting a percentage notes where the track stands and restarts a countdown,
 * which the frame update runs down. Without a track, its Bar is empty and setting it does nothing.
 */
#include "qorCore/component/ui/UIProgressBar.h"

#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/LoadingBarExtend.h"
#include "qorCore/component/ui/UIBlockAnimation.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "tessel/render/Texture.h"
#include "tessel/scene/Sprite.h"
#include "tessel/widgets/ProgressTimer.h"

namespace cc {
namespace {

// Positions in the element's field list. Names without a number count on from the one before, from
// 3 up to 14 for TIMER_MODE, so inserting a name shifts those after it.
enum Field {
    BASE_IMAGE = 3,
    INITIAL_PERCENT,
    BASE_COLOR,
    DIRECTION,
    BAR_X,
    BAR_Y,
    HAS_TRACK,
    TRACK_IMAGE,
    TRACK_COLOR,
    TRACK_FRAMES,
    DECORATION_BEHIND,
    TIMER_MODE,
    CAP_INSETS = 17,
};

constexpr int BEHIND_Z_ORDER = -2;
constexpr int TRACK_Z_ORDER = -1;
constexpr int BASE_Z_ORDER = 0;
constexpr int FRONT_Z_ORDER = 1;
constexpr std::size_t SHORTEST_CAP_INSETS = 8;

} // namespace

void UIProgressBar::Bar::setPercent(float percent) const {
    if (loadingBar) {
        loadingBar->setPercent(percent);
    } else if (timer) {
        timer->setPercentage(percent);
    }
}

float UIProgressBar::Bar::getPercent() const {
    if (loadingBar) {
        return loadingBar->getPercent();
    }
    return timer ? timer->getPercentage() : 0;
}

UIProgressBar::UIProgressBar(const std::string& form, const std::string& element, const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    readAnchorAndActionIds(fields);
    addDecoration(fields);
    base = addBar(fields, BASE_IMAGE, BASE_COLOR, BASE_Z_ORDER);
    if (fields.isOn(HAS_TRACK)) {
        track = addBar(fields, TRACK_IMAGE, TRACK_COLOR, TRACK_Z_ORDER);
        trackFrames = fields.number(TRACK_FRAMES);
        scheduleUpdate();
    }
    // The setters from here on reach only bars that exist, so both must have been added by now.
    readCapInsets(fields);
    setDirection(fields.choice<Direction>(DIRECTION));
    setPercent(static_cast<float>(fields.number(INITIAL_PERCENT)), true);
    hideIfBlockIsHidden();
}

void UIProgressBar::addDecoration(const UIControlFields& fields) {
    const auto animation = UIBlockAnimation::read(getFormName(), getElementName(), FormDataType::AnimationFile);
    if (AniPlayer* decoration = animation.createPlayerLoopingFromSequence()) {
        addChild(decoration, fields.isOn(DECORATION_BEHIND) ? BEHIND_Z_ORDER : FRONT_Z_ORDER);
    }
}

UIProgressBar::Bar UIProgressBar::addBar(const UIControlFields& fields, int imageField, int colorField, int zOrder) {
    Bar bar;
    if (fields.number(TIMER_MODE) != 0) {
        // The node is the same object as the timer or the loading bar, kept under its general type
        // for the tinting and placing below. The other pointer stays unset, and the rest of the
        // class tells the modes apart by that.
        bar.node = bar.timer = tessel::ProgressTimer::create(tessel::Sprite::create(fields.text(imageField)));
    } else {
        bar.node = bar.loadingBar = LoadingBarExtend::create(fields.text(imageField));
    }
    fields.tint(*bar.node, colorField);
    bar.node->setPosition(tessel::Vec2(fields.number(BAR_X), fields.number(BAR_Y)));
    addChild(bar.node, zOrder);
    return bar;
}

void UIProgressBar::readCapInsets(const UIControlFields& fields) {
    const std::vector<std::string> parts = fields.list(CAP_INSETS);
    // Four one-digit numbers with one-character separators make 7 characters and are passed over;
    // with 10 in place of 1 they make 8 and are read.
    if (fields.text(CAP_INSETS).size() < SHORTEST_CAP_INSETS || parts.size() < 4) {
        return;
    }
    const auto part = [&parts](int index) { return static_cast<float>(Tools::toInt(parts[index])); };
    setScale9Enabled(true);
    setCapInsets({part(0), part(1), part(2), part(3)});
}

void UIProgressBar::setPercent(float percent, bool immediately) {
    // Repeating the current value changes nothing, so a track under way finishes its run instead
    // of starting over.
    if (percent == currentPercent) {
        return;
    }
    currentPercent = percent;
    base.setPercent(percent);
    if (immediately) {
        track.setPercent(percent);
    }
    // A change in mid-run starts from where the track is now, so it does not jump. When set
    // immediately, start and goal are equal, and the countdown leaves the track in place.
    trackStart = immediately ? percent : track.getPercent();
    remainingTrackFrames = trackFrames;
}

// A value of 30 out of 120 gives 25 percent. A maximum of 0 gives 0 instead of a division by zero.
void UIProgressBar::setPercent(float value, float maximum, bool immediately) {
    setPercent(maximum == 0 ? 0 : value * 100 / maximum, immediately);
}

void UIProgressBar::update(float) {
    callIfSet(frameFunction);
    if (remainingTrackFrames > 0) {
        --remainingTrackFrames;
        // The part of the way still to go. From 80 to 20 in 4 frames the shares are 3/4, 1/2, 1/4
        // and 0, which puts the track at 65, 50, 35 and 20. The divisor is above 0 here, because
        // the countdown was copied from it.
        const float share = static_cast<float>(remainingTrackFrames) / static_cast<float>(trackFrames);
        track.setPercent(currentPercent + (trackStart - currentPercent) * share);
    }
}

void UIProgressBar::resetBarSize(const tessel::Size& size) {
    for (const Bar* bar : {&base, &track}) {
        if (bar->loadingBar) {
            bar->loadingBar->setScale9Enabled(true);
            bar->loadingBar->setContentSize(size);
        } else if (bar->timer) {
            // A timer is scaled instead of resized: 200 by 20 over a texture of 100 by 10 gives a
            // factor of 2 each way. Without a texture the factor is 1.
            const tessel::Sprite* sprite = bar->timer->getSprite();
            const tessel::Texture* texture = sprite ? sprite->getTexture() : nullptr;
            const tessel::Vec2 scale =
                texture ? size.toVec2() / texture->getContentSize().toVec2() : tessel::Vec2(1, 1);
            bar->timer->setScale(scale.x, scale.y);
        }
    }
}

// Progress timers have no insets, so in timer mode this does nothing.
void UIProgressBar::setCapInsets(const tessel::Rect& insets) {
    for (LoadingBarExtend* bar : {base.loadingBar, track.loadingBar}) {
        if (bar) {
            bar->setCapInsets(insets);
            bar->setContentSize(getContentSize());
        }
    }
}

void UIProgressBar::setScale9Enabled(bool enabled) {
    scale9Enabled = enabled;
    for (LoadingBarExtend* bar : {base.loadingBar, track.loadingBar}) {
        if (bar) {
            bar->setScale9Enabled(enabled);
        }
    }
}

// The loading bar takes the value through a cast, so both enums must number their directions
// alike. A timer knows only two ways: every direction but Left reverses it.
void UIProgressBar::setDirection(Direction value) {
    direction = value;
    for (const Bar* bar : {&base, &track}) {
        if (bar->loadingBar) {
            bar->loadingBar->setDirection(static_cast<LoadingBarExtend::Direction>(value));
        } else if (bar->timer) {
            bar->timer->setReverseDirection(value != Direction::Left);
        }
    }
}

// Only a loading bar can change its image here; a timer keeps the sprite it was made with.
void UIProgressBar::setBaseLoadingBarTexture(const std::string& image) {
    if (base.loadingBar) {
        base.loadingBar->loadTexture(image);
    }
}

void UIProgressBar::setTrackLoadingBarTexture(const std::string& image) {
    if (track.loadingBar) {
        track.loadingBar->loadTexture(image);
    }
}

} // namespace cc
