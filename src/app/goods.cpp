/*
 * Gathers what is known about one kind of goods into a single Goods record: texts and pictures
 * from the config tables, the price from the shop, and the number held from the bag or the
 * player's own stocks. Every way in leads through getGoodsVo with a sort and an id, and the sort
 * picks the function that fills the record. The forms that take a server record or a string then
 * add the amounts these carry. Fields that a sort does not fill keep their defaults.
 */
#include "app/goods.h"

#include "app/attributes.h"
#include "app/constants/goods.h"
#include "app/goods_counts.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "tables/eff_config.h"
#include "tables/equip_config.h"
#include "tables/equip_sort_config.h"
#include "tables/equip_type_config.h"
#include "tables/goods_config.h"
#include "tables/goods_sort_config.h"
#include "tables/hero_config.h"
#include "tables/item_config.h"
#include "tables/material_config.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "tables/rig_type_config.h"
#include "tables/shop_config.h"
#include "tables/skill_config.h"

namespace pelundo::IncClass {
namespace {

constexpr int kEffectRank = 5;

// Looks only at offers for Money and takes the first. A price of 50 at a discount of 0.8 gives 40;
// without an offer the result is 0.
int buyPriceOf(int sort, int id) {
  const auto offer = shop_config::findFirst([&](const shop_config& row) {
    return row.GoodsSortId == sort && row.GoodsId == id && row.PriceGoodsSortId == GoodsSort::Money;
  });
  return offer ? roundToInt(Common::discount * static_cast<float>(offer->Price)) : 0;
}

// These goods are plain numbers in the player's record, not entries of the bag. Any other sort
// gives 0.
int stockOf(int sort) {
  const proto_user_info& player = *Common::userVo;
  switch (sort) {
    case GoodsSort::GameMoney: return player.game_money;
    case GoodsSort::Money: return player.money;
    case GoodsSort::Metal: return player.metal;
    case GoodsSort::Particle: return player.particle;
    case GoodsSort::ArenaMoney: return player.arena_money;
    default: return 0;
  }
}

void describeEquipLevels(Goods& goods, const equip_config& row) {
  // Levels are separate rows under one parent: for level 3, the row with the same parent and level
  // 4 is sought. If there is none, this level is the highest and nextEffList is left alone.
  const auto next = equip_config::findFirst(
      [&](const equip_config& other) { return other.ParentEquipId == row.ParentEquipId && other.Lv == row.Lv + 1; });
  goods.lv = row.Lv;
  goods.equipParentId = row.ParentEquipId;
  goods.effList = getEquipInfo(row);
  goods.isMaxLv = !next;
  if (next) goods.nextEffList = getEquipInfo(*next);
}

void describeEquip(Goods& goods, const equip_config& row) {
  goods.name = row.EquipName();
  goods.info = row.EquipInfo();
  goods.icon = row.Pic;
  goods.bigPic = row.BigPic;
  goods.rank = row.Rank;
  // The rank is part of the picture's name, as IconMaterial_4 for rank 4, so a new rank needs a
  // picture to match.
  goods.goodsBg = concat("IconMaterial_", row.Rank);
  goods.way = row.Way;
  goods.sellPrice = row.SellPrice;
  goods.equipSortId = row.EquipSortId;
  // The row knows only its sort, and the type is found through that.
  goods.equipTypeId = equip_sort_config::GetObj(row.EquipSortId)->Equip_Type_Id;
  goods.equipTypeName = equip_type_config::GetObj(goods.equipTypeId)->Name();
  goods.skillId = row.SkillId;
  goods.skillPic = row.SkillPic;
  goods.skillEff = row.Atk;
  // Without a skill the id is 0 or less and must not be looked up. A skill goes by the name of its
  // equipment.
  if (row.SkillId > 0) {
    goods.skillName = goods.name;
    goods.skillInfo = skill_config::GetObj(row.SkillId)->Info();
  }
  describeEquipLevels(goods, row);
}

void describeItem(Goods& goods, const item_config& row) {
  goods.name = row.ItemName();
  goods.info = row.ItemInfo();
  goods.icon = row.Icon;
  goods.rank = row.Rank;
  goods.goodsBg = concat("IconItem_", row.Rank);
  goods.way = row.Way;
  goods.sellPrice = row.SellPrice;
  // Materials fill sortId too, so a reader can treat both alike; it must agree with the field for
  // items.
  goods.sortId = goods.itemSortId = row.Item_Sort_Id;
  goods.effNum = row.Num;
  goods.minNum = row.MinNum;
  goods.maxNum = row.MaxNum;
  goods.useType = row.UseType;
}

void describeMaterial(Goods& goods, const material_config& row) {
  goods.name = row.MatName();
  goods.info = row.MatInfo();
  goods.icon = row.Icon;
  goods.rank = row.Rank;
  // Only RigPaper has backgrounds of its own; the other materials share theirs with equipment.
  goods.goodsBg = concat(row.MaterialSortId == MaterialSort::RigPaper ? "IconBlueprint_" : "IconMaterial_", row.Rank);
  goods.way = row.Way;
  goods.sellPrice = row.SellPrice;
  goods.lv = row.Lv;
  goods.sortId = goods.materialSortId = row.MaterialSortId;
  goods.miniSortId = row.MiniSortId;
  goods.effNum = row.Num;
  goods.useType = row.UseType;
  goods.effList = getAttribByFormation(row.Id);
}

void describeHero(Goods& goods, const hero_config& row) {
  goods.name = row.Name();
  goods.icon = row.Pic;
  goods.rank = row.Rank;
  goods.rigTypeName = rig_type_config::GetObj(row.RigTypeId)->Name();
}

void describeRig(Goods& goods, const rig_config& row) {
  // Goes from the ship to its sort and on to its type. Name and text come from the sort, the
  // pictures and the rank from the ship's own row.
  const auto sort = rig_sort_config::GetObj(row.RigSortId);
  const auto type = rig_type_config::GetObj(sort->RigTypeId);
  goods.name = sort->StrName();
  goods.info = sort->RigInfo();
  goods.icon = goods.smallPic = goods.rigPic = row.RigPic;
  goods.bigPic = row.BigPic;
  goods.rank = row.Rank;
  goods.goodsBg = "IconShip";
  goods.way = type->Way;
  goods.rigSortId = row.RigSortId;
  goods.rigTypeId = sort->RigTypeId;
  goods.rigTypeName = type->Name();
  goods.rigTypeIcon = type->RigTypeIcon;
}

void describeTradeGoods(Goods& goods, const goods_config& row) {
  goods.name = row.Name();
  goods.info = row.Info();
  goods.icon = row.Pic;
  goods.rank = row.Rank;
}

void describeEffect(Goods& goods, int id) {
  const auto row = eff_config::GetObj(id);
  // The offer is wanted for the number that goes into the text, not for its price, so one in any
  // currency will do.
  const auto offer = shop_config::findFirst(
      [&](const shop_config& sold) { return sold.GoodsSortId == GoodsSort::Eff && sold.GoodsId == id; });
  goods.name = row->Name();
  // Without an offer there is no number to put in, and the text stays as the table has it.
  goods.info = offer ? formatText(row->Info(), offer->TimerNum) : row->Info();
  goods.icon = row->EffPic;
  goods.rank = kEffectRank;
}

void describeResource(Goods& goods, const goods_sort_config& row) {
  goods.name = row.Name();
  goods.info = row.Info();
  goods.icon = row.Pic;
  goods.rank = row.Rank;
  goods.way = row.Way;
  // Depends on goodsSortId, which getGoodsVo sets before it calls describe.
  goods.nowNum = stockOf(goods.goodsSortId);
}

// The record's goodsSortId must be set already, and `id` must name a row in the table of that
// sort. The default case looks up the sort itself and ignores `id`.
void describe(Goods& goods, int id) {
  switch (goods.goodsSortId) {
    case GoodsSort::Equip: return describeEquip(goods, *equip_config::GetObj(id));
    case GoodsSort::Item: return describeItem(goods, *item_config::GetObj(id));
    case GoodsSort::Material: return describeMaterial(goods, *material_config::GetObj(id));
    case GoodsSort::Hero: return describeHero(goods, *hero_config::GetObj(id));
    case GoodsSort::Rig: return describeRig(goods, *rig_config::GetObj(id));
    case GoodsSort::TradeGoods: return describeTradeGoods(goods, *goods_config::GetObj(id));
    case GoodsSort::Eff: return describeEffect(goods, id);
    default: return describeResource(goods, *goods_sort_config::GetObj(goods.goodsSortId));
  }
}

}  // namespace

Ref<Goods> getGoodsVo(int goodsSortId, int goodsId) {
  const auto goods = makeRef<Goods>();
  goods->goodsSortId = goodsSortId;
  goods->goodsId = static_cast<std::int16_t>(goodsId);  // as wide as the id that requests carry
  goods->buyPrice = buyPriceOf(goodsSortId, goodsId);
  describe(*goods, goodsId);
  // Comes after describe, so that the count of a bag record replaces the one from the player's
  // stocks. Without such a record, nowNum stays as describe left it.
  if (const auto held = getBagGoodsInfo(goodsSortId, goodsId)) {
    goods->userBagId = held->user_bag_id;
    goods->nowNum = held->num;
  }
  return goods;
}

Ref<Goods> getGoodsVo(const Ref<proto_goods_info>& reference) {
  // `reference` may be the bag's own slot, which the look into the bag can free.
  const Ref<proto_goods_info> record = reference;
  const auto goods = getGoodsVo(record->goods_sort_id, record->goods_id);
  // num is the amount in this record and nowNum the amount in the bag: a record of 5 for a player
  // who holds 12 gives 5 and 12.
  goods->num = record->num;
  goods->delTime = record->del_time;
  goods->rigInfoVo = record->rig_info;
  goods->heroInfoVo = record->hero_info;
  goods->rigMakeNum = record->rig_make_num;
  return goods;
}

List<Ref<Goods>> getGoodsListByStr(std::string_view text) {
  List<Ref<Goods>> list;
  for (const std::string& entry : split(text, '|')) {
    const auto fields = split(entry, ',');
    // An entry is id, sort and amount, so the first two change places in the call: "1203,2,5"
    // means 5 of id 1203 in sort 2. Each entry must have all three fields, as they are read by
    // index.
    const auto goods = getGoodsVo(parse<std::int8_t>(fields[1]), parseInt(fields[0]));
    goods->num = parseInt(fields[2]);
    list.push_back(goods);
  }
  return list;
}

}  // namespace pelundo::IncClass
