/*
 * Draws the opponents of a race and leaves them in the shared `racers` list of PVEDataManager. The
 * constructor empties that list, shows the player's own record and then runs six draws, each shown
 * by opponentInfo(). endData() follows the last draw and puts the player at the end of the list.
 * When the scene is left, useUpOpponents() takes the drawn racers out of the pool.
 */
#include "forms/shop/pvp/FormMatchUI.h"

#include "app/pvp/FakePvpManager.h"
#include "battle/flow/CountryFlag.h"
#include "data/GameData.h"
#include "data/PVEDataManager.h"
#include "data/util/Tools.h"
#include "forms/common/Pilot.h"
#include "forms/common/Texts.h"
#include "tessel/actions/Actions.h"

namespace qor {

namespace {

constexpr float LAUNCH_SECONDS = 3;
constexpr int SHUFFLE_ROUNDS = 6;
constexpr float SHUFFLE_SECONDS = 0.1f;
/// A smaller pool is refilled during the race.
constexpr std::size_t WELL_STOCKED_POOL = 10;
constexpr int FIRST_OWN_PROP = 44;

/// The editor names of an opponent's row.
struct Row {
    // Row 1, for example, holds or16, or17, tb11, tb12 and or77, and its prop marks begin at 54.
    explicit Row(int i)
        : container(numbered("or", 7 * i + 9)), flag(numbered("or", 7 * i + 10)), name(numbered("tb", 4 * i + 7)),
          power(numbered("tb", 4 * i + 8)), plane(numbered("or", i + 76)), firstProp(5 * i + 49) {}

    std::string container, flag, name, power, plane;
    int firstProp;
};

PVEDataManager& pvp() {
    return PVEDataManager::getInstance();
}

std::shared_ptr<UserInfo> newOwnRecord() {
    const auto& data = GameData::getInstance();
    auto record = std::make_shared<UserInfo>();
    record->id = playerName();
    record->power = data.planeTotalPower();
    record->country = playerCountry();
    record->planeID = data.shipPlaneId;
    for (int kind = 0; kind < PropKind::COUNT; ++kind)
        record->proProp += data.getPropType(kind) ? '1' : '0';
    return record;
}

void randOpponent() {
    // Drawing from a copy keeps a racer from coming up twice in a round, while the pool stays
    // whole for the next round.
    PVEDataManager::Racers candidates = pvp().pool;
    // A download may have replaced the pool since the last round.
    if (std::ssize(candidates) < PVEDataManager::OPPONENT_COUNT)
        return;
    pvp().racers.clear();
    for (int i = 0; i < PVEDataManager::OPPONENT_COUNT; ++i) {
        Tools::initRandomSeed();
        const auto drawn = candidates.begin() + Tools::nextValue(static_cast<int>(candidates.size()));
        pvp().racers.push_back(*drawn);
        candidates.erase(drawn);
    }
}

void endData() {
    pvp().deathSamples.clear();
    // Keeps the index of the last score, so 40 scores give 39. The player joins after this loop
    // and is not looked at.
    for (const auto& opponent : pvp().racers) {
        if (opponent->die != 0)
            pvp().deathSamples.push_back(static_cast<int>(opponent->scores.size()) - 1);
    }
    pvp().racers.push_back(pvp().ownRecord);
}

void useUpOpponents() {
    if (pvp().pvpRank == 0)
        pvp().pool.clear();
    // The player's record is in `racers` too, but matches nothing in the pool. With five drawn, a
    // pool of 14 falls to 9 and is refilled; one of 15 keeps 10.
    for (const auto& racer : pvp().racers)
        std::erase(pvp().pool, racer);
    if (pvp().pool.size() < WELL_STOCKED_POOL)
        FakePvpManager::getInstance().reloadUserData();
}

} // namespace

FormMatchUI::FormMatchUI(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey("the rivals are shown until the race begins");
    using namespace tessel::actions;
    after(LAUNCH_SECONDS, [] { openPopUp("_enter"); });
    pvp().racers.clear();
    myInfo();

    const auto shuffle = [this] {
        randOpponent();
        opponentInfo();
    };
    // Each delay precedes its draw, so the last one falls at 0.6 s, well before the pop-up at 3 s.
    // endData() must come after it, because a further draw would empty the list and drop the
    // player.
    runAction(sequence({repeat(sequence({delay(SHUFFLE_SECONDS), call(shuffle)}), SHUFFLE_ROUNDS), call(endData)}));
    onLeftScene(useUpOpponents);
}

void FormMatchUI::myInfo() {
    pvp().ownRecord = newOwnRecord();
    if (!hasControls({"or3", "tb3", "tb4", "or75"}))
        return;
    const UserInfo& own = *pvp().ownRecord;
    showCountryFlag(control("or3"), own.country);
    setVerbatim("tb3", cutName(own.id));
    setText("tb4", own.power);
    showPlane("or75", own.planeID);
    showProps(FIRST_OWN_PROP, own.proProp);
}

void FormMatchUI::opponentInfo() {
    for (int i = 0; i < std::ssize(pvp().racers); ++i) {
        const UserInfo& opponent = *pvp().racers[i];
        const Row row{i};
        if (!control(row.container))
            continue;
        showCountryFlag(control(row.flag), opponent.country);
        setVerbatim(row.name, opponent.id);
        setText(row.power, opponent.power);
        showPlane(row.plane, opponent.planeID);
        showProps(row.firstProp, opponent.proProp);
    }
}

void FormMatchUI::showPlane(Name holder, int plane) {
    // Each shuffle reuses the holder, so without this the sprites would pile up.
    if (auto* old = control(holder))
        old->removeAllChildren();
    addSprite(holder, numbered("img/zuan3_", plane) + ".png");
}

void FormMatchUI::showProps(int firstMark, const std::string& props) {
    for (int kind = 0; kind < PropKind::COUNT; ++kind) {
        // A short string leaves the remaining marks hidden. From mark 44, props that begin with
        // 101 show or44 and or46.
        const bool loaded = kind < std::ssize(props) && Tools::toInt(props.substr(kind, 1)) != 0;
        show(numbered("or", firstMark + kind), loaded);
    }
}

} // namespace qor
