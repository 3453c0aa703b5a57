#pragma once

/// The counts most worth protecting are saved as value + offset. Each has a slot among the random offsets.
enum class MaskSlot {
    NormalBoxes = 0,
    EpicBoxes = 1,
    PvpCoin = 2,
    Coin = 3,
    Jewel = 4,
    BestHangarLevel = 6,
    SingleDraws = 7,
    TenDraws = 8,
    MineLevel = 9,
    VideosWatched = 10,
    TopLevel = 11,
    Debris = 12,
};

constexpr int MASK_SLOT_COUNT = 13;
