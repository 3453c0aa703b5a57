#pragma once

namespace qor {

/// What a map asks of each of its layers.
class MapProtocol {
public:
    virtual ~MapProtocol() = default;

    /// The layer's own speed, in units per frame.
    virtual void setSpeed(float value) { speed = value; }
    virtual float getSpeed() const { return speed; }
    /// Only an active layer comes round again once it has scrolled by.
    virtual void active() = 0;
    virtual void inActive() = 0;

private:
    float speed = 0;
};

} // namespace qor
