// The money exchange of the rim camp's shop: the money of the three first camps, turned into the rim's.

#include <algorithm>

#include "app/amounts.h"
#include "app/windows.h"
#include "campwar/world_camp_win.h"
#include "protocol/181_world_camps.h"
#include "protocol/proto_world_camp_shop_info.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "ui/input.h"

namespace pelundo {
namespace {

constexpr int kExchangedCamps[] = {1, 2, 3};

std::string fieldOf(int campId) { return concat("shopBox/changeBox/inputLab", campId); }

}  // namespace

void WorldCampWin::bindExchange() {
  onTap("shopBox/campMoneyNumLab/showChangeBt", [this] { showChangeBox(); });
  onTap("shopBox/changeBox/changeBt", [this] { sendChangeMoney(); });
  onTap("shopBox/changeBox/closeBt", [this] { IncClass::closeMiniWin(*get("shopBox/changeBox/closeBt")); });
}

void WorldCampWin::showChangeBox() {
  setActive("shopBox/changeBox", true);
  for (const int camp : kExchangedCamps) {
    const auto shop = shopOf(camp);
    const int money = shop ? shop->money : 0;
    get<Input>(fieldOf(camp))->setText(money > 0 ? "1" : "0");
    setText(concat(fieldOf(camp), "/campMoneyNumLab"), IncClass::showGrouped(money));
    setSprite(concat(fieldOf(camp), "/campMoneyNumLab/campMoneyIcon"), concat("CampMoney", camp));
  }
}

void WorldCampWin::sendChangeMoney() {
  std::int32_t amounts[3] = {};
  for (const int camp : kExchangedCamps) {
    const auto shop = shopOf(camp);
    const std::int64_t money = shop ? shop->money : 0;
    // What is not a whole number counts as nothing, and no field gives more than that camp's money, nor less than 0.
    const std::int64_t typed = tryParseLong(trimmed(get<Input>(fieldOf(camp))->text())).value_or(0);
    amounts[camp - 1] = static_cast<std::int32_t>(std::clamp<std::int64_t>(typed, 0, std::max<std::int64_t>(money, 0)));
  }
  Net::send(
      send_exchange_camp_money{.camp_money_1 = amounts[0], .camp_money_2 = amounts[1], .camp_money_3 = amounts[2]});
  setActive("shopBox/changeBox", false);
}

}  // namespace pelundo
