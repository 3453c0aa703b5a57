#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The launch. The plane takes off, and when it has left the screen the battle gets its start values and begins.
class FormPlaneEnterUI : public Form<FormPlaneEnterUI> {
public:
    explicit FormPlaneEnterUI(Parameters&& parameters);

    /// Empties the pools and collision sets of the last battle.
    static void clearData();
    /// Sets the start values of the chosen normal level.
    static void prepareLevel();

    static void beginGame();
    static void normalMode();
    static void endlessMode();
    /// Boss battles start this way too.
    static void pvpMode();
    static void activityMode();

private:
    /// The holder flies off with the plane on it.
    void launch(Name holder, int plane, Work then);
};

} // namespace qor
