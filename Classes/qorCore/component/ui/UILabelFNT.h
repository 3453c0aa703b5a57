#pragma once

#include "qorCore/component/ui/UILabelBase.h"
#include "qorCore/component/ui/UISourceControlData.h"

namespace cc {

class UIControlFields;

/// A bitmap-font label. With a step count in its control data it counts to a new number over that many frames.
class UILabelFNT : public CreateSimpleT<UILabelFNT, UILabelBase> {
public:
    using Formatter = std::function<std::string(int)>;

    UILabelFNT(const std::string& form, const std::string& element, const UISourceControlData& data);

    void setString(const std::string& text) override;
    /// A counting label counts there from the number that it shows.
    void setString(int number) override;
    /// Changes nothing on a label that does not count.
    virtual void setString(int from, int to, Formatter formatter);
    /// Shows the number at once and ends a running count.
    void reset(int number);

    /// Gets the size of a step, on every step.
    void setStepCallback(std::function<void(float)> callback) { stepCallback = std::move(callback); }
    void setEndCallback(std::function<void()> callback) { endCallback = std::move(callback); }
    void setCountPaused(bool paused) { countPaused = paused; }

    void update(float seconds) override;

private:
    void enableCounting(const UIControlFields& fields);
    void playTickSound() const;
    void showCount(int number);

    std::string fontFile;
    int fontSize = 12;

    /// 0 for a label that does not count.
    int stepCount = 0;
    /// At `stepCount` or beyond, no count is running.
    int step = 0;
    int fromValue = 0;
    int toValue = 0;
    float currentValue = 0;
    bool countPaused = false;
    Formatter countFormatter;
    std::function<void(float)> stepCallback;
    std::function<void()> endCallback;
    std::string tickSound;
    /// In steps; -1 is one tick at the start.
    int tickInterval = -1;
};

} // namespace cc
