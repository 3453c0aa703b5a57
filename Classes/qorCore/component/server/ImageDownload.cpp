/*
 * Sends a request for the picture, decodes the reply and stores the texture in the cache under the
 * address, then hands it to the callback. A failed request and undecodable data both end in null,
 * but only the former is logged here.
 */
#include "qorCore/component/server/ImageDownload.h"

#include "qorCore/component/base/CallIfSet.h"
#include "tessel/base/Log.h"
#include "tessel/net/HttpClient.h"
#include "tessel/render/Image.h"
#include "tessel/render/TextureCache.h"

namespace cc {
namespace {

tessel::Texture* cachePicture(const tessel::HttpResponse& response, const std::string& address) {
    if (!response.succeeded) {
        tessel::log("Error buffer: %s", response.error.c_str());
        return nullptr;
    }
    const auto image = tessel::Image::decode(response.body.data(), response.body.size());
    return image ? tessel::TextureCache::instance().addImage(*image, address) : nullptr;
}

} // namespace

void downloadImage(const std::string& address, std::function<void(tessel::Texture*)> done) {
    tessel::HttpRequest request;
    request.url = address;
    tessel::HttpClient::instance().send(request,
                                        [address, done = std::move(done)](const tessel::HttpResponse& response) {
                                            callIfSet(done, cachePicture(response, address));
                                        });
}

} // namespace cc
