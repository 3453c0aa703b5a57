#include "forms/menus/start/FormExitUI.h"

#include "tessel/loop/Director.h"
#include "tessel/storage/KeyValueStore.h"

namespace qor {

namespace {

constexpr const char* SAVED_TEXT = "tb1";
constexpr const char* UNSAVED_TEXT = "tb2";

} // namespace

FormExitUI::FormExitUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey();
    onClickPosted("or2", [] { tessel::Director::instance().end(); });
    // Leaving now would lose what the save could not write.
    const bool unsaved = tessel::KeyValueStore::instance().isFailing();
    show(SAVED_TEXT, !unsaved);
    show(UNSAVED_TEXT, unsaved);
}

} // namespace qor
