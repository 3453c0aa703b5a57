/*
 * Runs the race of a PvP battle on two time bases. The countdown is measured against the wall
 * clock by a timer on the layer, while ranking counts calls of sample. Each ranking records the
 * player's score, sorts the shared list of racers and redraws the panel, so a racer's index in
 * that list is its row. Call start before the rest, since it collects the rows that later slide.
 */
#include "battle/flow/PvpRace.h"

#include "battle/effects/SoundManager.h"
#include "battle/flow/CountryFlag.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/Hud.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/PVEDataManager.h"
#include "data/util/Tools.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/base/Clock.h"

#include <algorithm>

namespace qor {
namespace {

using namespace tessel::actions;

constexpr const char* SCORE = "tb23";
constexpr const char* CLOCK = "tb22";
constexpr const char* CLOCK_TIMER = "raceClock";
constexpr int RACE_SECONDS = 180;
constexpr int WARNING_SECONDS = 15;
constexpr int SECONDS_PER_SAMPLE = 3;
constexpr int FRAMES_PER_SAMPLE = SECONDS_PER_SAMPLE * FRAMES_PER_SECOND;
// Indexed by jewel kind: kind 0 is worth 100 points, kind 1 is worth 1000.
constexpr std::array JEWEL_POINTS{100, 1000};

// The controls of the first row; the other rows follow them. One row for each opponent and one for the player.
constexpr int ROW_COUNT = PVEDataManager::OPPONENT_COUNT + 1;
// A row's controls share one offset: row 2 uses or47, flag or53, marker or59 and score tb18.
constexpr int FIRST_ROW = 45;
constexpr int FIRST_FLAG = 51;
constexpr int FIRST_MARKER = 57;
constexpr int FIRST_SCORE = 16;

constexpr int OWN_STAMP_TAG = 1573;
constexpr int FINISHED_STAMP_TAG = 1574;
constexpr float SLIDE_DISTANCE = 40;
constexpr float SLIDE_SECONDS = 0.1f;

// Null when the list has no such row or the slot is empty.
const UserInfo* racerAt(int row) {
    return cc::orEmpty(cc::findAt(PVEDataManager::getInstance().racers, row)).get();
}

// Compares addresses, so ownRecord must be the very object that stands in racers, not a copy.
bool isOwn(const UserInfo& racer) {
    return &racer == PVEDataManager::getInstance().ownRecord.get();
}

// For the player, a sample not yet recorded falls back to the last score. An empty slot counts as
// 0.
int scoreAt(const UserInfo* racer, int sample) {
    if (!racer)
        return 0;
    return isOwn(*racer) ? cc::valueOr(cc::findAt(racer->scores, sample), racer->lastScore())
                         : racer->recordedScoreAt(sample);
}

// True once the sample has passed the end of a run that did not crash: with 20 scores it is false
// at sample 20 and true at 21. A crashed opponent never counts as finished.
bool hasFinished(const UserInfo& opponent, int sample) {
    return std::ssize(opponent.scores) < sample && opponent.die == 0;
}

void showFlag(int row) {
    if (const UserInfo* racer = racerAt(row))
        showCountryFlag(hud::box(FIRST_FLAG + row), racer->country, FlagSize::FitHolder);
}

// Adds a copy of a pattern control to the row, tagged so that the next showRow can find and remove
// it.
void stamp(tessel::Node& row, const char* pattern, int z, int tag) {
    if (cc::UIBase* copy = cc::UIManager::getInstance().createUIControlByName(hud::FORM, pattern, true)) {
        copy->setVisible(true);
        copy->setPosition(0, 0);
        row.addChild(copy, z, tag);
    }
}

void showRow(int index, int sample) {
    const UserInfo* racer = racerAt(index);
    if (cc::UIBase* marker = hud::box(FIRST_MARKER + index))
        marker->setVisible(racer && isOwn(*racer));
    if (racer)
        hud::setText("tb" + std::to_string(FIRST_SCORE + index), std::to_string(scoreAt(racer, sample)));
    showFlag(index);

    tessel::Node* row = hud::box(FIRST_ROW + index);
    if (!row)
        return;
    // The row may now show another racer, so the stamps of the previous ranking go first; they
    // would otherwise pile up.
    row->removeChildByTag(OWN_STAMP_TAG);
    row->removeChildByTag(FINISHED_STAMP_TAG);
    PvpRace::flipRow(*row, index);
    if (racer && isOwn(*racer))
        stamp(*row, "or63", -1, OWN_STAMP_TAG);
    else if (racer && hasFinished(*racer, sample))
        stamp(*row, "or64", 0, FINISHED_STAMP_TAG);
}

} // namespace

// Rows turn one after another: row 3 waits 0.3 seconds and is done after 0.87.
tessel::Action* PvpRace::flipOfRow(int index) {
    return sequence({delay(0.1f * index), ease(rotateBy3D(0.57f, {360, 0, 0}), tessel::Easing::SineOut)});
}

void PvpRace::flipRow(tessel::Node& row, int index) {
    // Half of the turn would show the row's back, mirrored and upside down.
    row.setBackHidden(true);
    row.runAction(flipOfRow(index));
}

void PvpRace::start() {
    if (!hud::control(SCORE))
        return;
    SoundManager::playMusic(SoundManager::MusicKind::Pvp);
    hud::show("bt1", false);
    for (const char* control : {SCORE, CLOCK, "or44"})
        hud::show(control, true);
    showTime();
    initOppRank();
    GameData::getInstance().battleJewelScore = 0;
    // Cleared by the result screen, so that an interrupted race counts as left.
    PVEDataManager::getInstance().setPvpExit(true);
}

void PvpRace::stop() {
    layer.unschedule(CLOCK_TIMER);
    outAction();
}

void PvpRace::showJewelScore(int kind) {
    int& score = GameData::getInstance().battleJewelScore;
    // A kind outside the table adds nothing.
    score += cc::valueOr(cc::findAt(JEWEL_POINTS, kind), 0);
    hud::setText(SCORE, std::to_string(score));
}

void PvpRace::showTime() {
    clockWarningArmed = true;
    startSeconds = tessel::Clock::seconds();
    // The timer is named so that stop can remove it.
    layer.schedule([this](float seconds) { refreshTime(seconds); }, 1.0f, CLOCK_TIMER);
}

void PvpRace::refreshTime(float) {
    cc::UIBase* clock = hud::control(CLOCK);
    // Computed from the start time instead of counted down, so late or lost ticks do not stretch
    // the race.
    const int remaining = Tools::secondsLeft(startSeconds, RACE_SECONDS);
    // Zero is still shown as a time; the battle ends on a tick that finds less than that.
    if (remaining < 0) {
        if (clock)
            clock->stopAllActions();
        layer.gameEnd(true);
        PVEDataManager::getInstance().raceRunning = false;
        return;
    }

    hud::setText(CLOCK, Tools::toTime(remaining));
    // The exchange comes last, so the warning is disarmed only when the pulse really starts, and
    // later ticks do not start a second one.
    if (clock && remaining <= WARNING_SECONDS && std::exchange(clockWarningArmed, false)) {
        clock->runAction(repeatForever(sequence({spawn({scaleTo(0.5f, 1.2f), tintTo(0.1f, 255, 0, 0)}),
                                                 spawn({scaleTo(0.5f, 0.8f), tintTo(0.1f, 255, 255, 255)})})));
    }
}

void PvpRace::initOppRank() {
    rows.clear();
    for (int i = 0; i < ROW_COUNT; ++i) {
        showFlag(i);
        // Missing rows are skipped, so an index in rows need not be a place on the panel; the list
        // serves only for sliding.
        if (cc::UIBase* row = hud::box(FIRST_ROW + i))
            rows.emplace_back(row);
    }
    // Until the first ranking the player is marked in the last row; showRow then moves the marker.
    if (cc::UIBase* ownMarker = hud::box(FIRST_MARKER + ROW_COUNT - 1))
        ownMarker->setVisible(true);
}

void PvpRace::sample() {
    if (++frames % FRAMES_PER_SAMPLE != 0)
        return;
    // The first sample, after three seconds of frames, has index 0; the one after six seconds has
    // index 1.
    lastSample = frames / FRAMES_PER_SAMPLE - 1;
    refreshRank(lastSample);
}

void PvpRace::refreshRank(int sample) {
    PVEDataManager& pvp = PVEDataManager::getInstance();
    // Has to come before the sort, so that the player is ranked by the score of this moment.
    if (pvp.ownRecord)
        pvp.ownRecord->scores.push_back(GameData::getInstance().battleJewelScore);
    // Racers with the same score keep their places.
    std::ranges::stable_sort(pvp.racers, std::greater{},
                             [sample](const auto& racer) { return scoreAt(racer.get(), sample); });
    // Drawing follows the sort because showRow reads each racer by its new index.
    for (int row = 0; row < ROW_COUNT; ++row)
        showRow(row, sample);
}

// Judged at the last ranking: the player's own row, empty rows and opponents that have finished
// are left out.
std::vector<tessel::Node*> PvpRace::getAttackableRows() const {
    std::vector<tessel::Node*> attackable;
    for (int i = 0; i < ROW_COUNT; ++i) {
        const UserInfo* racer = racerAt(i);
        tessel::Node* row = hud::box(FIRST_ROW + i);
        if (row && racer && !isOwn(*racer) && !hasFinished(*racer, lastSample))
            attackable.push_back(row);
    }
    return attackable;
}

// The two moves cancel out, so a row ends where it began, after 2.2 seconds.
void PvpRace::inAction() {
    for (const auto& row : rows) {
        row->runAction(sequence(
            {moveBy(SLIDE_SECONDS, {-SLIDE_DISTANCE, 0}), delay(2), moveBy(SLIDE_SECONDS, {SLIDE_DISTANCE, 0})}));
    }
}

// Has no return move, so the rows stay displaced.
void PvpRace::outAction() {
    for (const auto& row : rows)
        row->runAction(moveBy(SLIDE_SECONDS, {-SLIDE_DISTANCE, 0}));
}

} // namespace qor
