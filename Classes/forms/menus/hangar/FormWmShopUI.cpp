#include "forms/menus/hangar/FormWmShopUI.h"

#include "data/WingmanManager.h"
#include "data/tables/RDZhuanQData.h"
#include "data/tables/RunDataManager.h"
#include "forms/menus/hangar/HangarRules.h"
#include "forms/menus/hangar/airPlaneCell.h"
#include "qorCore/component/ui/UIListView.h"

#include <algorithm>

namespace qor {

namespace {

constexpr const char* LIST = "or2";
constexpr const char* CLOSE_BUTTON = "or5";
constexpr const char* COIN_LABEL = "tb1";

constexpr int POOLED_CELLS = 7;
/// The list opens on the row this far before the first one that is locked.
constexpr int ROWS_BEFORE_LIMIT = 3;
constexpr tessel::Vec2 MIDDLE{0.5f, 0.5f};

void bindCell(tessel::Node* cell, int row) {
    const auto& planes = RunDataManager::table<RDZhuanQData>();
    static_cast<airPlaneCell*>(cell)->refresh(row, planes.getName(row), planes.getSpeed(row), planes.getIncome(row),
                                              planes.getImg(row), planes.getImg1(row));
}

} // namespace

FormWmShopUI::FormWmShopUI(Parameters&& parameters) : Form(std::move(parameters)) {
    initWmCoin();
    initShopUI();
    closeOnBackKey();
    onRefresh(HangarRefresh::SHOP_COINS, [this] { initWmCoin(); });
    onClick(CLOSE_BUTTON, [this] { closing = true; });
}

void FormWmShopUI::initWmCoin() {
    if (!closing)
        setText(COIN_LABEL, wingmanCoinText(WingmanManager::getInstance().wingmanCoin));
}

void FormWmShopUI::initShopUI() {
    auto* list = control<cc::UIListView>(LIST);
    if (!list)
        return;
    list->setUseItemPoolMode(
        true, true, POOLED_CELLS, WingmanManager::MAX_HANGAR_LEVEL, [] { return airPlaneCell::create(); }, bindCell, 0);
    post([list] {
        const int row = WingmanManager::getInstance().getShopCanBuyAirplaneID() - ROWS_BEFORE_LIMIT;
        // A pooled list's jump ignores the anchors, and would push a newcomer's only plane out of view.
        list->scrollToItem(std::max(row, 0), 0, MIDDLE, MIDDLE);
    });
}

} // namespace qor
