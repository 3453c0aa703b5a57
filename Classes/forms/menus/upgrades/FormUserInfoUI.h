#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The player's profile: name, records and collection, and the social login that gives it a name and a picture.
class FormUserInfoUI : public Form<FormUserInfoUI> {
public:
    explicit FormUserInfoUI(Parameters&& parameters);

private:
    void showRecords();
    void showCollection();
    void showLogin(bool loggedIn);
    void updateFbBlockInfo();
    void onLoginResult(bool success);

    /// Ends with the login, so that a late picture is dropped.
    std::optional<cc::SelfWatcher> pictureRequest;
};

} // namespace qor
