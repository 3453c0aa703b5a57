#include "forms/menus/start/FormLanguageUI.h"

#include "app/RuntimeConfigManager.h"
#include "data/GameData.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/ui/UIAniBox.h"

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

void FormLanguageUI::initUIStatus() {
    for (const Language& language : LANGUAGES) {
        onClickPosted(language.button, [tag = language.tag] { switchTo(tag); });
        auto* mark = control<cc::UIAniBox>(language.mark);
        if (mark && GameData::getInstance().language == language.tag)
            mark->setAnimationIDByEditorAniID(cc::UIAniBox::EditorAniID::Second);
    }
}

} // namespace qor
