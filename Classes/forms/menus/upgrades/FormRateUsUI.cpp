/*
 * Keeps the chosen number of stars and sends the player to the store or to a mail, depending on a
 * threshold held in abManager. Choosing a star also shows the submit button.
 */
#include "forms/menus/upgrades/FormRateUsUI.h"

#include "app/GameSettings.h"
#include "app/host/Host.h"
#include "app/host/abManager.h"
#include "data/GameData.h"

namespace qor {

namespace {

constexpr int STAR_COUNT = 5;
constexpr int FIRST_STAR_BUTTON = 19;
constexpr int FIRST_LIT_STAR = 25;
constexpr const char* SUBMIT_BUTTON = "or18";

} // namespace

FormRateUsUI::FormRateUsUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey(BackKey::WhileTouchable);
    for (int star = 0; star < STAR_COUNT; ++star)
        onClick(numbered("or", FIRST_STAR_BUTTON + star), [this, star] { choose(star + 1); });
    onClickPosted(SUBMIT_BUTTON, [this] { submit(); });
}

void FormRateUsUI::choose(int stars) {
    rating = stars;
    // A rating of 3 lights or25, or26 and or27 and puts out the other two.
    for (int star = 0; star < STAR_COUNT; ++star)
        show(numbered("or", FIRST_LIT_STAR + star), star < rating);
    show(SUBMIT_BUTTON);
}

void FormRateUsUI::submit() {
    // Submits are posted, so a second tap may arrive after the first has closed the form.
    if (!isOpen())
        return;
    GameData::getInstance().setIsRateUs();
    if (rating >= abManager::getInstance().star_count) {
        Host::current().rate();
        close();
    } else {
        Host::current().PostEmail(GameSettings::current().supportMail, "suggestion");
    }
}

} // namespace qor
