/*
 * Wires up price, buy button and exit refresh for the pack forms, and reports a purchase only if
 * it is theirs.
 */
#include "forms/shop/offers/PackOffer.h"

#include "forms/common/Texts.h"

namespace qor {

PackOffer::PackOffer(Parameters&& parameters, const Terms& terms)
    : FormBase(std::move(parameters)), product(terms.product) {
    setPrice(terms.priceLabel, product);
    sellOnClick(terms.buyButton, product);
    if (terms.refreshOnExit)
        onLeftScene([name = terms.refreshOnExit] { fireRefresh(name); });
}

void PackOffer::onBought(Work work) {
    onPurchase([this, work = std::move(work)](int bought) {
        if (bought == product)
            work();
    });
}

void PackOffer::showWindow(Name label, const TimeStamp& startTime, int seconds, Name closeButton,
                           const Work& startWindow) {
    setText(label, "");
    // The start time is held by reference, so it must outlive the form; in return the countdown
    // follows a window that starts later.
    showCountdown(label, [&startTime, seconds] { return timeLeftText(startTime, seconds); });
    // Both exits run the same work, so it must tolerate a window already running.
    onClick(closeButton, startWindow);
    leaveOnRefreshAfterBackKey(startWindow);
}

void PackOffer::closeWithNewPlanes() {
    close();
    fireRefresh();
    fireRefresh("upgradeADD");
}

} // namespace qor
