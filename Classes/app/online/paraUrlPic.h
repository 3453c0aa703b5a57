#pragma once

#include <memory>
#include <string>

namespace cc {
class NullClass;
}
namespace tessel {
class Node;
struct HttpResponse;
} // namespace tessel

/// Downloads a picture and stretches it over a node. When that fails the node stays as it was.
class paraUrlPic {
public:
    /// Of the sprite, which is the node's child.
    static constexpr int PICTURE_Z = 100;
    static constexpr const char* PICTURE_NAME = "downloaded picture";

    /// The node must live as long as the token. An empty address sends no request.
    static void paraPicrl(const std::string& address, tessel::Node* node, std::weak_ptr<cc::NullClass> lifeToken);
    static void requestCallback(const tessel::HttpResponse& response, tessel::Node* node,
                                const std::weak_ptr<cc::NullClass>& lifeToken);
    static void scalPicrl(tessel::Node* node, tessel::Node* sprite);
};
