#include "forms/menus/start/FormShowTeachUI.h"

#include "data/GameData.h"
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

constexpr Lesson LEVEL_8_LESSON{.level = 8, .sequence = 0};
constexpr Lesson REQUESTED_LESSONS[]{
    {.level = 7, .sequence = 2, .announcement = "trytanban"},
    {.level = 9, .sequence = 3, .replacedByLevel = 13},
    {.level = 21, .sequence = 4, .announcement = "pvp_jie"},
};

void teach(const Lesson& lesson) {
    if (lesson.announcement)
        openPopUp(lesson.announcement);
    cc::TeachManager::getInstance().runTeachByIndex(lesson.sequence);
    GameData::getInstance().setIsLevelTeached(lesson.level);
}

} // namespace

FormShowTeachUI::FormShowTeachUI(Parameters&& parameters) : Form(std::move(parameters)) {
    if (!control("or1"))
        return;
    // This form is not on the stack yet, so only an older one goes.
    closePopUp("teachitem");

    const auto& data = GameData::getInstance();
    if (data.topLevel == LEVEL_8_LESSON.level)
        teach(LEVEL_8_LESSON);
    for (const Lesson& lesson : REQUESTED_LESSONS) {
        if (data.teachRequest == lesson.level && !data.getIsLevelTeached(lesson.level) &&
            !data.getIsLevelTeached(lesson.replacedByLevel))
            teach(lesson);
    }
}

} // namespace qor
