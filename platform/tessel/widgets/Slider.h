#pragma once

#include "tessel/widgets/Widget.h"

#include <functional>
#include <string>

namespace tessel {

class LoadingBar;
class Sprite;

/// A thumb that the player drags along a bar to choose a whole number from 0 to a maximum. It has the size of the
/// bar's picture and is touchable from the start. Pictures are image files or cached sprite frames.
class Slider : public Widget {
public:
    static Slider* create();
    Slider();

    void loadBarTexture(const std::string& image);
    /// The picture that fills the bar up to the thumb.
    void loadProgressBarTexture(const std::string& image);
    void loadThumbTexture(const std::string& image);
    /// For tinting or hiding the bar alone.
    Node* getBar() const;
    Node* getThumb() const;

    /// Held within 0 and the maximum.
    void setPercent(int value);
    int getPercent() const { return percent; }
    /// 100 at first.
    void setMaxPercent(int value);
    int getMaxPercent() const { return maxPercent; }
    /// Told of each new value that the player chooses.
    void setChangeListener(std::function<void(int)> listener) { onChange = std::move(listener); }

    void setContentSize(const Size& size) override;
    bool hitTest(Vec2 worldPoint) const override;

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;

private:
    void arrange();

    LoadingBar* bar;
    LoadingBar* progress;
    Sprite* thumb;
    int percent = 0;
    int maxPercent = 100;
    std::function<void(int)> onChange;
};

} // namespace tessel
