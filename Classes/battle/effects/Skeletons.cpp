/*
 * Builds skeleton nodes for the battle, either looping ones or interludes that hand control on
 * when they end. It also picks the skin for the current language.
 */
#include "battle/effects/Skeletons.h"

#include "data/GameData.h"
#include "qorCore/component/animation/Spine.h"

namespace qor {

cc::Spine* addLoopingSkeleton(tessel::Node& parent, const std::string& file, const std::string& animation, int z,
                              int tag) {
    cc::Spine* skeleton = cc::Spine::create(file);
    if (skeleton) {
        skeleton->setAnimation(0, animation, true);
        parent.addChild(skeleton, z, tag);
    }
    return skeleton;
}

// The caller has to add the returned node to a parent; a node without one when the end comes is
// taken as cancelled, and `next` is not called.
tessel::Node* createInterlude(const std::string& file, const std::string& animation, std::function<void()> next) {
    cc::Spine* skeleton = cc::Spine::create(file);
    const bool playable = skeleton && skeleton->findAnimation(animation);
    // A plain node stands in when nothing can be played, so the caller handles both cases alike.
    tessel::Node* node = playable ? skeleton : tessel::Node::create();
    const auto finish = [node, next = std::move(next)](auto&&) {
        if (!node->getParent())
            return;
        // This callback belongs to the node, so the node must outlive its removal until the
        // callback has returned. `next` runs last and finds the interlude already out of the
        // scene.
        tessel::keepUntilFrameEnd(node);
        node->removeFromParent();
        next();
    };
    if (playable) {
        skeleton->setAnimation(0, animation, false);
        skeleton->setCompleteListener(finish);
    } else {
        node->scheduleOnce(finish, 0, "interlude");
    }
    return node;
}

std::string getLanguageSkin() {
    return GameData::getInstance().language == "cn" ? "cn" : "en";
}

} // namespace qor
