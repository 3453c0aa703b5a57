#pragma once

namespace qor {

/// Where every purchase ends: grants the goods of a product that the store reports as paid, then tells the open form.
/// The logo form puts it into `QorSDK::paymentCallback_`.
void handlePayment(int status, int product);

} // namespace qor
