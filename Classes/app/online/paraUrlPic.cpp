/*
 * Sends a picture's address over HTTP, decodes the body of the reply and hangs the image on the
 * caller's node, stretched to fit. The life token travels with the raw node pointer from the
 * request to the callback.
 */
#include "app/online/paraUrlPic.h"

#include "tessel/base/Log.h"
#include "tessel/net/HttpClient.h"
#include "tessel/render/Image.h"
#include "tessel/render/Texture.h"
#include "tessel/scene/Sprite.h"

void paraUrlPic::paraPicrl(const std::string& address, tessel::Node* node, std::weak_ptr<cc::NullClass> lifeToken) {
    if (!address.empty())
        tessel::HttpClient::instance().send(
            {.url = address, .tag = "test"},
            [node, lifeToken](const tessel::HttpResponse& response) { requestCallback(response, node, lifeToken); });
}

void paraUrlPic::requestCallback(const tessel::HttpResponse& response, tessel::Node* node,
                                 const std::weak_ptr<cc::NullClass>& lifeToken) {
    // Comes before any use of the node, which may be gone once the token has expired.
    if (lifeToken.expired() || response.tag.empty())
        return;
    tessel::log("%s completed", response.tag.c_str());
    if (!response.succeeded) {
        tessel::log("response failed");
        tessel::log("error buffer: %s", response.error.c_str());
    } else if (const auto image = tessel::Image::decode(response.body.data(), response.body.size()); image && node) {
        scalPicrl(node, tessel::Sprite::createWithTexture(tessel::Texture::create(*image)));
    }
}

void paraUrlPic::scalPicrl(tessel::Node* node, tessel::Node* sprite) {
    // A 200 by 100 node and a 400 by 400 sprite give scales of 0.5 and 0.25.
    const tessel::Vec2 scale = node->getContentSize().toVec2() / sprite->getContentSize().toVec2();
    sprite->setScale(scale.x, scale.y);
    node->addChild(sprite, PICTURE_Z, PICTURE_NAME);
}
