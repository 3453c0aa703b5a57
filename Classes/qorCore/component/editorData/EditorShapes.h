#pragma once

#include "tessel/base/Geometry.h"

// Shapes that several editor files store alike.
namespace cc {

class InputStream;

/// Four J16: x, y, width, height.
tessel::Rect readRect(InputStream& stream);
/// Four J16: x and y of one corner, then of the opposite one.
tessel::Rect readRectByCorners(InputStream& stream);
/// A J32 that counts hundredths.
float readHundredths(InputStream& stream);

} // namespace cc
