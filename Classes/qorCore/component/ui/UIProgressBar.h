#pragma once

#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UISourceControlData.h"

namespace tessel {
class ProgressTimer;
}

namespace cc {

class LoadingBarExtend;
class UIControlFields;

/// A bar that shows a value at once, over an optional track that trails after it for some frames. Both are loading
/// bars or, in timer mode, the engine's progress timers.
class UIProgressBar : public CreateT<UIProgressBar, UIBase> {
public:
    /// The edge from which the bar fills. In timer mode anything but `Left` reverses the timer.
    enum class Direction { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    UIProgressBar(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// With `immediately` the track does not trail.
    void setPercent(float percent, bool immediately = true);
    /// A maximum of 0 gives 0 percent.
    void setPercent(float value, float maximum, bool immediately);
    float getPercent() const { return currentPercent; }
    float getTrackPercent() const { return track.getPercent(); }

    void resetBarSize(const tessel::Size& size);
    void setCapInsets(const tessel::Rect& insets);
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9Enabled; }
    void setDirection(Direction value);
    Direction getDirection() const { return direction; }
    void setBaseLoadingBarTexture(const std::string& image);
    void setTrackLoadingBarTexture(const std::string& image);
    /// A `LoadingBarExtend` or a `tessel::ProgressTimer`; null when absent.
    tessel::Node* getBaseBar() const { return base.node; }
    tessel::Node* getTrackBar() const { return track.node; }
    /// Runs each frame on a bar that has a track.
    void setFrameFunction(std::function<void()> function) { frameFunction = std::move(function); }

    void update(float seconds) override;

private:
    /// At most one of the two kinds.
    struct Bar {
        void setPercent(float percent) const;
        float getPercent() const;

        tessel::Ref<tessel::Node> node;
        LoadingBarExtend* loadingBar = nullptr;
        tessel::ProgressTimer* timer = nullptr;
    };

    Bar addBar(const UIControlFields& fields, int imageField, int colorField, int zOrder);
    void addDecoration(const UIControlFields& fields);
    void readCapInsets(const UIControlFields& fields);

    Bar base;
    Bar track;
    Direction direction = Direction::Left;
    bool scale9Enabled = false;
    float currentPercent = 0;
    float trackStart = 0;
    int trackFrames = 0;
    int remainingTrackFrames = 0;
    std::function<void()> frameFunction;
};

} // namespace cc
