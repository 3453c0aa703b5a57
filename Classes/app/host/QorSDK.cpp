/*
 * Caches the notch answer, so later calls skip the host.
 */
#include "app/host/QorSDK.h"

#include "app/host/Host.h"

bool QorSDK::hasNotch() {
    if (notchState_ < 0) {
        notchState_ = Host::current().hasNotch() ? 1 : 0;
    }
    return notchState_ == 1;
}
