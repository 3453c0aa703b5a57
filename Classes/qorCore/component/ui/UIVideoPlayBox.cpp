/*
 * Sets up a video player from control data, starts it at once and enters the box in the shared
 * cache for joint pausing. The player's completion event leads to `onCompleted`, which runs the
 * editor action and the callback and then replays or stops.
 */
#include "qorCore/component/ui/UIVideoPlayBox.h"

#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/UIVideoPlayBoxCache.h"

namespace cc {
namespace {

enum Field { SOURCE_TYPE = 0, SOURCE, LOOPS, ENTER_ACTION, COMPLETION_ACTION = 5 };

} // namespace

UIVideoPlayBox::UIVideoPlayBox(const std::string& form, const std::string& element, const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    readActionIds(fields, ENTER_ACTION);
    loops = fields.isOn(LOOPS);
    completionActionId = fields.number(COMPLETION_ACTION);
    player->setContentSize(layoutRect.size);
    player->setEventListener(getWatcher().guard([this](tessel::VideoPlayer::Event event) {
        if (event == tessel::VideoPlayer::Event::Completed) {
            onCompleted();
        }
    }));
    addChild(player);
    // Comes after the listener is set, so that no completion can be missed.
    playVideo(fields.choice<SourceType>(SOURCE_TYPE), fields.text(SOURCE));
    UIVideoPlayBoxCache::getInstance().add(this);
    hideIfBlockIsHidden();
}

void UIVideoPlayBox::playVideo(SourceType type, const std::string& source, std::function<void()> onDone) {
    if (type == SourceType::File) {
        player->setFileName(source);
    } else if (type == SourceType::Url) {
        player->setURL(source);
    }
    // Replaced even by an empty function, so a callback of the previous video does not run for
    // this one.
    completionFunction = std::move(onDone);
    player->play();
}

void UIVideoPlayBox::onCompleted() {
    // The action or the callback may remove this box, and the lines after them still use its
    // members.
    tessel::keepUntilFrameEnd(this);
    if (completionActionId >= 0) {
        // The id is cleared before the action runs, so a looping video triggers it at its first
        // end only.
        TesselActionDataManager::getInstance().runActionByNode(this, std::exchange(completionActionId, NO_ACTION));
    }
    callIfSet(completionFunction);
    if (loops) {
        player->play();
    } else {
        player->stop();
    }
}

} // namespace cc
