/*
 * Fills in goods records from the design tables. `makeGoods` sets the id, sort and number, then
 * the sort decides which table or maker supplies the rest. A gift that offers a choice comes back
 * to `makeGoods` for each material it lists.
 */
#include "standin/goods.h"

#include "app/constants/goods.h"
#include "support/numbers.h"
#include "tables/equip_config.h"
#include "tables/equip_sort_config.h"
#include "tables/item_config.h"
#include "tables/material_config.h"

namespace pelundo::standin {
namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kChoiceBlueprints[] = {102, 103, 105, 106, 107, 108, 109, 112};

/// A weapon's attack is given as its damage per second.
Ref<proto_equip_info> valuesOf(const equip_config& row) {
  // Only a row without a skill that fires at all counts as a weapon. With an attack of 50, 2 shots
  // and a cool time of 4000 milliseconds, it shows 50 * 2 * 1000 / 4000 = 25.
  const bool isWeapon = row.SkillId == 0 && row.FireNum > 0;
  return makeRef(proto_equip_info{
      .lv = row.Lv,
      .atk = isWeapon ? ratio(row.Atk * row.FireNum * kMillisecondsPerSecond, row.CoolTime) : row.Atk,
      .hit = row.Hit,
      .dodge = row.Dodge,
      .hp = row.Hp,
      .atk_range = row.AtkRange,
      .continue_time = row.Continue_Time,
      .target_num = row.TargertNum,
      .skill_num = row.SkillNum,
      .skill_id = row.SkillId,
      .scope = row.Scope,
      .army_num = row.ArmyNum,
      .cool_time = row.CoolTime,
      .initial_cool_time = row.InitialCoolTime,
  });
}

void describeEquipment(proto_goods_info& goods) {
  const auto row = equip_config::find(goods.goods_id);
  goods.equip_type_id = equip_sort_config::GetObj(row->EquipSortId)->Equip_Type_Id;
  goods.rank = row->Rank;
  goods.skill_id = row->SkillId;
  goods.lv = row->Lv;
  goods.now_equip_info = valuesOf(*row);
  // The next level is the row with the same parent and a level one higher. The last level has
  // none, and the next level's values carry no further level of their own.
  const auto next = equip_config::findFirst(
      [&](auto& other) { return other.ParentEquipId == row->ParentEquipId && other.Lv == row->Lv + 1; });
  if (next) goods.now_equip_info->next_equip_info = valuesOf(*next);
}

void describeItem(proto_goods_info& goods) {
  const auto row = item_config::find(goods.goods_id);
  goods.sort_id = row->Item_Sort_Id;
  goods.rank = row->Rank;
  goods.order = row->Order;
  goods.is_use = row->UseType != 0;
  // Only a gift of choice gets a list: one entry per blueprint, each in the number that the item's
  // row gives. The entries are materials, so the nested calls end there.
  if (row->Item_Sort_Id != ItemSort::ChooseGift) return;
  for (const int id : kChoiceBlueprints) goods.goods_list.push_back(makeGoods(GoodsSort::Material, id, row->Num));
}

void describeMaterial(proto_goods_info& goods) {
  const auto row = material_config::find(goods.goods_id);
  goods.sort_id = row->MaterialSortId;
  goods.rank = row->Rank;
  goods.order = row->Order;
}

}  // namespace

// An id has meaning only together with its sort, since each sort looks it up in its own table. A
// sort not handled here keeps just the three values given. Captains and ships come at their
// makers' default level of 1.
Ref<proto_goods_info> makeGoods(int goodsSort, int goodsId, int num) {
  auto goods = makeRef(proto_goods_info{.goods_id = goodsId, .goods_sort_id = goodsSort, .num = num});
  if (goodsSort == GoodsSort::Equip) describeEquipment(*goods);
  if (goodsSort == GoodsSort::Item) describeItem(*goods);
  if (goodsSort == GoodsSort::Material) describeMaterial(*goods);
  if (goodsSort == GoodsSort::Hero) goods->hero_info = makeCaptain(goodsId);
  if (goodsSort == GoodsSort::Rig) goods->rig_info = makeShip(goodsId);
  return goods;
}

}  // namespace pelundo::standin
