#pragma once

#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UISourceControlData.h"
#include "tessel/widgets/VideoPlayer.h"

namespace cc {

/// Plays a video from the moment it is built, once or in a loop, and runs an editor action at its first end.
class UIVideoPlayBox : public CreateT<UIVideoPlayBox, UIBase> {
public:
    enum class SourceType { File = 0, Url = 1 };

    UIVideoPlayBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// Any other type plays the previous source again. `onDone` runs at every end.
    void playVideo(SourceType type, const std::string& source, std::function<void()> onDone = {});
    tessel::VideoPlayer* getVideoPlayer() const { return player; }

private:
    void onCompleted();

    tessel::Ref<tessel::VideoPlayer> player = tessel::VideoPlayer::create();
    bool loops = false;
    /// `NO_ACTION` once it has run.
    int completionActionId = NO_ACTION;
    std::function<void()> completionFunction;
};

} // namespace cc
