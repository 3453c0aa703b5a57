#pragma once

#include "data/util/TimeStamp.h"
#include "forms/common/FormBase.h"

namespace qor {

/// A pop-up that sells one pack for real money. The payment handler grants the pack; the offer only takes its leave.
class PackOffer : public FormBase {
public:
    struct Terms {
        int product;
        const char* priceLabel;
        const char* buyButton;
        /// Fired when the offer is gone, for the screen that shows its button.
        const char* refreshOnExit = nullptr;
    };

    PackOffer(Parameters&& parameters, const Terms& terms);

protected:
    /// The work runs when the store reports this pack.
    void onBought(Work work);
    /// For an offer whose window opens when the player turns it down: shows what is left of the window, and runs
    /// `startWindow` on either way of leaving.
    void showWindow(Name label, const TimeStamp& startTime, int seconds, Name closeButton, const Work& startWindow);
    /// Closes the offer and has the plane upgrades take note of the new planes.
    void closeWithNewPlanes();

private:
    int product;
};

} // namespace qor
