/*
 * Freezes the game actions when the pause form enters and releases them when it leaves. The resume
 * buttons and the back key just close the form, and onExit() then hands over to the running
 * battle. quit() sets a flag before it leaves for the menu, so that onExit() does not resume a
 * second time. The two check boxes share one helper that writes the sound settings.
 */
#include "forms/menus/battle/FormPauseUI.h"

#include "battle/effects/SoundManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "data/GameData.h"
#include "qorCore/component/ui/UICheckBox.h"

#include <utility>

namespace qor {

namespace {

constexpr const char* MUSIC_BOX = "or6";
constexpr const char* SOUND_BOX = "or5";
constexpr const char* RESUME_BUTTONS[]{"bt1", "or7"};
constexpr const char* QUIT_BUTTON = "bt2";

} // namespace

FormPauseUI::FormPauseUI(Parameters&& parameters) : Form(std::move(parameters)) {
    initUIStatus();
    onBackKey([this] { close(); });
}

void FormPauseUI::initUIStatus() {
    initMuteBox(MUSIC_BOX, GameData::getInstance().musicOn, [](bool on) {
        SoundManager::setMusicCanPlay(on);
        GameData::getInstance().setMusic(on);
    });
    initMuteBox(SOUND_BOX, GameData::getInstance().soundOn, [](bool on) {
        SoundManager::setSoundCanPlay(on);
        GameData::getInstance().setSound(on);
    });
    for (const char* button : RESUME_BUTTONS)
        onClick(button, [this] { close(); });
    onClickPosted(QUIT_BUTTON, [this] { quit(); });
}

// The box shows the opposite of the setting: with music on it starts unticked, and ticking it
// calls apply(false).
void FormPauseUI::initMuteBox(Name checkBox, bool on, void (*apply)(bool on)) {
    if (auto* box = control<cc::UICheckBox>(checkBox))
        box->setChecked(!on);
    onChecked(checkBox, [this, apply](bool muted) { post([apply, muted] { apply(!muted); }); });
}

void FormPauseUI::onEnter() {
    Form::onEnter();
    if (auto* battle = GameLayer::getCurrent())
        battle->removePauseTime();
    GameManager::getInstance().pauseAllGameAction();
}

void FormPauseUI::onExit() {
    Form::onExit();
    // quit() has resumed the actions already, and a battle that is being left must not start its
    // countdown.
    if (quitting)
        return;
    if (auto* battle = GameLayer::getCurrent())
        battle->onPausePopUpClose();
    else
        GameManager::getInstance().resumeAllGameAction();
}

void FormPauseUI::quit() {
    // exchange() returns the old value, so a second press finds true and stops here.
    if (std::exchange(quitting, true))
        return;
    auto& data = GameData::getInstance();
    data.leavingBattle = true;
    data.trialOfferPending = false;
    GameManager::getInstance().resumeAllGameAction();
    leaveBattleForMenu();
}

} // namespace qor
