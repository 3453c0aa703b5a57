#include "forms/menus/start/FormShowTeachUI.h"

#include "data/GameData.h"
#include "data/GameRules.h"
#include "qorCore/component/tutorial/TeachManager.h"

namespace qor {

namespace {

/// A tutorial is requested, and marked as shown, by the level at which it is due.
struct Lesson {
    int level;
    int sequence;
    const char* announcement = nullptr;
    int replacedByLevel = 0; ///< A player who was taught at this level needs the lesson no more.
};

constexpr Lesson PROP_LESSON{.level = PROP_TUTORIAL_LEVEL, .sequence = 0};
constexpr Lesson REQUESTED_LESSONS[]{
    {.level = LEFT_WINGMAN_LEVEL, .sequence = 2, .announcement = "trytanban"},
    {.level = HANGAR_LEVEL, .sequence = 3, .replacedByLevel = SECOND_HANGAR_LESSON_LEVEL},
    {.level = PVP_LEVEL, .sequence = 4, .announcement = "pvp_jie"},
};

void teach(const Lesson& lesson) {
    if (lesson.announcement)
        openPopUp(lesson.announcement);
    cc::TeachManager::getInstance().runTeachByIndex(lesson.sequence);
    GameData::getInstance().setIsLevelTeached(lesson.level);
}

} // namespace

FormShowTeachUI::FormShowTeachUI(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey("nothing of it is on show, and its layout closes it as it enters");
    if (!control("or1"))
        return;
    // This form is not on the stack yet, so only an older one goes.
    closePopUp("teachitem");

    const auto& data = GameData::getInstance();
    if (data.topLevel == PROP_LESSON.level)
        teach(PROP_LESSON);
    for (const Lesson& lesson : REQUESTED_LESSONS) {
        if (data.teachRequest == lesson.level && !data.getIsLevelTeached(lesson.level) &&
            !data.getIsLevelTeached(lesson.replacedByLevel))
            teach(lesson);
    }
}

} // namespace qor
