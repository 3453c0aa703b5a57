/*
 * Builds a box from its layout block and control data, then drives the animation player inside it.
 * The block gives three animation ids and the scale; the control data gives the play mode, the
 * backdrop and the touch catching. Player and backdrop may each be absent. Setting an animation
 * resets the player in place, or adopts a new one that is placed and scaled from the stored anchor
 * type and playerScale. A change to the second animation waits for the first to end and then runs
 * through post() on the next frame.
 */
#include "qorCore/component/ui/UIAniBox.h"

#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/animation/BaseAniPlayer.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "tessel/render/Image.h"
#include "tessel/render/TextureCache.h"
#include "tessel/scene/Sprite.h"

namespace cc {
namespace {

// Numbering starts at 3 because the first three fields are the anchor type and the two action ids,
// which readAnchorAndActionIds() takes.
enum Field { BACKDROP_COLOR = 3, TOUCH_MODE, OUTSIDE_ACTION, PLAY_MODE, BACKDROP_FILLS_SCREEN, LOCALISED };

constexpr int WHITE_SIDE = 4;
/// Large enough to cover any window.
constexpr float COVERING_SCALE = 10'000;

bool isPlayable(const AnimationID& id) {
    return id.fileID >= 0 && id.actionID >= 0;
}

tessel::Sprite* createWhiteSprite() {
    const tessel::Image white(WHITE_SIDE, WHITE_SIDE, tessel::Color4B::WHITE);
    return tessel::Sprite::createWithTexture(
        tessel::TextureCache::instance().addOwnImage(white, "/qor_4x4_white_image"));
}

} // namespace

UIAniBox::UIAniBox() = default;

UIAniBox::UIAniBox(const std::string& form, const std::string& element, const UISourceControlData& data) {
    initWith(form, element, data, true);
}

UIAniBox::~UIAniBox() = default;

void UIAniBox::initWith(const std::string& form, const std::string& element) {
    initFromBlock(form, element);
    const auto firstAnimation = UIBlockAnimation::read(form, element, FormDataType::AnimationFile);
    secondAnimation = UIBlockAnimation::read(form, element, FormDataType::SecondAnimationFile);
    const auto thirdAnimation = UIBlockAnimation::read(form, element, FormDataType::ThirdAnimationFile);
    // The ids are kept so that reset() and the editor id methods can return to them after the
    // player has moved on to something else.
    editorAnimations = {firstAnimation.toAnimationID(), secondAnimation.toAnimationID(),
                        thirdAnimation.toAnimationID()};
    adoptPlayer(firstAnimation.createPlayerHeldOnSequence());
    if (!element.empty()) {
        scalePlayer(getBlockPercents());
    }
    hideIfBlockIsHidden();
}

void UIAniBox::initWith(const std::string& form, const std::string& element, const UISourceControlData& data,
                        bool readBoxFields) {
    const UIControlFields fields(data);
    if (readBoxFields) {
        // This has to be set before the block is read, because adoptPlayer() looks at it while the
        // first player is being made.
        localisedImages = fields.isOn(LOCALISED);
    }
    initWith(form, element);
    if (readBoxFields) {
        playMode = fields.choice<PlayMode>(PLAY_MODE);
        applyPlayMode();
        addBackdrop(fields);
        catchTouches(fields.choice<CatchMode>(TOUCH_MODE), fields.number(OUTSIDE_ACTION),
                     [this] { return acceptsTouches(); });
    }
    readAnchorAndActionIds(fields);
}

void UIAniBox::adoptPlayer(AniPlayer* newPlayer) {
    if (!newPlayer) {
        return;
    }
    player = newPlayer;
    player->getPlayer()->setSkipWhenParentHidden(true);
    if (localisedImages) {
        const auto localise = [](const std::string& path) {
            return MultiLanguageManager::getInstance().getCurrentLanguageFontPath(path);
        };
        player->setCheckI18nFunc(localise, "");
    }
    addChild(player);
}

void UIAniBox::addBackdrop(const UIControlFields& fields) {
    if (!fields.hasColor(BACKDROP_COLOR)) {
        return;
    }
    backdrop = createWhiteSprite();
    fields.tint(*backdrop, BACKDROP_COLOR);
    // A control without this field gets the covering backdrop; the field has to be present and off
    // for one of the box's own size.
    if (!fields.has(BACKDROP_FILLS_SCREEN) || fields.isOn(BACKDROP_FILLS_SCREEN)) {
        backdrop->setScale(COVERING_SCALE);
    } else {
        const tessel::Size& design = GlobleConfig::getInstance().getDesignResolutionSize();
        const tessel::Size& size = layoutRect.size;
        backdrop->setAnchorPoint({0, 0});
        // The image is WHITE_SIDE units wide, so a width of 200 needs a scale of 200 / 4 = 50. A
        // side that reaches the design resolution gets the covering scale instead, so that it also
        // fills a window larger than the design.
        backdrop->setScale(size.width >= design.width ? COVERING_SCALE : size.width / WHITE_SIDE,
                           size.height >= design.height ? COVERING_SCALE : size.height / WHITE_SIDE);
    }
    addChild(backdrop, -1);
}

void UIAniBox::scalePlayer(const tessel::Vec2& percents) {
    // Kept in a field, so that a player adopted later gets the same scale through setAnchorType().
    // 150 percent becomes 1.5.
    playerScale = percents / 100.0f;
    applyPlayerScale();
}

void UIAniBox::applyPlayerScale() {
    if (player && playerScale != tessel::Vec2(1, 1)) {
        player->setScale(playerScale.x, playerScale.y);
    }
}

void UIAniBox::applyPlayMode() {
    // A player starts out repeating, or held on the sequence that its block names.
    if (!player || playMode <= PlayMode::Repeat || playMode > PlayMode::OnceThenSecondOnce) {
        return;
    }
    player->getPlayer()->setPlayState(AniPlayState::Once, false);
    if (playMode != PlayMode::Once) {
        // The switch is posted because playSecondAnimation() replaces this very function and
        // resets the player, which should not happen while the player is still calling it. The
        // guard drops the call if the box is gone.
        player->setPlayOverFunction(getWatcher().guard([this](void*) { post([this] { playSecondAnimation(); }); }));
    }
}

void UIAniBox::playSecondAnimation() {
    // Cleared first, or the end of a second animation that plays once would start it again.
    player->setPlayOverFunction({});
    AnimationID id = secondAnimation.toAnimationID(playMode == PlayMode::OnceThenSecondOnce ? AniPlayState::Once
                                                                                            : AniPlayState::Loop);
    // A negative sequence falls back to sequence 0. If the id itself is not playable,
    // setAnimationID() ignores it and the first animation stays.
    id.sequenceID = std::max(secondAnimation.sequence, 0);
    setAnimationID(id);
}

void UIAniBox::setAnimationID(const AnimationID& id) {
    if (!isPlayable(id)) {
        return;
    }
    if (player) {
        player->resetAnimation(id);
    } else {
        adoptPlayer(AniPlayer::create(id));
        // Setting the same anchor type again puts the new player at the content's centre and
        // applies the stored scale.
        setAnchorType(getAnchorType());
    }
}

void UIAniBox::setAnimationID(const std::string& fileName, int action, int sequence, bool selfUpdate,
                              AniPlayState state) {
    const int file = SceneCommonDataManager::getInstance().getClassIDByAniFileName(fileName);
    setAnimationID({file, action, sequence, selfUpdate, state, AniPlayType::Forward});
}

const AnimationID& UIAniBox::getAnimationIdByEditorAniId(EditorAniID id) const {
    return orEmpty(findAt(editorAnimations, static_cast<int>(id)));
}

void UIAniBox::setAnimationIDByEditorAniID(EditorAniID id, AniPlayState state, PlayOverFunction onFinished) {
    // A copy, so that the play state set below does not change the stored editor animation that
    // reset() uses. Unlike setAnimationID(), this method makes no player when there is none.
    AnimationID animation = getAnimationIdByEditorAniId(id);
    animation.playState = state;
    if (!player || !isPlayable(animation)) {
        return;
    }
    player->resetAnimation(animation);
    if (state == AniPlayState::Once) {
        post([this, onFinished = std::move(onFinished)] { player->setPlayOverFunction(onFinished); });
    }
}

void UIAniBox::reset() {
    if (player) {
        // Removes a function left by a caller or by an earlier run; applyPlayMode() sets a new one
        // just for the two modes that go on to a second animation.
        player->setPlayOverFunction({});
        setAnimationID(editorAnimations.front());
        applyPlayMode();
    }
}

tessel::Vec2 UIAniBox::resizeAniplayerByCollisionBox(AniPlayer* target) {
    AniPlayer* resized = target ? target : player.get();
    if (!resized) {
        return {1, 1};
    }
    const tessel::Size box = resized->getCollisionBox().size;
    // A side of zero length keeps the factor 1 and avoids a division by zero: content of 200 x 100
    // over a collision box of 50 x 0 gives (4, 1). The factors are not stored in playerScale.
    const tessel::Vec2 factors(box.width == 0 ? 1 : getContentSize().width / box.width,
                               box.height == 0 ? 1 : getContentSize().height / box.height);
    resized->setScale(factors.x, factors.y);
    return factors;
}

void UIAniBox::setVisible(bool visible) {
    if (player) {
        player->setVisible(visible);
        // isVisible() still gives the old state here, so the animation restarts on a change from
        // hidden to shown and not when a visible box is shown again. The base call must therefore
        // come last.
        if (visible && !isVisible() && restartWhenShown && player->getPlayer()) {
            player->getPlayer()->reset();
        }
    }
    UIBase::setVisible(visible);
}

void UIAniBox::setAnchorType(UIAnchorType type) {
    // Moves the origin first, since the positions of the player and the backdrop below are
    // measured from it.
    placeAtAnchor(type);
    if (player) {
        player->setPosition(getContentCenter());
        applyPlayerScale();
    }
    if (backdrop) {
        backdrop->setPosition(getTouchRect().origin);
    }
}

void UIAniBox::onFormReadyLogic() {
    // When the control also took the scaled size, the scaled percents replace the block's own, so
    // that the animation grows with its rectangle.
    if (placeScaled()) {
        scalePlayer(getScaledPercents());
    }
}

tessel::ProgramState* UIAniBox::getBaseGLProgramState() const {
    return player && player->getPlayer() ? player->getPlayer()->getBaseGLProgramState() : nullptr;
}

} // namespace cc
