#pragma once

#include <functional>

/// A countdown that ticks once a second on the engine's scheduler. Its owner fills the three members and starts it.
class MyTimer {
public:
    MyTimer() = default;
    MyTimer(const MyTimer&) = delete;
    MyTimer& operator=(const MyTimer&) = delete;
    ~MyTimer();

    /// Ticks at once with the full time, or finishes at once when there is none.
    void openUpdate();
    void executeOneStep(float elapsed);
    void closeUpdate();

    std::function<void(float remaining)> onTick;
    std::function<void()> onFinish;
    float remaining = 0; ///< Seconds.

private:
    bool scheduled = false;
};
