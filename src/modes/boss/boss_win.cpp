/*
 * Shows the boss selected on the map and starts the attack on it. The selection is shared state:
 * started reads it and asks the server for details, and getUserInfo fills the hull, escort and
 * goods when the reply comes. openWarWin then picks the way to attack by the area and closes the
 * window. Closing ends in destroyed, which clears the selection, so whatever the next step needs
 * must be taken from it first.
 */
#include "modes/boss/boss_win.h"

#include <set>

#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/modes.h"
#include "app/dialogs.h"
#include "app/item_goods.h"
#include "app/names/war.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/windows.h"
#include "fleet/cards/item_rig_hero.h"
#include "map/item/map_item.h"
#include "protocol/128_map_info.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_index_fort_team_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_rig_info.h"
#include "tables/map_res_config.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "texts/map/ring.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr int kBestRank = 5;
constexpr float kEscortScale = 0.75F;

}  // namespace

void BossWin::started() {
  onTap("warBt", [this] { openWarWin(); });
  // A selected map item takes precedence; without one the record set before is used, and with
  // neither the window closes at once.
  if (Common::nowMapItem) Common::nowMapVo = Common::nowMapItem->dataVo;
  if (!Common::nowMapVo) return closeWin();
  const proto_map_info& boss = *Common::nowMapVo;
  Net::send(send_map_ui_probe_map_info{
      .is_index = IncClass::checkIsIndexArea(boss.map_area_id), .id = boss.id, .map_sort_id = boss.sort_id});
}

void BossWin::destroyed() {
  Common::nowMapItem = nullptr;
  Common::nowMapVo = nullptr;
}

void BossWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_map_ui_probe_map_info& reply) { getUserInfo(reply); });
}

void BossWin::getUserInfo(const recv_map_ui_probe_map_info& reply) {
  // The name from the map is a first choice: the hull's name replaces it below if the fleet holds
  // a boss ship.
  if (Common::nowMapVo) setText("bossName", map_res_config::GetObj(Common::nowMapVo->res_id)->Name());
  const Handle<Node> escort = get("bossEnemyList/bossEnemyListGridBox/enemyList");
  escort->destroyChildren();
  // The boss's fleet is the first of the list: when that one is absent there is no escort to show, and ships that its
  // list holds absent are left out.
  if (!reply.user_list.empty() && reply.user_list.front()) {
    for (const auto& ship : present(reply.user_list.front()->hero_list)) {
      const auto row = rig_config::GetObj(ship->rig_id);
      if (row->IsBoss) {
        // Without base values or with a maximum of zero the bar is empty. 500 of 2000 gives 0.25.
        const int most = ship->base_info ? ship->base_info->max_hp : 0;
        setFill("bossHpImg", most > 0 ? static_cast<float>(ship->now_hp) / static_cast<float>(most) : 0.0F);
        setText("bossName", rig_sort_config::GetObj(row->RigSortId)->StrName());
        // The boss ship fills the bar and the name and gets no card among its escort.
        continue;
      }
      const auto card = addRow<ItemRigHero>(escort, ship, true);
      if (card->heroRigBg) card->heroRigBg->node().setActive(false);
      card->node().setScale(kEscortScale);
    }
  }
  const Handle<Node> goods = get("goodsList");
  goods->destroyChildren();
  auto best = present(reply.goods_list).filter([](const auto& each) { return each->rank == kBestRank; });
  // The negated level sorts the highest first, so the cut at kMostGoods drops the lowest.
  best.sortBy([](const auto& each) { return -each->lv; });
  std::set<std::pair<int, int>> shown;
  for (const auto& each : best) {
    // Counts different goods, so repeated ones do not use up places.
    if (static_cast<int>(shown.size()) == kMostGoods) break;
    // Of goods with the same sort and id the first is kept, which after the sorting has the
    // highest level.
    if (!shown.insert({each->goods_sort_id, each->goods_id}).second) continue;
    addRow<ItemGoods>(goods, each)->hideNum();
  }
}

void BossWin::openWarWin() {
  const Handle<MapItem> boss = Common::nowMapItem;
  const int area = Common::mapAreaId;
  if (area == MapAreaId::AncientRelic) {
    const auto* hud = opened<IAncientRelicSysWin>();
    // Without a fleet nothing is sent here, and the window still closes.
    if (boss && hud && hud->myTeam) hud->myTeam->doGoBattle(boss->dataVo);
  } else if (area == MapAreaId::BossCross0 || area == MapAreaId::BossCross1) {
    const auto* hud = opened<IBossCrossSysWin>();
    // The order of the cases counts: a fleet on the map marches, one in a fight gives a notice,
    // and only with neither is the player offered to send one.
    if (boss && hud && hud->myTeam) {
      hud->myTeam->doGoBattle(boss->dataVo);
    } else if (boss && hud && hud->myBattleVo) {
      IncClass::tipTextWin(text::BossFleetIsFighting);
    } else if (boss) {
      // The window is gone by the time the player answers, so the answer is nobody's.
      IncClass::confirmWin(Inter(text::SendBossFleet), Callback<>([] {
                             Common::battleTypeClient = BattleType::BossCross;
                             openWindow(WinName::WarWin);
                           }));
    }
  } else if (Common::nowMapVo) {
    // The ids are copied because closing the window clears nowMapVo.
    Common::battleMapSortId = Common::nowMapVo->sort_id;
    Common::battleMapId = Common::nowMapVo->id;
    Common::battleTypeClient = BattleType::Sigle;
    Common::battleAreaId = Common::mapAreaId;
    openWindow(WinName::WarWin);
  }
  closeWin();
}

}  // namespace pelundo
