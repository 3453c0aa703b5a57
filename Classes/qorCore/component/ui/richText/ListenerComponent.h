#pragma once

#include "tessel/base/Ref.h"
#include "tessel/events/EventListener.h"
#include "tessel/scene/Component.h"

#include <functional>
#include <string>

namespace cc {

/// Makes a piece of rich text a link: a touch that begins and ends on the node, while it is shown, hands over the url.
class ListenerComponent : public tessel::Component {
public:
    using OpenUrlHandler = std::function<void(const std::string& url)>;

    static constexpr const char* COMPONENT_NAME = "cc_RichText_ListenerComponent";

    /// Adds itself to `owner`.
    static ListenerComponent* create(tessel::Node* owner, std::string url, OpenUrlHandler handler);
    ~ListenerComponent() override;

private:
    ListenerComponent(std::string url, OpenUrlHandler handler);

    bool isTouched(const tessel::Touch& touch) const;

    tessel::Ref<tessel::TouchListener> listener;
};

} // namespace cc
