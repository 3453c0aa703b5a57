#pragma once

#include "qorCore/component/animation/AnimationID.h"
#include "qorCore/component/ui/UILayoutData.h"

#include <string>

namespace cc {

class AniPlayer;

/// One of the three editor animations that a layout block can name. A part that it leaves out is -1.
struct UIBlockAnimation {
    /// Reads three block values in a row, of which `file` is the first.
    static UIBlockAnimation read(const std::string& form, const std::string& element, UILayoutData::FormDataType file);

    const std::string& getFileName() const;
    /// The action from its first sequence.
    AnimationID toAnimationID(AniPlayState state = AniPlayState::Loop) const;
    /// Null when the animation does not exist.
    AniPlayer* createPlayer(AniPlayState state) const;
    /// The rule of boxes, buttons and check boxes: a named sequence is held, otherwise the action repeats.
    AniPlayer* createPlayerHeldOnSequence() const;
    /// The rule of bars, joysticks and skill buttons, which is the other way round.
    AniPlayer* createPlayerLoopingFromSequence() const;

    int file = -1;
    int action = -1;
    int sequence = -1;
};

} // namespace cc
