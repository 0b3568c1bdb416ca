/*
 * Fills the rows of the promotion shop from the pay entries that PromotionWin hands over.
 * `PackRow::initData` fixes the order for the pack rows: name and price, then `prepare`, then one
 * pass over the goods, then `fill`. In that pass `showsItself` either claims a goods for the row's
 * own widgets or leaves it to become an icon, which `onIcon` receives. Limited rows also run a
 * timer that reads the countdown kept by the open PromotionWin. The gem row stands apart: it uses
 * none of these hooks and accepts an entry without a goods record.
 */
#include "shop/promotion/pack_rows.h"

#include <algorithm>

#include "app/amounts.h"
#include "app/attributes.h"
#include "app/constants/goods.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/store.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/window.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_magic_base_info.h"
#include "shop/promotion/promotion_win.h"
#include "tables/magic_config.h"
#include "tables/magic_up_config.h"
#include "tables/pay_game_config.h"
#include "tables/rig_type_config.h"
#include "texts/hud/goods.h"
#include "texts/shop/promotion.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

// The two timers need different names, because a row that shows its goods in turn runs both and
// cancels each by its name.
constexpr std::string_view kTimer = "timer";
constexpr std::string_view kShowTimer = "showTimer";
constexpr float kPictureSeconds = 2;
/// A material of this sort is the shard of a core device.
constexpr int kCoreMaterialSort = 5;
/// The captain's own goods sort that a captain pack holds beside the captain, which has no icon.
constexpr int kCaptainSoulSort = 33;
constexpr int kCoreFirstLv = 1;
constexpr int kCoreLastLv = 30;

bool isCore(const proto_goods_info& goods) {
  return goods.goods_sort_id == GoodsSort::Material && goods.sort_id == kCoreMaterialSort;
}

/// Does the "goods id,goods sort|..." list of a core level name this goods?
bool namesGoods(std::string_view extraInfo, const proto_goods_info& goods) {
  // A pair that does not split into exactly two parts is passed over. With "12,5|7,3", a goods of
  // id 7 and sort 3 fails on the first pair and matches the second; an id that matches under
  // another sort does not count.
  for (const std::string& pair : split(extraInfo, '|')) {
    const List<std::string> parts = split(pair, ',');
    if (parts.size() == 2 && parseInt(parts[0]) == goods.goods_id && parseInt(parts[1]) == goods.goods_sort_id)
      return true;
  }
  return false;
}

Ref<proto_magic_base_info> valuesOf(const magic_up_config& level) {
  return makeRef<proto_magic_base_info>(proto_magic_base_info{.lv = level.Lv,
                                                              .atk = static_cast<float>(level.Atk),
                                                              .hp = level.Hp,
                                                              .hit = level.Hit,
                                                              .dodge = level.Dodge,
                                                              .speed = level.Speed,
                                                              .range = level.Range,
                                                              .army_atk = level.Army_Atk,
                                                              .army_hp = level.Army_Hp});
}

}  // namespace

// What all pack rows share.

void PackRow::onCreate() {
  View::onCreate();
  // Bound once, at creation; the entry is read only at the tap, so the button buys whatever
  // `initData` stored last.
  onTap("buyBt", [this] { gotoBuy(); });
}

// The entry must carry `goods_info`, which is read here without a check. PromotionWin keeps to
// this by passing its pack lists through `offered`, which drops entries that lack it.
void PackRow::initData(Ref<proto_pay_info> entry) {
  dataVo = std::move(entry);
  setText("bagNameLab", pay_game_config::GetObj(dataVo->pay_game_id)->Name());
  setText("buyBt/priceLab", dataVo->isbuy ? Inter(text::PackBought) : IncClass::getPrice(dataVo->pay_game_id));
  get<Button>("buyBt")->setEnabled(!dataVo->isbuy);
  Node& goodsList = *get("goodsList");
  // The ship row keeps its children, since its "headImg" widget lives inside "goodsList" and would
  // be destroyed with them.
  if (emptiesGoods()) goodsList.destroyChildren();
  // Has to come before the loop: one row sorts the goods list here, and another hides a label that
  // `showsItself` may turn on again.
  prepare();
  for (const auto& goods : dataVo->goods_info->goods_list) {
    if (showsItself(goods)) continue;
    const auto icon = addTemplate("ItemGoods", goodsList);
    icon->attach<ItemGoods>()->initData(goods);
    onIcon(icon);
  }
  fill();
}

