/*
 * Counts watched videos towards a gift and hands it out at twenty. One button serves both
 * purposes: it plays a video until enough are counted, and then claims. The count, the gift on
 * offer and the start of the week live in GameData. The countdown and the count are independent,
 * so a week running out takes no videos away.
 */
#include "forms/shop/offers/FormGiftUI.h"

#include "data/GameData.h"
#include "data/util/Tools.h"
#include "forms/common/Goods.h"
#include "qorCore/component/base/Lookup.h"
#include "tessel/base/Clock.h"

namespace qor {

namespace {

constexpr int VIDEOS_PER_GIFT = 20;
constexpr int WEEK_SECONDS = 604'800;

constexpr const char* COUNT_LABEL = "tb1";
constexpr const char* CLAIM_LABEL = "tb10";
constexpr const char* LOADING_HINT = "or24";

struct Gift {
    const char* picture;
    Goods goods[3];
};

/// By `GameData::giftType`.
constexpr Gift GIFTS[]{
    {"or14", {Goods::jewels(9), Goods::ship(8), Goods::ship(6)}},
    {"or18", {Goods::coins(10'000), Goods::ship(7), Goods::ship(5)}},
    {"or19", {Goods::jewels(3), Goods::coins(10'000), Goods::normalBoxes(1)}},
};

bool isGiftEarned() {
    return GameData::getInstance().watchADCount >= VIDEOS_PER_GIFT;
}

/// Starts a new week when the last one is over.
std::string weekLeftText() {
    // Called by the countdown, so reading the text can also move the start time. Once 604,800
    // seconds have passed, the week begins again from now and the text shows the full span.
    auto& data = GameData::getInstance();
    if (Tools::secondsSince(data.giftTime) >= WEEK_SECONDS)
        data.setgiftTime(tessel::Clock::seconds());
    return Tools::toTimeDHMS(Tools::secondsLeft(data.giftTime, WEEK_SECONDS), data.language);
}

void claimGift() {
    auto& data = GameData::getInstance();
    data.setgiftTime(tessel::Clock::seconds());
    // The setter takes a difference, so surplus videos carry over: 23 becomes 3.
    data.setWatchADCount(-VIDEOS_PER_GIFT);
    if (const Gift* gift = cc::findAt(GIFTS, data.giftType)) {
        showArrivals(gift->goods);
        grant(gift->goods);
    } else {
        // A gift type outside the table grants nothing and shows a bare receipt; the draw below
        // then picks a new type.
        showReceipt("buyR");
    }

    int next = data.giftType;
    // Draws until the type differs, so the same gift never comes twice running. This needs at
    // least two gifts in the table, or the loop could not end.
    while (next == data.giftType)
        next = Tools::nextValue(std::size(GIFTS));
    data.setGiftType(next);
}

} // namespace

FormGiftUI::FormGiftUI(Parameters&& parameters) : Form(std::move(parameters)) {
    // Assigned before start, so that the first state shown already reaches it.
    video.onShown = [this](VideoOffer::State state) {
        if (state != VideoOffer::State::Ready)
            show(LOADING_HINT, state == VideoOffer::State::Waiting);
    };
    video.start([this] { onButton(); });
    video.onWatched([this] { countVideo(); });
    showCountdown("tb3", weekLeftText);
    showVideoCount();
    showGift();
    closeOnBackKey();
    onLeftScene([] { fireRefresh(); });
    trackEvents({"showGiftAD"});
}

void FormGiftUI::showVideoCount() {
    setFraction(COUNT_LABEL, GameData::getInstance().watchADCount, VIDEOS_PER_GIFT);
    show(COUNT_LABEL, !isGiftEarned());
    show(CLAIM_LABEL, isGiftEarned());
}

void FormGiftUI::showGift() {
    if (const Gift* current = cc::findAt(GIFTS, GameData::getInstance().giftType)) {
        // Compared by address, which works because findAt points into GIFTS itself. With an
        // unknown type the pictures stay as the layout has them.
        for (const Gift& gift : GIFTS)
            show(gift.picture, &gift == current);
    }
}

void FormGiftUI::onButton() {
    if (!isGiftEarned()) {
        video.play({"watchAD", "watchGiftAD"});
        return;
    }
    // claimGift is a free function that works on GameData alone, so it can follow the closing of
    // the form.
    close();
    claimGift();
}

void FormGiftUI::countVideo() {
    GameData::getInstance().setWatchADCount(1);
    showVideoCount();
    // Posted, so the offer looks for the next video only after the handler of this one has
    // returned.
    post([this] { video.checkVideo(); });
}

} // namespace qor
