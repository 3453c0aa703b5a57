#pragma once

#include "forms/common/Controls.h"
#include "forms/common/Navigation.h"
#include "qorCore/component/ui/UICustomBase.h"

#include <optional>
#include <string>
#include <vector>

namespace tessel {
class EventListener;
}

namespace qor {

/// What every form can do: reach its controls by name, and listen for time, refreshes, events, the back key and the
/// store. All that it listens to ends with the form, so the work given here may capture `this`, as may that of `post`.
class FormBase : public cc::UICustomBase, public Controls {
public:
    using Parameters = cc::CustomControlCreateFuncParameters;

    /// What the back key needs besides the form being the top pop-up.
    enum class BackKey { Always, WhileTouchable, OutsideTutorial };
    /// What the back key does to a pop-up on top, as its constructor declares it. Every pop-up declares one.
    enum class BackKeyAnswer { Undeclared, Closes, ClosesAtNextRefresh, Ignores };
    /// Reasons that several pop-ups give for ignoring the back key.
    static constexpr const char* BATTLE_RESULT =
        "a battle's result is left by its buttons, which lead out of the battle";
    static constexpr const char* REWARD_TO_TAKE = "a reward that must be taken with its button";
    static constexpr const char* REVIVE_OFFER = "the revive offer is answered by its buttons or its countdown";

    /// Builds the layout's controls.
    explicit FormBase(Parameters&& parameters);
    ~FormBase() override;

    /// Closes this pop-up at once.
    void close();
    /// Plays the leave animation, whose end closes the pop-up.
    void leave();
    /// Whether this pop-up is still on the stack. A closed one lives, and hears things, for one more frame.
    bool isOpen() const;
    BackKeyAnswer backKeyAnswer() const { return answer; }
    /// Why the back key does nothing here; empty unless the answer is `Ignores`.
    const std::string& backKeyIgnoredBecause() const { return ignoredBecause; }

protected:
    /// The back key plays the leave animation.
    void closeOnBackKey(BackKey rule = BackKey::Always);
    /// The back key does this instead, which closes the pop-up or leads away from it.
    void onBackKey(Work work, BackKey rule = BackKey::Always);
    /// The back key does nothing on this pop-up, for the reason given (a reward that must be taken, for one).
    void ignoreBackKey(std::string reason);
    /// The back key takes effect only at the next unnamed refresh. The pop-up then leaves and runs `work`.
    void leaveOnRefreshAfterBackKey(Work work = {});
    /// Whether the last press of the back key came to this pop-up and has not yet acted. It acts once: this forgets it.
    bool takeBackKeyPress();

    void after(float seconds, Work work);
    /// Repeats, first after one interval, until `stopTimer`. It replaces a timer with the same key.
    void every(float seconds, const std::string& key, Work work);
    void stopTimer(const std::string& key);
    /// Sets the label now and every second. Once `text` gives nothing it stops, and the label keeps its last text.
    /// The label's name is the timer's key.
    void showCountdown(Name label, std::function<std::optional<std::string>()> text);

    /// The form's one unnamed refresh function.
    void onRefresh(Work work);
    void onRefresh(const std::string& name, Work work);
    /// The work runs on the frame after the refresh.
    void onRefreshPosted(const std::string& name, Work work);
    void onEvent(const std::string& name, Work work);
    /// Runs when the form leaves the scene, however it was closed.
    void onLeftScene(Work work);

    /// The labels show the balances now and after each change. An empty name is skipped.
    void showCurrencies(Name stars, Name coins, Name jewels);

    /// Hears the products that the store reports, until a later form takes the slot.
    void onPurchase(std::function<void(int product)> work);
    /// The same for the plane products, which report apart.
    void onPlanePurchase(Work work);
    /// A tap asks the store for the product on the next frame.
    void sellOnClick(Name button, int product);

private:
    std::vector<tessel::Ref<tessel::EventListener>> eventListeners;
    BackKeyAnswer answer = BackKeyAnswer::Undeclared;
    std::string ignoredBecause;
};

} // namespace qor
