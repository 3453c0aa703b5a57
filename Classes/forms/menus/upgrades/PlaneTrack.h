#pragma once

namespace qor {

struct UpgradeCost;

/// One of the three ways in which one plane is upgraded, a step at a time.
class PlaneTrack {
public:
    enum class Kind { Level, Power, Dodge };

    PlaneTrack(int plane, Kind kind) : plane(plane), kind(kind) {}

    int value() const;
    /// Null when the track is full, or the table has no price for the step.
    const UpgradeCost* nextStep() const;
    /// Whether the menus point the next step out. That goes by coin amounts of its own, not by the step's price.
    bool hasRedPoint() const;
    /// Takes the step, which the caller has paid.
    void raise() const;

private:
    bool isFull() const;

    int plane;
    Kind kind;
};

} // namespace qor
