#pragma once

#include <optional>

// The rules of the hangar's lucky box.
namespace qor {

enum class DrawKind { Single = 1, Ten = 10 }; ///< The number is that of the prizes.

/// The prize kinds of the lucky-box table; those below `WINGMAN_SPEED_UP` are cards of the wingman with that id.
enum WINGMAN_TYPE { WINGMAN_SPEED_UP = 9, WINGMAN_KING_BOX = 10, WINGMAN_COINS = 11 };

/// The table row that a roll of 0 to 99 wins, by the odds that go with the draws made so far.
std::optional<int> randomInt_To_RewardType(DrawKind kind, int roll);

/// One draw, which was paid and counted already. It rolls its prizes and grants them.
class HangarDraw {
public:
    /// What became of a prize.
    enum class Outcome { Plain, NewWingman, UpgradeReady, Coins };

    struct Prize {
        int row;
        Outcome outcome;
    };

    static constexpr int COIN_PRIZE_SECONDS = 100;

    explicit HangarDraw(DrawKind kind);

    /// Nothing when the roll is beyond the table's weights.
    std::optional<Prize> drawPrize();

private:
    Outcome grantRow(int row);

    DrawKind kind;
    int speedUps = 0;
    int kingBoxes = 0;
};

} // namespace qor
