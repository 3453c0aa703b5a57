#pragma once

#include "forms/common/Form.h"
#include "forms/common/VideoOffer.h"

namespace qor {

/// The coins that the hangar earned while the player was away. Closing pays them; a video first pays them once more.
class FormOfflineUI : public Form<FormOfflineUI> {
public:
    explicit FormOfflineUI(Parameters&& parameters);

private:
    VideoOffer video{
        this, MovieType::OnlineDouble, {.button = "or4", .noNetwork = "or8", .waiting = "or6", .hiddenOnPlay = "or7"}};
};

} // namespace qor