// `toolId` is virtual, so a limited row passes the tool of its entry and any other pack row passes
// 0.
void PackRow::gotoBuy() { IncClass::gotoPay(dataVo->pay_game_id, toolId()); }

// Gems.

void ItemPromotionWinPayMoneyList::initData(Ref<proto_pay_info> entry) {
  dataVo = std::move(entry);
  onTap("buyBt", [this] { IncClass::gotoPay(dataVo->pay_game_id, 0); });
  const auto& row = *pay_game_config::GetObj(dataVo->pay_game_id);
  setText("nameLab", row.Name());
  setActive("firstTipsLab", !dataVo->is_first);
  setText("buyBt/priceLab", IncClass::getPrice(dataVo->pay_game_id));
  setText("crystalNumLab1", IncClass::showGrouped(row.DefaultMoney));
  // The bonus is what the tier gives beyond its default amount. With GetMoney 600, ext_money 60
  // and DefaultMoney 500 it is 160, shown as "+160"; at zero or below the label is hidden.
  const int bonus = row.GetMoney + dataVo->ext_money - row.DefaultMoney;
  setText("crystalNumLab2", concat("+", IncClass::showGrouped(bonus)));
  setActive("crystalNumLab2", bonus > 0);
  // A tier may come without its goods record, as `getPayList` still offers it; the empty list then
  // hides "goodsList".
  const auto goods = dataVo->goods_info ? dataVo->goods_info->goods_list : List<Ref<proto_goods_info>>{};
  fillRows<ItemGoods>(get("goodsList"), goods);
  setActive("goodsList", !goods.empty());
}

// Captains.

void ItemPromotionWinPromotionBox2::onCreate() {
  PackRow::onCreate();
  onTap("growthNumLab/growthBt", [] { IncClass::tipWin(Inter(text::CaptainGrowthHelp)); });
}

bool ItemPromotionWinPromotionBox2::showsItself(const Ref<proto_goods_info>& goods) {
  // Returning true without drawing anything keeps a goods out of the icon list.
  if (goods->goods_sort_id == kCaptainSoulSort) return true;
  if (goods->goods_sort_id != GoodsSort::Hero) return false;
  // A captain that comes without its record is left out; the pack's captain is one that came with it.
  if (!goods->hero_info) return true;
  // The figures come from the record sent with the pack, the name from the goods lookup by id.
  // Should a pack hold two captains with records, the later one overwrites the earlier.
  const auto& captain = *goods->hero_info;
  setSprite("headImg", captain.hero_pic);
  setText("heroNameLab", IncClass::getGoodsVo(GoodsSort::Hero, goods->goods_id)->name);
  setText("captainNumLab", captain.hero_captain);
  setText("controlNumLab", captain.hero_control);
  setText("perceiveNumLab", captain.hero_perceive);
  setText("growthNumLab", captain.growing_value);
  setText("heroSkill", IncClass::getRigTypeName(captain.rig_type_id));
  setSprite("heroSkill/rigTypeIcon", rig_type_config::GetObj(captain.rig_type_id)->RigTypeIcon);
  return true;
}

// Limited offers.

int LimitedPackRow::toolId() const { return dataVo->tool_id; }

void LimitedPackRow::fill() {
  // Drops the timer of an earlier `initData`, so that a row filled again starts afresh.
  cancelTimer(kTimer);
  every(kTimer, 0, 1, [this] { timer(); });
}

void LimitedPackRow::timer() {
  const auto* shop = opened<PromotionWin>();
  // The row counts nothing down itself. It stops once the window is closed or its number falls
  // below 1.
  if (!shop || shop->refreshTimeNum < 1) return cancelTimer(kTimer);
  setText("timeLab", IncClass::secondToTime(shop->refreshTimeNum));
}

