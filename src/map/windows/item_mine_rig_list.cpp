/*
 * Fills a row from a captain's record, with the ship's name, damage per second, army count and hit
 * points, and passes the captain on to a hero card inside the row.
 */
#include "map/windows/item_mine_rig_list.h"

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "fleet/cards/item_rig_hero.h"
#include "map/windows/item_npc_info_win_user_near_list.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_rig_info.h"

namespace pelundo {

void ItemMineRigList::initData(const Ref<proto_hero_info>& captain) {
  // The captain must come with a ship, and the ship with its base_info, since both are read
  // without a test.
  const proto_rig_info& ship = *captain->user_rig_info;
  setText("armyName", IncClass::getGoodsVo(GoodsSort::Rig, ship.rig_id)->name);
  setText("atkNum", IncClass::showPerSecond(IncClass::showNumber(ship.base_info->fire)));
  setText("armyNum", ship.base_info->army_num);
  setActive("armyNum", ship.base_info->army_num > 0);
  showHitPoints(*this, ship, "hpPro", "hpPro/hpNum");

  ItemRigHero& card = get("itemRigHero")->ensure<ItemRigHero>();
  card.deleteAllState();
  card.initData(captain);
}

}  // namespace pelundo
