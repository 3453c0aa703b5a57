#pragma once

#include "qorCore/component/tutorial/UITeachLayerBase.h"

#include <optional>

namespace cc {

/// One step of a tutorial on its layer: its fields, and the parts that step types build from them.
/// Places are in world space unless they are said to be from the top left.
class TeachStep {
public:
    enum Part { Mask = 10, Hole = 11, SecondHole = 12, Hand = 13, Bubble = 14 };

    /// A bubble has ten fields, in this order from its first.
    enum BubbleField {
        BubbleShown,
        BubbleText,
        BubbleRect,
        BubbleImage,
        InsetOrigin,
        InsetSize,
        Margin,
        Spacing,
        BubbleIn,
        BubbleOut
    };

    /// With `fieldShift`, field n is read from the file's field n + `fieldShift`.
    TeachStep(UITeachLayerBase* layer, int sequence, int step, int fieldShift = 0)
        : layer(*layer), sequence(sequence), step(step), shift(fieldShift) {}

    bool isOn(int field) const;
    int integer(int field) const;
    int action(int field) const;
    float decimal(int field) const;
    const std::string& text(int field) const;
    tessel::Vec2 point(int field) const;
    /// From the top left.
    tessel::Rect rect(int field) const;

    /// Null when the part is not there, or is leaving.
    tessel::Node* find(Part part) const;
    /// The mask stays from step to step; it is made when there is none.
    tessel::Node* requireMask() const;
    /// A hole that is off screen until it is placed. A missing image leaves it empty.
    void addHole(Part hole, int imageField, int inActionField, std::optional<tessel::Rect> place) const;
    void placeHole(Part hole, const tessel::Rect& place) const;
    void addBubble(int firstField, const tessel::Rect& place) const;
    /// Null when the step has no hand.
    tessel::Node* addHand(int animationField, int inActionField, tessel::Vec2 place) const;
    void dismiss(Part part, int outActionField) const;

    /// Whether the touch may complete the step, and whether it is kept from the controls below.
    void setTouch(bool locked, bool swallowed) const;
    /// Runs the field's action on the mask and then starts the next step; without either, it starts at once.
    void endAfterMaskAction(int actionField) const;

    /// From the top left of the design screen to world space.
    static tessel::Rect toWorld(const tessel::Rect& rect);

    UITeachLayerBase& layer;

private:
    void runIn(tessel::Node* part, int actionField) const;

    int sequence;
    int step;
    int shift;
};

} // namespace cc
