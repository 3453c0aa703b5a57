/*
 * Turns the score of a race into the final one on screen, then settles what depends on it. The
 * constructor fills the table from the racers in PVEDataManager and starts three delayed slides;
 * the last of them calls finish(), which ranks, books, uploads and opens the statistics. The box
 * button stays disabled until that pop-up has gone. raceScore and factors are fixed before the
 * slides start, while place is worked out twice: for the order at the race's end and again after
 * the final ranking.
 */
#include "forms/shop/pvp/FormPvpWin.h"

#include "app/pvp/FakePvpManager.h"
#include "battle/effects/SoundManager.h"
#include "battle/flow/CountryFlag.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/PvpRace.h"
#include "data/GameData.h"
#include "data/PVEDataManager.h"
#include "forms/shop/pvp/PvpControls.h"
#include "forms/shop/pvp/PvpLadder.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIAniBox.h"
#include "tessel/actions/Actions.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace qor {

namespace {

using namespace tessel::actions;

constexpr const char* OWN_SCORE = "tb12";
constexpr const char* BOX_BUTTON = "or27";

// The controls of the first place; the other places follow them.
constexpr int ROW_COUNT = PVEDataManager::OPPONENT_COUNT + 1;
// Place 2, for example, has the row or4, the score tb6, the name tb23 and the flag or16.
constexpr int FIRST_ROW = 3;
constexpr int FIRST_SCORE = 5;
constexpr int FIRST_NAME = 22;
constexpr int FIRST_FLAG = 15;
constexpr int FIRST_ROW_BUTTON = 40;
constexpr int FIRST_BOX_PICTURE = 21;

// The offsets cancel out: 300 to the left, 320 to the right and 20 back, so a row comes to rest
// where the layout put it.
constexpr float SLIDE_DISTANCE = 300;
constexpr float SLIDE_OVERSHOOT = 20;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float SETTLE_SECONDS = 0.1f;

/// With fewer races than this the win rate says little, and an even one is published.
constexpr int RACES_FOR_A_WIN_RATE = 10;
constexpr float EVEN_WIN_RATE = 50;

PVEDataManager& pvp() {
    return PVEDataManager::getInstance();
}

// The scores become one string, so 10, 25 and 60 are written as 10/25/60. finish() has appended
// the final score by the time this runs, which makes it the last number.
std::string recordText(const UserInfo& own, bool finishedCourse) {
    std::string scores;
    for (int score : own.scores)
        scores += (scores.empty() ? "" : "/") + std::to_string(score);

    rapidjson::StringBuffer text;
    rapidjson::Writer json{text};
    const auto putText = [&json](const char* key, const std::string& value) {
        json.Key(key);
        json.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    };
    const auto putNumber = [&json](const char* key, int value) {
        json.Key(key);
        json.Int(value);
    };
    json.StartObject();
    putText("id", own.id);
    putNumber("power", own.power);
    putText("country", own.country);
    putText("picture", own.picture);
    putText("proProp", own.proProp);
    putText("score", scores);
    putNumber("planeID", own.planeID);
    // Written as 1 when the race was still running at its end. RaceFactors::ofRecord reads it the
    // same way: an opponent whose value isn't 0 gets a finish factor by rank.
    putNumber("die", finishedCourse);
    json.Key("rate");
    json.Double(pvp().totalCount >= RACES_FOR_A_WIN_RATE ? pvp().getPvpWinRate() : EVEN_WIN_RATE);
    json.EndObject();
    return text.GetString();
}

cc::UIBase* openStatistics(int racer) {
    GameData::getInstance().pvpDataIndex = racer;
    return openPopUp("pvpdate");
}

} // namespace

FormPvpWin::FormPvpWin(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey(BATTLE_RESULT);
    SoundManager::setMusicPause();
    marker = buildElement(getFormName(), "or29");
    initUIStatus();
    initUI(Scores::AtRaceEnd);
    showSelfPos();
    initIfon();
    postRaceEvent("pvp_win");
}

// Must run before initIfon(), which shows raceScore and factors. Here lastScore() still gives the
// score of the race; once finish() has appended to the record it gives the final one.
void FormPvpWin::initUIStatus() {
    const UserInfo& own = cc::orEmpty(pvp().ownRecord.get());
    raceScore = own.lastScore();
    finishedCourse = pvp().raceRunning;
    // While the race is running, a call adds an entry to the shared deathSamples, so it is made
    // once and the result kept.
    factors = RaceFactors::ofOwnRace(static_cast<int>(own.scores.size()));
    enable(BOX_BUTTON, false);
}

void FormPvpWin::initUI(Scores scores) {
    const GameLayer* battle = GameLayer::getCurrent();
    const int sample = battle ? battle->getRace().getSample() : 0;
    for (int i = 0; i < std::min<int>(ROW_COUNT, std::ssize(pvp().racers)); ++i) {
        const UserInfo& racer = *pvp().racers[i];
        // At the race's end the opponents show what they had at the sample the battle has reached,
        // and the player the last score. In the final table everyone shows the last score.
        const bool showsLast = scores == Scores::Final || &racer == pvp().ownRecord.get();
        setText(numbered("tb", FIRST_SCORE + i), showsLast ? racer.lastScore() : racer.recordedScoreAt(sample));
        setVerbatim(numbered("tb", FIRST_NAME + i), racer.id);
        showCountryFlag(control(numbered("or", FIRST_FLAG + i)), racer.country, FlagSize::FitHolder);
    }
}

