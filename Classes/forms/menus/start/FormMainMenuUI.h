#pragma once

#include "data/GameTypes.h"
#include "forms/common/Form.h"

#include <deque>
#include <map>

namespace tessel {
class PageView;
class ScrollView;
class TileMap;
} // namespace tessel

namespace cc {
class UIScrollView;
}

namespace qor {

/// The main menu: three tabs for the level map, endless waves and bosses, and round them the currencies, offers and
/// red points. It is built anew on each return from a battle, whose stars it then flies to the counter. Buttons that
/// only open a form do so by their layout. The panels, the map, the carousel and the return each have a source.
class FormMainMenuUI : public Form<FormMainMenuUI> {
public:
    explicit FormMainMenuUI(Parameters&& parameters);

    void update(float) override;

private:
    /// The endless or the boss panel, with the places that the layout gives it and its floor.
    struct ModePanel {
        cc::UIBase* root = nullptr;
        cc::UIBase* floor = nullptr;
        tessel::Vec2 position{};
        tessel::Vec2 floorPosition{};
    };

    // The frame round the panels.
    void initInfo();
    void initUIInfo();
    void initUFO();
    void payUfoJewels();
    void initAllButton();
    void setAllButtonUI(bool on);
    void showUnlockedEntries();
    void showRedPoint();
    void showTipsPoint();
    void initEventListener();
    void offerTrialPlane();
    void porpSubscription();
    void signUI();

    // The tabs and the endless panel.
    cc::UIBase* addPanel(const char* layout, int zOrder);
    void initNormalModeUI();
    void initEndlessModeUI();
    void initGameModeUIPos();
    void initModeStatus();
    void showMode(BattleMode mode);
    void showNormalUI();
    void showEndlessUI();
    void showBossUI();
    void showPanel(BattleMode mode, cc::UIBase* panel);
    void setEndlessButtonUI(bool on);
    void setBossButtonUI(bool on);

    // The boss panel.
    void initBossID();
    void initBossModeUI();
    void initBossMode();
    void setBossScale();
    cc::AniPlayer* addBossPicture(bool open);
    void browseBoss(int step);
    void stepBossDifficulty(int step);
    void startBoss();
    void claimBossReward();
    void refreshBossChooseButton();
    void refreshBossInfo();
    void refreshBossModeInfo();
    void bossDropR();

    // The level map.
    void initTileMap();
    void addMapItems(tessel::TileMap& piece);
    void addMapView();
    void updateTmxMapInfo(tessel::TileMap* piece, int number);
    void scrollViewDidScroll(tessel::ScrollView* view);
    void bottomToTopTmxMap();
    void topTobottomTmxMap();
    void restackPieces();
    void initLevelPos();
    void showComing();
    tessel::TileMap* findPiece(int level) const;
    cc::UIBase* findLevelControl(int level, const char* name) const;
    float levelHeight(int level) const;

    // The return from a battle.
    void getStar();
    void flyStars();
    void starToMove(tessel::Vec2 start, tessel::Vec2 target);
    void landStar();
    void followUpWin();

    // The carousel of pack offers.
    void initShowView();
    cc::UIBase* addPackPage(int index, const char* form);
    void refrshDynamicListView();
    void setGiftButtonUI();
    void enablePackInView();
    bool isAthenaOnOffer() const;
    bool isLegendOnOffer() const;
    void countDownLegendPack();
    void countDownAthenaPack();

    int topLevel = 0;

    cc::UIBase* normalPanel = nullptr;
    ModePanel endlessPanel;
    ModePanel bossPanel;

    int selectedBoss = 0;
    int selectedDifficulty = Difficulty::NORMAL;
    float bossScale = 1;

    tessel::Node* mapContainer = nullptr;
    cc::UIScrollView* mapView = nullptr;
    std::deque<tessel::TileMap*> pieces; ///< From the lowest up; a piece's tag is its number.
    std::map<int, tessel::Rect> levelRects;
    float lastScrollY = 0;
    tessel::Node* comingSign = nullptr;
    int landedStars = 0;

    tessel::PageView* packView = nullptr;
    std::deque<cc::UIBase*> packs; ///< The pages' controls, the one in view first.
    cc::UIBase* athenaPack = nullptr;
    cc::UIBase* legendPack = nullptr;
    long long legendSecondsLeft = 0;
    std::string athenaTimeShown;
    bool athenaCounting = false;
    int frameCount = 0;
};

} // namespace qor
