#pragma once

#include "forms/common/FormBase.h"
#include "forms/menus/hangar/HangarDraw.h"

namespace qor {

/// What the two results of the hangar's lucky box share. A result draws and grants its prizes while it is built, so
/// closing it early loses nothing.
class DrawResult : public FormBase {
public:
    /// The numbers in the editor names of one prize's controls.
    struct PrizeControls {
        int holder;
        int newMark;
        int upgradeMark;
        int coinLabel;
    };

    /// The controls of each further prize have the next numbers. The rarity shows after `sparkleDelay` seconds.
    DrawResult(Parameters&& parameters, DrawKind kind, PrizeControls first, float sparkleDelay);

protected:
    static constexpr const char* BUTTON = "or2";

private:
    void creatParticle(Name holder, int rarity, float delay);
};

} // namespace qor
