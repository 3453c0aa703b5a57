/*
 * Plays the video after ending the network watch, and sets no handler for the reward here.
 */
#include "forms/shop/store/FormJewelADUI.h"

namespace qor {

FormJewelADUI::FormJewelADUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey();
    trackEvents({"showJewelAD"});
    video.start([this] {
        video.stopNetworkWatch();
        video.play({"watchAD", "watchJewelAD"});
    });
}

} // namespace qor
