/*
 * Watches for a touch anywhere and closes the form through a posted check, while the touch itself
 * goes unclaimed.
 */
#include "forms/menus/start/FormTeachUI.h"

#include "tessel/events/EventDispatcher.h"
#include "tessel/events/EventListener.h"

namespace qor {

FormTeachUI::FormTeachUI(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey("the lesson ends when the player has steered");
    endOnFirstTouch();
}

void FormTeachUI::endOnFirstTouch() {
    auto* listener = tessel::TouchListener::create();
    listener->onTouchBegan = [this](tessel::Touch*, tessel::Event*) {
        // Two fingers can each post a close before the first one runs.
        post([this] {
            if (isOpen())
                close();
        });
        return false;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

} // namespace qor
