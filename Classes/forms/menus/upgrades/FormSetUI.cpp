/*
 * Fills in the two sound switches and the language marks when the form opens, and passes a change
 * of either switch to SoundManager and GameData. The boxes are ticked when a sound is off, so
 * showSwitch turns the value round both when it fills a box and when it reads one.
 */
#include "forms/menus/upgrades/FormSetUI.h"

#include "battle/effects/SoundManager.h"
#include "data/GameData.h"
#include "forms/menus/start/FormLanguageUI.h"
#include "qorCore/component/ui/UICheckBox.h"

namespace qor {

namespace {

constexpr const char* MUSIC_OFF_BOX = "or6";
constexpr const char* SOUND_OFF_BOX = "or5";
constexpr const char* ENGLISH_BUTTON = "or9";
constexpr const char* CHINESE_BUTTON = "or8";
constexpr const char* RATE_BUTTON = "bt3";
constexpr const char* ENGLISH_MARK = "or10";
constexpr const char* CHINESE_MARK = "or11";
/// On the button that opens the choice of all four.
constexpr const char* OTHER_LANGUAGE_MARK = "or12";

void setMusic(bool on) {
    // SoundManager is told of the choice at once, while GameData keeps what initUIStatus reads
    // when the form is next opened.
    SoundManager::setMusicCanPlay(on);
    GameData::getInstance().setMusic(on);
}

void setSound(bool on) {
    SoundManager::setSoundCanPlay(on);
    GameData::getInstance().setSound(on);
}

} // namespace

FormSetUI::FormSetUI(Parameters&& parameters) : Form(std::move(parameters)) {
    initUIStatus();
    closeOnBackKey(BackKey::WhileTouchable);
    onClickPosted(RATE_BUTTON, [] { openPopUp("appraise"); });
}

void FormSetUI::initUIStatus() {
    showSwitch(MUSIC_OFF_BOX, GameData::getInstance().musicOn, setMusic);
    showSwitch(SOUND_OFF_BOX, GameData::getInstance().soundOn, setSound);
    onClickPosted(ENGLISH_BUTTON, [] { FormLanguageUI::switchTo("en"); });
    onClickPosted(CHINESE_BUTTON, [] { FormLanguageUI::switchTo("cn"); });
    FormLanguageUI::markCurrent(*this, {{"en", ENGLISH_MARK}, {"cn", CHINESE_MARK}, {nullptr, OTHER_LANGUAGE_MARK}});
}

void FormSetUI::showSwitch(Name offBox, bool on, void (*set)(bool)) {
    // The box gets its state before the handler is attached, so filling it in is not taken for a
    // change by the player.
    if (auto* box = control<cc::UICheckBox>(offBox))
        box->setChecked(!on);
    onChecked(offBox, [this, set](bool off) { post([set, off] { set(!off); }); });
}

} // namespace qor
