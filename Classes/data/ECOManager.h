#pragma once

#include "data/GameTypes.h"
#include "data/save/SavedFields.h"
#include "qorCore/component/base/SingletonT.h"

#include <map>
#include <string>

/// The player's stars, coins and jewels, and the prices of the store's products.
/// Every gain and spend goes through here, so that it is saved, counted for tasks and shown by the open forms.
/// It reads the store when it is first used, which must be after GameData::load().
class ECOManager : public cc::SingletonT<ECOManager> {
public:
    ECOManager();

    /// Reads the three numbers from the store again.
    void load();

    /// Stars change in memory only; `save` writes them.
    void plusStars(int amount);
    /// A negative amount spends. The balance stops at 0, but the whole amount counts as spent.
    void plusCoin(int amount);
    void plusJewel(int amount);
    void save(GameDataSaveType type);

    /// Whether the player holds that much; false for a currency that does not exist.
    bool canAfford(Currency currency, int amount) const;
    /// The coins for winning a normal level: an eighth when it was passed before on that difficulty.
    int getAwardCoin(int level, int difficulty) const;

    void loadPaymentPriceInfo();
    /// Empty for an unknown product.
    const std::string& getPaymentPriceByIndex(int productId) const;

    int stars = 0;
    int coins = 0;
    int jewels = 0;
    int pendingCoin = 0; ///< The coins of the last result, left for the coin pop-ups. Not saved.

private:
    SavedFields saved;
    std::map<int, std::string> priceTexts;
};
