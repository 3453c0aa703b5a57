#pragma once

#include "forms/common/Controls.h"
#include "forms/common/VideoOffer.h"
#include "qorCore/component/ui/UIBase.h"

class WingmanManager;

namespace qor {

/// A row of the hangar's plane shop: one level, locked, for sale, or free for a video. Cells are pooled, so one shows
/// many rows in its life.
class airPlaneCell : public cc::CreateSimpleT<airPlaneCell, cc::UIBase> {
public:
    airPlaneCell();

    void refresh(int row, const std::string& name, int speed, int income, const cc::AnimationID& picture,
                 const cc::AnimationID& silhouette);

private:
    bool isBuyable() const { return level <= shopLimit; }
    void showPicture(cc::AniPlayer*& player, const std::string& frame, const cc::AnimationID& picture);
    void progressShow(int speed, int income);
    void refreshButton();
    void showPrice();
    void buyWithCoins(int boughtLevel);
    void requestVideoPlane();
    void takeVideoPlane(int takenLevel);
    /// Brings the video offer back once its wait is over.
    void refreshTime();

    WingmanManager& hangar;
    cc::UIBase* content;
    Controls controls;
    VideoOffer video;
    int shopLimit;
    int level = 0; ///< 0 until the cell is bound to a row.
    cc::AniPlayer* picturePlayer = nullptr;
    cc::AniPlayer* silhouettePlayer = nullptr;
};

} // namespace qor
