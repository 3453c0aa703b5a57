/*
 * Turns a touch into a whole number and shows it by placing a thumb on two strips of equal width.
 * Changes to the value, its maximum or the size end in one layout step that places the strips and
 * the thumb again. The listener hears of values changed by touch, not of those set in code.
 */
#include "tessel/widgets/Slider.h"

#include "tessel/scene/Sprite.h"
#include "tessel/widgets/FramePainter.h"
#include "tessel/widgets/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace tessel {

Slider* Slider::create() {
    return autoreleased(new Slider);
}

Slider::Slider() : bar(LoadingBar::create("", 100)), progress(LoadingBar::create("", 0)), thumb(Sprite::create()) {
    addChild(bar);
    addChild(progress);
    addChild(thumb);
    setTouchEnabled(true);
}

void Slider::loadBarTexture(const std::string& image) {
    bar->loadTexture(image);
    setContentSize(Size(bar->getContentSize()));
}

void Slider::loadProgressBarTexture(const std::string& image) {
    progress->loadTexture(image);
    arrange();
}

void Slider::loadThumbTexture(const std::string& image) {
    thumb->setSpriteFrame(frameOfImage(image));
}

Node* Slider::getBar() const {
    return bar;
}

Node* Slider::getThumb() const {
    return thumb;
}

void Slider::setPercent(int value) {
    percent = std::clamp(value, 0, maxPercent);
    arrange();
}

void Slider::setMaxPercent(int value) {
    // At least 1, since the layout divides by it; setting the value again cuts it to a lower
    // maximum.
    maxPercent = std::max(value, 1);
    setPercent(percent);
}

void Slider::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    arrange();
}

void Slider::arrange() {
    const Size size = getContentSize();
    const float share = static_cast<float>(percent) / static_cast<float>(maxPercent);
    for (LoadingBar* strip : {bar, progress}) {
        strip->setContentSize({size.width, strip->getContentSize().height});
        strip->setPosition(size.toVec2() / 2.f);
    }
    progress->setPercent(share * 100);
    thumb->setPosition(size.width * share, size.height / 2);
}

bool Slider::hitTest(Vec2 worldPoint) const {
    const bool onThumb = thumb->getBoundingBox().containsPoint(convertToNodeSpace(worldPoint));
    // A thumb that sticks out past the widget's own area still takes the touch there, unless that
    // spot is clipped away.
    return Widget::hitTest(worldPoint) || (onThumb && !isClippedAway(*this, worldPoint));
}

void Slider::onTouch(TouchPhase phase, const Touch& touch) {
    const float width = getContentSize().width;
    if (phase == TouchPhase::Cancelled || width <= 0)
        return;
    const double share = std::clamp(convertToNodeSpace(touch.getLocation()).x / width, 0.f, 1.f);
    const int before = percent;
    // With a width of 200 and a maximum of 10, a touch at 47 gives 2.35 and so 2, and the thumb
    // snaps to 40.
    setPercent(static_cast<int>(std::lround(share * maxPercent)));
    if (const auto listener = onChange; listener && percent != before)
        listener(percent);
}

} // namespace tessel
