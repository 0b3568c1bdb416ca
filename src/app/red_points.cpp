/*
 * Puts counts and stocks on the windows: red points on buttons, the gauges of the resource bar,
 * and windows that depend on the stock. refreshRedPoint walks Common::redTipList, takes the node
 * paths for each entry from the button_tip_config table and switches the points there, while the
 * bag's point is worked out from the bag's contents. refreshRes reads Common::userVo, which
 * therefore has to be set first.
 */
#include "app/red_points.h"

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/fleet.h"
#include "app/contracts/hud.h"
#include "app/contracts/shared.h"
#include "app/main.h"
#include "app/names/base.h"
#include "app/names/guild.h"
#include "app/openers.h"
#include "app/state/data.h"
#include "app/state/player.h"
#include "app/windows.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "tables/button_tip_config.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {

bool isGiftSort(int itemSortId) {
  return itemSortId == ItemSort::Gift || itemSortId == ItemSort::GiftRandom || itemSortId == ItemSort::ChooseGift;
}

bool hasUnopenedGift() {
  // The goods sort is tested as well because sort_id is compared with item sorts, which only fits
  // goods that are items.
  return Data::userBagGoodsVos.any(
      [](const auto& entry) { return entry->goods_sort_id == GoodsSort::Item && isGiftSort(entry->sort_id); });
}

namespace IncClass {
namespace {

/// The repair button shows only while there is something to repair.
void showRepairButton(Node& button, bool isShown) {
  button.setActive(isShown);
  for (const auto window : {WinName::BaseBattleWin, WinName::LeagueBaseWin}) {
    if (auto* fortress = Windows::as<IRepairMarker>(window)) fortress->showRepairMarker(isShown);
  }
}

void showRedPoint(const button_tip_config& row, const std::string& path, bool isShown) {
  const Node& main = Main::Instance->node();
  const auto button = main.find(path);
  if (!button) {
    // A row that its list has not made, yet or at all, has nothing to mark; a place that the window lacks is a fault.
    const bool isWindowOpen = static_cast<bool>(main.find(path.substr(0, path.find('/'))));
    // For CityWin/list/row3 the window is CityWin and the place is CityWin/list: if the list is
    // there but the row is not, nothing is logged. A path without a slash names the window itself,
    // so a miss means that the window is absent, and this stays quiet too.
    const auto cut = path.rfind('/');
    const bool isPlaceThere = cut != std::string::npos && main.find(path.substr(0, cut));
    if (isWindowOpen && !isPlaceThere)
      logWarning("There is no place for the red point {} {} at {}", row.Id, row.Info, path);
    return;
  }
  // This button is itself shown or hidden by the count, whether or not it has a red point, so it
  // is handled before that lookup.
  if (row.Id == button_tip_config_lib::Button_Tip2) showRepairButton(button, isShown);
  if (const auto point = button->find("redPoint")) {
    point->setActive(isShown);
  } else {
    logWarning("There is no red point for {} {} at {}", row.Id, row.Info, path);
  }
}

void showGauge(Handle<Node> gauge, const std::string& amount, float fill) {
  // A window need not carry each gauge, but one that exists must hold numLab and barImg.
  if (!gauge) return;
  gauge->get<Label>("numLab")->setText(amount);
  gauge->get<Sprite>("barImg")->setFill(fill);
}

void showStock(Handle<Node> gauge, int amount, int capacity) {
  showGauge(gauge, conversionResNum(amount), ratio(amount, capacity));
}

}  // namespace

void refreshRedPoint() {
  for (const RedTip& tip : Common::redTipList) {
    const auto row = button_tip_config::find(tip.Id);
    if (!row) continue;
    // One tip may mark several places: A/x|B/y switches both by the same count. A count of 0
    // switches them off, so such an entry has work to do and is not skipped.
    for (const std::string& path : split(row->button_name, '|')) {
      if (!path.empty()) showRedPoint(*row, path, tip.Num > 0);
    }
  }
  if (auto* hud = opened<ISysWin>()) hud->showBagRedPoint(hasUnopenedGift());
  if (auto* ways = opened<IGetResTipsWin>()) ways->refresData();
}

void refreshRes(Node& box) {
  const auto bar = box.find("topResBox");
  if (!bar) return;
  const proto_user_info& player = *Common::userVo;
  showStock(bar->find("gameMoney"), player.game_money, player.game_money_max);
  showStock(bar->find("metal"), player.metal, player.metal_max);
  showStock(bar->find("particle"), player.particle, player.particle_max);
  // Money is shown without a maximum, so there is nothing to measure it against and its bar gets a
  // fill of 0.
  showGauge(bar->find("money"), showGrouped(player.money), 0);
  if (const auto getBt = bar->find("money/getBt")) getBt->setOnClick(&openPromotionWinWin);
}

void refreshStockWindows() {
  Windows::refresh(WinName::StrengthenWin);
  if (auto* factory = opened<IRigFactoryWin>()) factory->refreshRigInfo();
  Windows::refresh(WinName::BuildInfoWin);
}

}  // namespace IncClass
}  // namespace pelundo
