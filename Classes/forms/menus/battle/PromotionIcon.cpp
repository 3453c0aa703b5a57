/*
 * Has the host show an icon ad at the anchor and closes it in the destructor, even if none was
 * ever shown.
 */
#include "forms/menus/battle/PromotionIcon.h"

#include "app/ads/ADs.h"
#include "app/host/Host.h"
#include "app/host/QorSDK.h"

namespace qor {

PromotionIcon::~PromotionIcon() {
    Host::current().closeSavoryIconAd();
}

void PromotionIcon::showAt(const cc::UIBase* anchor) const {
    if (!anchor)
        return;
    QorSDK::onSavoryeIconClickedCallback_ = [](QorSDK::Text app, QorSDK::Text) { Host::current().getApp(app); };
    ADs::showSavoryIconAd(anchor);
}

} // namespace qor