void FormPvpWin::showSelfPos() {
    const auto own = std::ranges::find(pvp().racers, pvp().ownRecord);
    // Without the own record among the racers, place keeps its 0, which PvpLadder::bookResult
    // counts as neither won nor lost.
    if (own == pvp().racers.end())
        return;
    place = static_cast<int>(own - pvp().racers.begin()) + 1;
    if (marker) {
        // This runs again after the final ranking, when the marker may still hang on the row of
        // the former place.
        marker->removeFromParent();
        marker->placeAt({0, 0});
        addTo(numbered("or", FIRST_ROW + place - 1), marker.get());
    }
}

void FormPvpWin::initIfon() {
    setText(OWN_SCORE, raceScore);
    setText("tb16", cc::Tools::toString(factors.hits));
    setText("tb17", cc::Tools::toString(factors.finish));
    setText("tb18", factors.powerText());
    slideIn("tb13", 0.6f, factors.afterHits(raceScore));
    slideIn("tb14", 1.1f, factors.afterFinish(raceScore));
    slideIn("tb15", 1.6f, factors.finalScore(raceScore), [this] { finish(); });
}

void FormPvpWin::slideIn(Name row, float delaySeconds, int score, Work then) {
    if (auto* element = control(row)) {
        element->placeAt(element->getPosition() - tessel::Vec2{SLIDE_DISTANCE, 0});
        element->runAction(sequence({delay(delaySeconds), moveBy(SLIDE_SECONDS, {SLIDE_DISTANCE + SLIDE_OVERSHOOT, 0}),
                                     moveBy(SETTLE_SECONDS, {-SLIDE_OVERSHOOT, 0})}));
    }
    // Stands outside the check for the control: even if a layout lacks the row, the score is still
    // updated and finish() still follows the last slide.
    after(delaySeconds + SLIDE_SECONDS + SETTLE_SECONDS, [this, score, then = std::move(then)] {
        setText(OWN_SCORE, score);
        if (then)
            then();
    });
}

// The order matters. The final score is appended first, since the ranking sorts by the last score;
// the ranking sets the place that the booking, the box and the upload use; and the booking comes
// before the upload, which sends the new pvpRank.
void FormPvpWin::finish() {
    if (pvp().ownRecord)
        pvp().ownRecord->scores.push_back(factors.finalScore(raceScore));
    refreshRank();
    PvpLadder::bookResult(place);
    rewardBox();
    subString();
    showStatistics();
}

void FormPvpWin::refreshRank() {
    // Highest first. Racers with equal scores keep their earlier order, since the sort is stable.
    std::ranges::stable_sort(pvp().racers, std::greater{}, &UserInfo::lastScore);
    initUI(Scores::Final);
    for (int i = 0; i < ROW_COUNT; ++i) {
        if (auto* row = control(numbered("or", FIRST_ROW + i)))
            PvpRace::flipRow(*row, i);
    }
    showSelfPos();
}

void FormPvpWin::rewardBox() {
    show(BOX_BUTTON);
    // First place takes its picture from or21, second from or22 and third from or23; fourth and
    // below, and place 0, take it from or24. The button is visible from here on but can't be
    // tapped yet.
    const auto* picture = control<cc::UIAniBox>(numbered("or", FIRST_BOX_PICTURE + PvpLadder::boxOfPlace(place)));
    if (picture && picture->getAniPlayer())
        addTo(BOX_BUTTON, picture->getAniPlayer()->clone(false));
    auto& data = GameData::getInstance();
    data.buyItemIndex = place;
    data.buyItemIcon = nullptr;
}

void FormPvpWin::subString() const {
    auto& server = FakePvpManager::getInstance();
    // Any place but 0 means that the own record was found among the racers, so it can be
    // dereferenced.
    if (place != 0)
        server.commitUserData(recordText(*pvp().ownRecord, finishedCourse));
    if (server.isLoggedIn())
        server.reCommitLevelInt(static_cast<float>(pvp().pvpRank));
}

void FormPvpWin::showStatistics() {
    // Posted, since the pop-up also leaves when the whole scene does.
    auto goOn = getWatcher().guard([this](cc::UIBase*) { post([this] { afterStatistics(); }); });
    // If the pop-up can't be opened, the next step is called directly; otherwise the box button
    // would stay disabled for good.
    if (cc::UIBase* statistics = openStatistics(place - 1))
        statistics->exitDelegate += goOn;
    else
        goOn(nullptr);
}

// The rows become clickable here and not earlier, so the player can't open a second statistics
// pop-up over the first. Their index counts from 0 in the final order.
void FormPvpWin::afterStatistics() {
    enable(BOX_BUTTON);
    openPopUp("pvp_updown");
    for (int i = 0; i < ROW_COUNT; ++i)
        onClick(numbered("or", FIRST_ROW_BUTTON + i), [i] { openStatistics(i); });
}

} // namespace qor
