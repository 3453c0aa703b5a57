/*
 * Wires a form to time, refreshes, events, the back key and the store, and undoes ties that could
 * outlast it. The back key works by a name that GameData keeps: a form acts on a press only when
 * that name is its own, and clears it as it does. The two purchase slots are shared between forms,
 * so a form marks its function with a claim, and on leaving the scene empties a slot only if the
 * claim there is still its own.
 */
#include "forms/common/FormBase.h"

#include "app/ads/ADs.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/events/EventDispatcher.h"

#include <algorithm>

namespace qor {

namespace {

/// A form's function in one of GameData's purchase slots, by which the form can tell that the slot is still its own.
template <class... Args>
struct SlotClaim {
    const FormBase* owner;
    std::function<void(Args...)> work;

    void operator()(Args... args) const { work(args...); }
};

template <class... Args>
void releaseSlot(std::function<void(Args...)>& slot, const FormBase* owner) {
    // `target` gives null when the slot is empty or holds another type of function. If form A
    // claims the slot, B claims it after that and A then leaves, the owner found is B, so B goes
    // on hearing purchases.
    if (const auto* claim = slot.template target<SlotClaim<Args...>>(); claim && claim->owner == owner)
        slot = nullptr;
}

} // namespace

// Controls gets this form as its root, so names are looked up among the form's own children. They
// can be found only once initWith has built the layout.
FormBase::FormBase(Parameters&& parameters) : Controls(this) {
    initWith(std::move(parameters));
}

FormBase::~FormBase() {
    // The works may capture this form, so the dispatcher must let go of the listeners before the
    // form is gone.
    for (const auto& listener : eventListeners)
        getEventDispatcher()->removeEventListener(listener);
}

void FormBase::close() {
    cc::UIManager::getInstance().removePopUpFormHolding(this);
}

void FormBase::leave() {
    GameData::getInstance().executeUIOutAction(this);
}

bool FormBase::isOpen() const {
    const auto popUps = cc::UIManager::getInstance().getPopUpForms();
    // The stack is searched for the form's parent element, not for the form itself.
    return std::ranges::find(popUps, getParentElement()) != popUps.end();
}

void FormBase::closeOnBackKey(BackKey rule) {
    onBackKey([this] { leave(); }, rule);
}

void FormBase::onBackKey(Work work, BackKey rule) {
    answer = BackKeyAnswer::Closes;
    GameData::getInstance().registerUIKeyBackFunction(this, [this, rule, work = std::move(work)] {
        const bool heldOff = (rule == BackKey::WhileTouchable && !isTouchEnable()) ||
                             (rule == BackKey::OutsideTutorial && isTutorialRunning());
        // The hold is tested first: a press that is held off is not taken, and its name stays in
        // GameData.
        if (!heldOff && takeBackKeyPress())
            work();
    });
}

void FormBase::ignoreBackKey(std::string reason) {
    answer = BackKeyAnswer::Ignores;
    ignoredBecause = std::move(reason);
    GameData::getInstance().registerUIKeyBackFunction(this, [] {});
}

void FormBase::leaveOnRefreshAfterBackKey(Work work) {
    answer = BackKeyAnswer::ClosesAtNextRefresh;
    onRefresh([this, work = std::move(work)] {
        // isOpen comes first, so that a closed pop-up that still hears the refresh does not use up
        // a press.
        if (!isOpen() || !takeBackKeyPress())
            return;
        leave();
        if (work)
            work();
    });
}

bool FormBase::takeBackKeyPress() {
    std::string& target = GameData::getInstance().keyBackPopUpName;
    if (target != getFormName())
        return false;
    target.clear();
    return true;
}

void FormBase::after(float seconds, Work work) {
    using namespace tessel::actions;
    runAction(sequence({delay(seconds), call(std::move(work))}));
}

void FormBase::every(float seconds, const std::string& key, Work work) {
    unschedule(key);
    schedule([work = std::move(work)](float) { work(); }, seconds, key);
}

void FormBase::stopTimer(const std::string& key) {
    unschedule(key);
}

void FormBase::showCountdown(Name label, std::function<std::optional<std::string>()> text) {
    if (!control(label))
        return;
    const auto tick = [this, label, text = std::move(text)] {
        // A time is never a text key, although "7day:00:00" looks like one.
        if (const auto shown = text())
            setVerbatim(label, *shown);
        else
            stopTimer(label);
    };
    // The timer starts before the first tick, so that a text that is already over can stop it at
    // once.
    every(1, label, tick);
    tick();
}

void FormBase::onRefresh(Work work) {
    cc::UIManager::getInstance().registerUIRefreshFunction(this, std::move(work));
}

void FormBase::onRefresh(const std::string& name, Work work) {
    cc::UIManager::getInstance().registerUIRefreshFunctionWithName(name, this, std::move(work));
}

void FormBase::onRefreshPosted(const std::string& name, Work work) {
    onRefresh(name, [this, work = std::move(work)] { post(work); });
}

void FormBase::onEvent(const std::string& name, Work work) {
    eventListeners.emplace_back(
        getEventDispatcher()->addCustomEventListener(name, [work = std::move(work)](tessel::Event*) { work(); }));
}

void FormBase::onLeftScene(Work work) {
    exitDelegate += [work = std::move(work)](cc::UIBase*) { work(); };
}

void FormBase::showCurrencies(Name stars, Name coins, Name jewels) {
    const auto follow = [this](Name label, const char* refreshName, int ECOManager::*balance) {
        if (!control(label))
            return;
        // The name and the member pointer are copied, since the parameters are gone when the
        // refresh runs.
        const auto draw = [this, label, balance] { setText(label, ECOManager::getInstance().*balance); };
        draw();
        // The label owns the refresh, which leaves the name free for the form.
        cc::UIManager::getInstance().registerUIRefreshFunctionWithName(refreshName, control(label), draw);
    };
    follow(stars, "updateStarsUI", &ECOManager::stars);
    follow(coins, "updateCoinUI", &ECOManager::coins);
    follow(jewels, "updateJewelUI", &ECOManager::jewels);
}

void FormBase::onPurchase(std::function<void(int product)> work) {
    // The claim's argument types must match the slot's signature, since releaseSlot looks for
    // exactly that type; with others the slot would keep this form's claim.
    GameData::getInstance().payGemCallBack = SlotClaim<int>{this, getWatcher().guard(std::move(work))};
    onLeftScene([this] { releaseSlot(GameData::getInstance().payGemCallBack, this); });
}

void FormBase::onPlanePurchase(Work work) {
    GameData::getInstance().refreshButtonCallBack = SlotClaim<>{this, getWatcher().guard(std::move(work))};
    onLeftScene([this] { releaseSlot(GameData::getInstance().refreshButtonCallBack, this); });
}

void FormBase::sellOnClick(Name button, int product) {
    onClickPosted(button, [product] { ADs::getInstance().PlayerPay(product); });
}

} // namespace qor
