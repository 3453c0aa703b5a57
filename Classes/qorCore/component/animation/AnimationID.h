#pragma once

namespace cc {

enum class AniPlayState { Loop = 0, Once = 1, Held = 2 };
enum class AniPlayType { Forward = 0, Backward = 1 };

/// Names one editor animation and how to play it.
struct AnimationID {
    int fileID = -1; ///< The actor class index of the scene configuration.
    int actionID = -1;
    int sequenceID = 0;
    bool selfUpdate = true;
    AniPlayState playState = AniPlayState::Loop;
    AniPlayType playType = AniPlayType::Forward;

    bool operator==(const AnimationID&) const = default;
};

} // namespace cc
