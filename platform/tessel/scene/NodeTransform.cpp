/*
 * Builds a node's local matrix and converts points between node and world space. Setters that
 * alter the shape only mark the matrix stale, and `getNodeToParentTransform` rebuilds it at the
 * next read. A move is cheaper: `originOffset` keeps the translation without the position, so
 * `placeTransform` rewrites just the last column. World transforms are worked out up the parent
 * chain at each call.
 */
#include "tessel/scene/Node.h"
#include "tessel/scene/NodeExtras.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace tessel {
namespace {

/// The x axis after a clockwise turn.
Vec2 turnedAxis(float degrees) {
    if (degrees == 0)
        return {1, 0};
    // Cosine and sine count counter-clockwise, hence the minus: 90 degrees gives about (0, -1).
    const float radians = -toRadians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

template <class T>
void Node::reshape(T& member, const T& value) {
    if (member != value) {
        member = value;
        transformStale = true;
    }
}

void Node::setPosition(const Vec2& value) {
    position = value;
    // If the matrix is stale, this column is provisional, and `computeTransform` places it again.
    placeTransform();
}

void Node::setPositionZ(float z) {
    positionZ = z;
    placeTransform();
}

void Node::setPosition3D(const Vec3& value) {
    setPositionZ(value.z);
    setPosition(Vec2(value));
}

void Node::setScaleX(float value) {
    reshape(scale.x, value);
}

void Node::setScaleY(float value) {
    reshape(scale.y, value);
}

void Node::setScaleZ(float value) {
    reshape(scale.z, value);
}

void Node::setScale(float value) {
    reshape(scale, Vec3(value));
}

void Node::setScale(float x, float y) {
    setScaleX(x);
    setScaleY(y);
}

void Node::setRotation(float degrees) {
    // Equal angles for both axes make a plain turn; different ones slant the node.
    reshape(rotationSkew, Vec2(degrees));
}

void Node::setRotation3D(const Vec3& degrees) {
    // `Vec2` takes x and y of the three angles, and z goes to the turn in the plane.
    reshape(tilt, Vec2(degrees));
    setRotation(degrees.z);
}

void Node::setRotationSkewX(float degrees) {
    reshape(rotationSkew.x, degrees);
}

void Node::setRotationSkewY(float degrees) {
    reshape(rotationSkew.y, degrees);
}

void Node::setSkewX(float degrees) {
    reshape(skew.x, degrees);
}

void Node::setSkewY(float degrees) {
    reshape(skew.y, degrees);
}

void Node::setAnchorPoint(const Vec2& value) {
    reshape(anchorPoint, value);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    reshape(ignoresAnchor, ignore);
}

void Node::setContentSize(const Size& value) {
    reshape(contentSize, value);
}

void Node::setAdditionalTransform(const Mat4& transform) {
    getExtras().additionalTransform = transform;
    transformStale = true;
}

Rect Node::getBoundingBox() const {
    return transformRect(getNodeToParentTransform(), {{0, 0}, getContentSize()});
}

const Mat4& Node::getNodeToParentTransform() const {
    if (transformStale)
        computeTransform();
    return localTransform;
}

void Node::computeTransform() const {
    const Vec2 level = turnedAxis(rotationSkew.y);
    const Vec2 upright = rotationSkew.x == rotationSkew.y ? level : turnedAxis(rotationSkew.x);
    Mat4 shape(1.0f);
    shape[0] = {level.x, level.y, 0, 0};
    // The y axis is `upright` swung a quarter turn counter-clockwise: (1, 0) gives (0, 1).
    shape[1] = {-upright.y, upright.x, 0, 0};
    if (tilt != Vec2(0, 0)) {
        shape = glm::rotate(shape, toRadians(tilt.y), Vec3(0, 1, 0));
        shape = glm::rotate(shape, toRadians(tilt.x), Vec3(1, 0, 0));
    }
    // Each glm call multiplies on the right, so a point is scaled first, then tilted, then turned.
    shape = glm::scale(shape, scale);
    if (skew != Vec2(0, 0)) {
        // The old x axis is kept because the next line changes it, and both shears must start from
        // the unsheared axes.
        const Vec4 xAxis = shape[0];
        shape[0] += shape[1] * std::tan(toRadians(skew.y));
        shape[1] += xAxis * std::tan(toRadians(skew.x));
    }
    const Vec2 anchor = getAnchorPointInPoints();
    // Brings the anchor to the origin, so that turns and scales pivot on it. With an anchor of
    // (50, 25) points and a scale of 2, the shift is (-100, -50).
    shape[3] -= shape[0] * anchor.x + shape[1] * anchor.y;
    // Adds the anchor back unscaled: the example's shift becomes (-50, -25), so the pivot stays
    // but the position no longer refers to the anchor.
    if (ignoresAnchor)
        shape[3] += Vec4(anchor, 0, 0);
    // Multiplied on the right, the additional transform acts on points before the node's own shape
    // does.
    localTransform = extras && extras->additionalTransform ? shape * *extras->additionalTransform : shape;
    // Has to be read before `placeTransform` adds the position, or the position would count twice.
    originOffset = localTransform[3];
    transformStale = false;
    placeTransform();
}

void Node::placeTransform() const {
    localTransform[3] = Vec4(originOffset + getPosition3D(), 1);
}

Mat4 Node::getNodeToWorldTransform() const {
    return parent ? transformWithin(parent->getNodeToWorldTransform()) : getNodeToParentTransform();
}

Mat4 Node::getWorldToNodeTransform() const {
    return glm::inverse(getNodeToWorldTransform());
}

Vec2 Node::convertToWorldSpace(const Vec2& point) const {
    Vec4 moved(point, 0, 1);
    // Carries the point up level by level, from this node to the root, without building a world
    // matrix.
    for (const Node* node = this; node; node = node->parent)
        moved = node->getNodeToParentTransform() * moved;
    return moved;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    // Solved in the plane: it is the point of the node that lies over the world point, whatever the depth and its
    // scale.
    const Mat4 transform = getNodeToWorldTransform();
    // Solves two equations for the point. For a node at (100, 50) with scale 2, world (110, 70)
    // gives the offset (10, 20), the determinant 4 and the result (5, 10).
    const Vec2 offset = worldPoint - Vec2(transform[3]);
    const float determinant = transform[0].x * transform[1].y - transform[1].x * transform[0].y;
    // A node flattened to a line, as by a scale of 0 on x, has no single answer, so the plain
    // offset is returned instead of dividing by zero.
    if (determinant == 0)
        return offset;
    return Vec2(offset.x * transform[1].y - offset.y * transform[1].x,
                offset.y * transform[0].x - offset.x * transform[0].y) /
           determinant;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& point) const {
    return convertToWorldSpace(point + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

} // namespace tessel
