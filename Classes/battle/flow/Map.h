#pragma once

#include "tessel/scene/Node.h"

#include <vector>

namespace qor {

class MapLayer;

/// The battle's background: a stack of layers that scroll at their own speeds. Nothing moves until a speed is set.
class Map : public tessel::Node {
public:
    /// An unknown id gives an empty map.
    static Map* create(int id);
    bool initWithId(int id);

    /// Every layer moves at its own speed times the factor.
    void setSpeed(float factor);
    void resetSpeed() { setSpeed(1); }
    void pauseSpeed();
    void resumeSpeed();

    /// An unknown tag is ignored.
    void showMapItem(int tag);
    void hideMapItem(int tag);
    /// The end of a layer's start delay.
    void start(tessel::Node* layer);

private:
    std::vector<MapLayer*> layers;
};

} // namespace qor
