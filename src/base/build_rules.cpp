/*
 * Holds buildings and prices against what the player has in Common::userVo, which must be filled
 * before the checks run. A failed check brings up its own tip or window, so its caller has only to
 * stop.
 */
#include "base/build_rules.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/names/base.h"
#include "app/navigation.h"
#include "app/rules.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "app/window.h"
#include "protocol/proto_build_info.h"
#include "protocol/proto_user_info.h"
#include "tables/build_up_config.h"
#include "ui/label.h"

namespace pelundo {

RowRef<build_up_config> findBuildLevel(int buildSortId, int lv) {
  return build_up_config::findFirst([&](const auto& row) { return row.Build_Sort_Id == buildSortId && row.Lv == lv; });
}

bool checkUpgradeCost(const proto_build_info& building) {
  const proto_user_info& player = *Common::userVo;
  // The tests stop at the first shortage, so a player short of both money and metal is told of the
  // money only. Holding exactly the price is enough.
  if (player.game_money < building.need_game_money) {
    IncClass::tipNotEnoughGameMoney(true);
  } else if (player.metal < building.need_met) {
    IncClass::tipNotEnoughMetal(true);
  } else if (player.particle < building.need_par) {
    IncClass::tipNotEnoughParticle(true);
  } else {
    return true;
  }
  return false;
}

bool checkBuildLineIsFree() {
  // With 2 lines, 1 running job passes and 2 do not.
  if (IncClass::getBuildingMissionNum() < Common::userVo->now_build_line) return true;
  openWindow(WinName::BuildListWin);
  return false;
}

bool goToBuilding(int buildSortId) {
  constexpr int kRaiseBuildingTask = 1;
  return IncClass::gotoTask(kRaiseBuildingTask, buildSortId, 0);
}

void showCost(View& view, std::string_view path, int price, int held) {
  Label& label = view.get<Label>(path);
  label.setActive(price > 0);
  label.setText(IncClass::showGrouped(price));
  label.setColor(held < price ? ColorType::RedColor : ColorType::NoColor);
}

}  // namespace pelundo
