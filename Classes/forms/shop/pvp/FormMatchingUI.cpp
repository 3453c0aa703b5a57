/*
 * Waits until the pool holds enough opponents, then swaps itself for the `pipei` pop-up. A full
 * pool leads there after a short pause; otherwise a reload and a time-out run side by side. Both
 * paths end in openMatch() or failLoadDataLogic(), and their isOpen() checks let the first one to
 * finish decide.
 */
#include "forms/shop/pvp/FormMatchingUI.h"

#include "app/pvp/FakePvpManager.h"
#include "data/PVEDataManager.h"
#include "forms/common/BattleEntry.h"
#include "forms/common/Goods.h"

namespace qor {

namespace {

/// Each outcome is put off by this much, so that the screen does not just flash.
constexpr float PAUSE_SECONDS = 1;
constexpr float TIME_OUT_SECONDS = 5;

bool hasOpponents() {
    return std::ssize(PVEDataManager::getInstance().pool) >= PVEDataManager::OPPONENT_COUNT;
}

} // namespace

FormMatchingUI::FormMatchingUI(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey("the search runs until it finds the rivals");
    if (auto& pvp = PVEDataManager::getInstance(); pvp.pvpRank == 0)
        pvp.paraDataLocal();

    if (hasOpponents()) {
        after(PAUSE_SECONDS, [this] {
            trackEvents({"into_pvp"});
            openMatch();
        });
    } else {
        FakePvpManager::getInstance().reloadUserData(getWatcher().guard([this](bool ok) { onReloaded(ok); }));
        // The reply does not cancel this timer. If the pool has filled by then, the match still
        // opens, at about 6 s.
        after(TIME_OUT_SECONDS, [this] { onTimeOut(); });
    }
}

void FormMatchingUI::onReloaded(bool ok) {
    after(PAUSE_SECONDS, [this, ok] {
        if (ok)
            openMatch();
        else
            failLoadDataLogic(FakePvpManager::getInstance().getState() == FakePvpManager::State::Refused);
    });
}

void FormMatchingUI::onTimeOut() {
    if (hasOpponents())
        after(PAUSE_SECONDS, [this] { openMatch(); });
    else
        failLoadDataLogic(false);
}

void FormMatchingUI::openMatch() {
    // Counted again, because a reload that reports success may still leave too few opponents.
    if (!hasOpponents()) {
        failLoadDataLogic(false);
    } else if (isOpen()) {
        close();
        openPopUp("pipei");
    }
}

void FormMatchingUI::failLoadDataLogic(bool retry) {
    // The reply and the time-out can fall in one frame.
    if (!isOpen())
        return;
    // Closing before the refund makes a later call stop at the check above, so the fee is not paid
    // back twice.
    close();
    if (const char* notice = retry ? "5slate_try" : "match_fail"; !isPopUpOpen(notice))
        openPopUp(notice);
    returnLoadout();
    grant(Goods::coins(RACE_FEE));
}

} // namespace qor
