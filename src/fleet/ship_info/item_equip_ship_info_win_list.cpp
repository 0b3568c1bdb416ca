/*
 * Turns one fitted module into what its slot shows: works out the level, the lock and the effect
 * lines, keeps them in public fields, then sets the icon and marks. The ship window reads those
 * fields again when the slot is tapped, so initData has to run before the tap is bound.
 */
#include "fleet/ship_info/item_equip_ship_info_win_list.h"

#include "app/attributes.h"
#include "protocol/proto_goods_info.h"

namespace pelundo {
namespace {

constexpr int kLevelsPerShipRank = 5;

List<EquipEff> linesOf(const Ref<proto_equip_info>& values) {
  return values ? IncClass::getEquipInfo(values, 1) : List<EquipEff>{};
}

}  // namespace

void ItemEquipShipInfoWinList::initData(const Ref<proto_goods_info>& fitted, int tableRank, int nowRigRank) {
  const auto goods = IncClass::getGoodsVo(fitted);
  const auto& values = fitted->now_equip_info;
  skillId = fitted->skill_id;
  allLv = fitted->lv;
  // The rank in the ship's table decides this: a module of rank 4 is locked on a ship whose row
  // says 3.
  isLock = tableRank < fitted->rig_rank;
  equipPic = skillId >= 1 ? goods->skillPic : goods->icon;
  equipName = goods->name;
  equipInfo = goods->info;
  nowEffVos = linesOf(values);
  nextEffVos = values && values->next_equip_info ? linesOf(values->next_equip_info) : nowEffVos;

  setActive(true);
  setSprite("iconImg", equipPic);
  if (skillId >= 1) return;
  setActive("iconImg", !isLock);
  setActive("typeImg", isLock);
  if (isLock) setSprite("typeImg", concat("Info_Icon_EquipType_", fitted->equip_type_id));
  // With a record rank of 3 the mark shows from level 15 on.
  setActive("tipsMax", allLv >= nowRigRank * kLevelsPerShipRank);
}

}  // namespace pelundo
