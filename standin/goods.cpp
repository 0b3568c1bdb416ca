#include "standin/goods.h"

#include "app/constants/goods.h"
#include "support/numbers.h"
#include "tables/equip_config.h"
#include "tables/hero_config.h"
#include "tables/hero_up_config.h"
#include "tables/item_config.h"
#include "tables/material_config.h"
#include "tables/rig_config.h"
#include "tables/rig_position_config.h"

namespace pelundo::standin {
namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kChoiceBlueprints[] = {102, 103, 105, 106, 107, 108, 109, 112};

List<Ref<proto_goods_info>> firstEquipment(int rigSortId) {
  List<Ref<proto_goods_info>> equipment;
  for (const auto slot : rig_position_config::findAll([&](auto& row) { return row.Rig_Sort_Id == rigSortId; })) {
    equipment.push_back(makeGoods(GoodsSort::Equip, slot->EquipId, 1));
    equipment.back()->position = slot->Position;
  }
  return equipment;
}

Ref<proto_rig_base_info> valuesOf(const rig_config& ship) {
  auto values = makeRef(proto_rig_base_info{
      .max_hp = ship.MaxHp,
      .speed = toInt(ship.Speed),
      .map_speed = ship.MapSpeed,
      .dodge = ship.Dodge,
      .pick_speed = 0.5F * static_cast<float>(ship.Rank),
      .pick_num = 2 * ship.MaxHp,
      .equip_list = firstEquipment(ship.RigSortId),
  });
  for (const auto& fitted : values->equip_list) {
    values->fire += fitted->now_equip_info->atk;
    values->hit = std::max(values->hit, fitted->now_equip_info->hit);
    values->range = std::max(values->range, fitted->now_equip_info->atk_range);
  }
  values->power = ship.MaxHp / 2 + toInt(10 * values->fire);
  return values;
}

void describeEquipment(proto_goods_info& goods) {
  const auto row = equip_config::find(goods.goods_id);
  goods.rank = row->Rank;
  goods.lv = row->Lv;
  goods.now_equip_info = makeRef(proto_equip_info{
      .lv = row->Lv,
      .atk = ratio(row->Atk * row->FireNum * kMillisecondsPerSecond, row->CoolTime),
      .hit = row->Hit,
      .atk_range = toInt(row->AtkRange),
      .cool_time = toInt(row->CoolTime),
  });
}

void describeItem(proto_goods_info& goods) {
  const auto row = item_config::find(goods.goods_id);
  goods.sort_id = row->Item_Sort_Id;
  goods.rank = row->Rank;
  goods.order = row->Order;
  goods.is_use = row->UseType != 0;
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

Ref<proto_goods_info> makeGoods(int goodsSort, int goodsId, int num) {
  auto goods = makeRef(proto_goods_info{.goods_id = goodsId, .goods_sort_id = goodsSort, .num = num});
  if (goodsSort == GoodsSort::Equip) describeEquipment(*goods);
  if (goodsSort == GoodsSort::Item) describeItem(*goods);
  if (goodsSort == GoodsSort::Material) describeMaterial(*goods);
  if (goodsSort == GoodsSort::Hero) goods->hero_info = makeCaptain(goodsId);
  if (goodsSort == GoodsSort::Rig) goods->rig_info = makeShip(goodsId);
  return goods;
}

Ref<proto_rig_info> makeShip(int rigId) {
  const auto row = rig_config::find(rigId);
  const auto values = valuesOf(*row);
  return makeRef(proto_rig_info{
      .rig_id = rigId,
      .rig_sort_id = row->RigSortId,
      .rig_type_id = row->RigTypeId,
      .base_info = values,
      .army_base_info = makeRef<proto_army_base_info>(),
      .power = values->power,
      .rig_rank = row->Rank,
      .now_hp = row->MaxHp,
      .repair_info = makeRef<proto_rig_repair_info>(),
  });
}

Ref<proto_hero_info> makeCaptain(int heroId, int level) {
  const auto row = hero_config::find(heroId);
  const int talent = 10 * row->Rank + 2 * level;
  return makeRef(proto_hero_info{
      .hero_id = heroId,
      .hero_pic = row->Pic,
      .hero_lv = level,
      .hero_rank = row->Rank,
      .growing_value = row->Rank,
      .rig_type_id = row->RigTypeId,
      .hero_captain = talent + heroId % 5,
      .hero_control = talent + heroId % 7,
      .hero_perceive = talent + heroId % 3,
      .max_exp = hero_up_config::findFirst([&](auto& step) { return step.Lv == level; })->Exp,
  });
}

}  // namespace pelundo::standin
