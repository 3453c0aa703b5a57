#pragma once

#include "qorCore/component/base/SingletonT.h"

/// The values that the host's remote configuration can change without a new build. Each member has its key's name.
class abManager : public cc::SingletonT<abManager> {
public:
    /// Takes the host's answer for every member, also where that is only a default.
    void load();

    bool clearing_show = false;
    bool front_3 = true;
    int cur_version = 0;
    bool pay_user = false;
    int show_adfull_count = 1;
    int star_count = 5;       ///< A rating below this sends feedback instead of opening the store page.
    bool Inter_showAD = true; ///< Interstitials between levels are allowed.
    bool close_Christmas = false;
};
