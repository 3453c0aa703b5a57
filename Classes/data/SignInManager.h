#pragma once

#include "qorCore/component/base/SingletonT.h"

/// Counts the days on which the player signed in, in cycles of 28. A missed day does not break the cycle.
class SignInManager : public cc::SingletonT<SignInManager> {
public:
    static constexpr int CYCLE_DAYS = 28;

    /// Called by the day roll-over: opens today's sign-in, and starts a new cycle after a full one.
    void initToday();
    /// The caller checks `isSignedToday` first.
    void signInToday();

    int getSignedDays() const;
    bool isSignedToday() const;
};
