#pragma once

namespace qor {

/// Something that the player can be given. Every screen numbers its rewards in its own way, and keeps a table from
/// those numbers to these.
struct Goods {
    enum class Kind {
        Nothing,
        Coins,
        Jewels,
        Prop,
        Ship,
        Plane,
        NormalBox,
        EpicBox,
        Debris,
        Wingman,
        WingmanParts,
        Bells
    };

    static constexpr Goods coins(int count) { return {Kind::Coins, count}; }
    static constexpr Goods jewels(int count) { return {Kind::Jewels, count}; }
    /// Of a `PropKind`.
    static constexpr Goods prop(int kind, int count = 1) { return {Kind::Prop, count, kind}; }
    /// Single flights with a plane.
    static constexpr Goods ship(int plane, int count = 1) { return {Kind::Ship, count, plane}; }
    /// The plane itself, for good.
    static constexpr Goods plane(int plane) { return {Kind::Plane, 1, plane}; }
    static constexpr Goods normalBoxes(int count) { return {Kind::NormalBox, count}; }
    static constexpr Goods epicBoxes(int count) { return {Kind::EpicBox, count}; }
    static constexpr Goods debris(int count) { return {Kind::Debris, count}; }
    /// Unlocks the wingman; one that is unlocked already gets the count as parts instead.
    static constexpr Goods wingman(int wingman, int count = 1) { return {Kind::Wingman, count, wingman}; }
    /// Adds to the wingman's level count.
    static constexpr Goods wingmanParts(int wingman, int count) { return {Kind::WingmanParts, count, wingman}; }
    /// Christmas bells, which count both as gathered and as left to spend.
    static constexpr Goods bells(int count) { return {Kind::Bells, count}; }
    /// Of a `CANBUY_TYPE`; nothing for any other number.
    static Goods ofItem(int itemKind, int count);

    /// The same goods in another amount.
    constexpr Goods withCount(int newCount) const { return {kind, newCount, id}; }

    Kind kind = Kind::Nothing;
    int count = 0;
    int id = 0; ///< The prop kind, plane or wingman.
};

} // namespace qor
