/*
 * Lets the player pick a language from one table that ties each tag to its button and mark. A pick
 * changes the texts, stores the tag and re-enters the cover, so that the screens are built with
 * the new texts. Other screens borrow markCurrent for their own switches.
 */
#include "forms/menus/start/FormLanguageUI.h"

#include "app/RuntimeConfigManager.h"
#include "data/GameData.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/ui/UIAniBox.h"

#include <algorithm>

namespace qor {

namespace {

struct Language {
    const char* tag;
    const char* button;
    const char* mark;
};

constexpr Language LANGUAGES[]{{"en", "bt1", "or3"}, {"cn", "bt2", "or4"}, {"kr", "bt3", "or5"}, {"jp", "bt4", "or6"}};

} // namespace

FormLanguageUI::FormLanguageUI(Parameters&& parameters) : Form(std::move(parameters)) {
    initUIStatus();
    closeOnBackKey(BackKey::WhileTouchable);
}

void FormLanguageUI::switchTo(const std::string& tag) {
    cc::MultiLanguageManager::getInstance().changeLanguageByTag(tag);
    GameData::getInstance().setLanguage(tag);
    RuntimeConfigManager::enterToNextScene(GameState::COVER);
}

void FormLanguageUI::markCurrent(const Controls& screen, std::initializer_list<Switch> switches) {
    const std::string& current = cc::MultiLanguageManager::getInstance().getCurrentLanguageTag();
    const auto named = [&](const Switch& each) { return each.tag && current == each.tag; };
    // A null entry can be judged only against the whole list. With entries for "en" and null,
    // texts in "kr" light the null entry's mark, and texts in "en" leave it hidden.
    const bool anyNamed = std::ranges::any_of(switches, named);
    for (const Switch& each : switches)
        screen.show(each.mark, each.tag ? named(each) : !anyNamed);
}

void FormLanguageUI::initUIStatus() {
    for (const Language& language : LANGUAGES) {
        onClickPosted(language.button, [tag = language.tag] { switchTo(tag); });
        auto* mark = control<cc::UIAniBox>(language.mark);
        // This goes by the stored language, whereas markCurrent goes by the one the texts are in.
        if (mark && GameData::getInstance().language == language.tag)
            mark->setAnimationIDByEditorAniID(cc::UIAniBox::EditorAniID::Second);
    }
}

} // namespace qor
