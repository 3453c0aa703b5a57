#pragma once

namespace qor {

class FormBase;

// What the two results of a boss battle share.

/// Tells analytics on the next frame how the battle ended: "success" or "lose".
void reportBossResult(const char* outcome);
/// Closes the result, and goes to the main menu on the next frame.
void leaveBossResult(FormBase& result);

} // namespace qor