// Hidden first, so that a pack without money goods shows no number, even when the row showed one
// before.
void ItemPromotionWinPromotionBox4_6::prepare() { setActive("crystalNumLab", false); }

bool ItemPromotionWinPromotionBox4_6::showsItself(const Ref<proto_goods_info>& goods) {
  // Money goods are claimed even when their amount is 0, so they never become an icon; the label
  // just stays hidden.
  if (goods->goods_sort_id != GoodsSort::Money) return false;
  setText("crystalNumLab", goods->num);
  setActive("crystalNumLab", goods->num > 0);
  return true;
}

void ItemPromotionWinPromotionBox4_2::prepare() {
  // `initData` has just destroyed the icons these handles pointed to, so the list must start
  // empty.
  itemGoodsVos.clear();
  auto goods = dataVo->goods_info->goods_list;
  // The negated rank puts the highest first: ranks 1, 3, 2 become 3, 2, 1. The sorted list is
  // written back because the loop in `initData` walks the entry's own list, and so the icons are
  // made in this order.
  goods.sortBy([](const auto& each) { return -each->rank; });
  dataVo->goods_info->goods_list = goods;
}

void ItemPromotionWinPromotionBox4_2::onIcon(Handle<Node> icon) { itemGoodsVos.push_back(icon); }

void ItemPromotionWinPromotionBox4_2::fill() {
  LimitedPackRow::fill();
  // Cancelled before the empty check, so that a row refilled without icons leaves no timer running
  // over an empty list.
  cancelTimer(kShowTimer);
  if (itemGoodsVos.empty()) return;
  index = 0;
  setSprite("showImg", itemGoodsVos[0]->component<ItemGoods>()->goodsVo->icon);
  every(kShowTimer, 0, kPictureSeconds, [this] { showTimer(); });
}

void ItemPromotionWinPromotionBox4_2::showTimer() {
  // Wraps at the end: three icons give 0, 1, 2, 0. The list must not be empty here, which `fill`
  // ensures by starting the timer only when there is an icon.
  index = index + 1 < itemGoodsVos.size() ? index + 1 : 0;
  setSprite("showImg", itemGoodsVos[index]->component<ItemGoods>()->goodsVo->icon);
}

bool ItemPromotionWinPromotionBox4_1::showsItself(const Ref<proto_goods_info>& goods) {
  if (!isCore(*goods)) return false;
  const Ref<Goods> core = IncClass::getGoodsVo(goods);
  // This label shows how many the player owns; the one on the core's picture shows how many the
  // pack holds.
  setText("coreBox/haveNumLab", Inter(text::OwnedTotal, IncClass::showGrouped(core->nowNum)));
  setText("coreBox/coreImg/goodsNumLab", IncClass::showCount(goods->num));
  setText("coreBox/nameLab", core->name);
  showCoreLevels(goods);
  return true;
}

/// The core's picture from any level that names the shard; its values from the first and the last level.
void ItemPromotionWinPromotionBox4_1::showCoreLevels(const Ref<proto_goods_info>& core) {
  // Walks the whole table without stopping at a match, because the first and the last level are
  // separate rows. A matching level in between, such as 15, sets only the picture.
  for (const auto level : magic_up_config::GetList()) {
    if (!namesGoods(level->ExtraInfo, *core)) continue;
    setSprite("coreBox/coreImg", magic_config::GetObj(level->MagicId)->Pic);
    const List<EquipEff> values = IncClass::getCoreAttribInfo(valuesOf(*level));
    for (const EquipEff& value : values) {
      if (level->Lv == kCoreFirstLv) setText("coreBox/nowAttrLab", concat(value.eff_name, " ", value.eff_str));
      if (level->Lv == kCoreLastLv) setText("coreBox/maxAttrLab", Inter(text::CoreAtLastLevel, value.eff_str));
    }
  }
}

}  // namespace pelundo
