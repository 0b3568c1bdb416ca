#pragma once

// The products of the platform's store, and the way into a purchase with real money.

#include <string>

namespace pelundo::IncClass {

/// Fetches Common::productIdList, trying again at growing intervals while the answer is unreadable.
void getProductList();

/// Orders a product from the game server, whose reply the HUD hands to the store. A refusal is told. An offer of an
/// activity names its activity and entry.
void gotoPay(int payGameId, int toolId, int activityId = 0, int activityListId = 0);
/// Hands the current order to the store.
void showBuyRmbWin();
/// Tells how much premium money is lacking for `needMoney`, and offers to buy it.
void tipBuyRmbWin(int needMoney);

/// Opens the page with the app's newer version.
void gotoDownload();
/// Sets Common::areaCode by `areaLanguage` or, when that has no letter, by the server's language.
void setAreaCode(const std::string& areaLanguage = {});

}  // namespace pelundo::IncClass
