/*
 * Fills one entry of an enemy fleet's preview, either from a count of ships of one design or from
 * a single ship.
 */
#include "dispatch/item_enemy_list.h"

#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "protocol/proto_rig_num_info.h"
#include "protocol/proto_rig_posi_info.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "ui/sprite.h"

namespace pelundo {

void ItemEnemyList::initData(const Ref<proto_rig_num_info>& ships, bool isShowName) {
  // The ship's id leads to its design, and the design's RigSortId to the name shown.
  const auto design = rig_config::GetObj(ships->rig_id);
  setSprite("heroShipImg", design->RigPic);
  setText("num", ships->num);
  setText("rigName", rig_sort_config::GetObj(design->RigSortId)->StrName());
  setActive("rigName", isShowName);
  IncClass::setStarImg(*get<Sprite>("shipRankImg"), ships->rig_rank);
}

// Picture and name come from the goods record here, not from the design table.
void ItemEnemyList::initData(const Ref<proto_rig_posi_info>& ship) {
  const Ref<Goods> goods = IncClass::getGoodsVo(GoodsSort::Rig, ship->rig_id);
  setSprite("heroShipImg", goods->rigPic);
  setText("rigName", goods->name);
  setActive("num", false);
  setActive("shipRankImg", false);
}

}  // namespace pelundo
