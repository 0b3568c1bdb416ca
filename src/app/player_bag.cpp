/*
 * Keeps the player's bag in step with the server and decides which gains are announced. A full
 * list replaces the bag silently; a refresh is merged record by record, and each rise in a count
 * may lead to a tip, a queued notice, both or neither. Queued goods wait in the main object's
 * getGoodsMovieList, from which the task goodsMovie takes them as the notices have room. Records
 * carry new totals, not differences, so a gain has to be worked out against the held entry before
 * that is overwritten.
 */
#include "app/player_bag.h"

#include <array>

#include "app/constants/goods.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/shop.h"
#include "app/contracts/social.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/main.h"
#include "app/names/base.h"
#include "app/names/dispatch.h"
#include "app/names/fleet.h"
#include "app/names/guild.h"
#include "app/names/hud.h"
#include "app/names/shop.h"
#include "app/state/data.h"
#include "app/tips.h"
#include "app/windows.h"
#include "protocol/200_main.h"
#include "protocol/present.h"
#include "tables/log_type_config.h"
#include "texts/app/notices.h"

namespace pelundo {
namespace {

namespace Why = log_type_config_lib;

/// These gains come with an animation of their own.
const List<int> kQuietReasons = {Why::Battle,         Why::Prize_10,        Why::Decompose,
                                 Why::UpdateHeroRoot, Why::Prize_GameMoney, Why::rig_recasting};
const List<int> kGiftSorts = {ItemSort::Gift, ItemSort::GiftLimit, ItemSort::GiftRandom, ItemSort::ChooseGift};

/// A window that shows some goods itself, so that their gain needs no notice while it is open.
struct OwnDisplay {
  std::string_view window;
  int goodsSortId;
  List<int> subSorts;
  List<int> goodsIds = {};
};

// A goods matches a row by its sort or by its id, so a row with an empty sort list, as for BoxWin,
// matches by id alone. LeagueWin's row takes both a whole sort and one single id.
const std::vector<OwnDisplay> kOwnDisplays = {
    {WinName::GeneralWin, GoodsSort::Item, {ItemSort::HeroGift}},
    {WinName::BuildingSpeedUpWin, GoodsSort::Item, {ItemSort::AddBuildSpeed}},
    {WinName::RepairSpeedUpWin, GoodsSort::Item, {ItemSort::AddBuildSpeed}},
    {WinName::BattleListWin, GoodsSort::Item, {ItemSort::CallBackQuick}},
    {WinName::BoxWin, GoodsSort::Item, {}, {GoodsIdEum::Card}},
    {WinName::ChangeUserNameWin, GoodsSort::Item, {}, {GoodsIdEum::ChangeUserName}},
    {WinName::CivilizationMapWin, GoodsSort::Item, {ItemSort::FlyCity}},
    {WinName::HeroWin, GoodsSort::Item, {ItemSort::ExpBook, ItemSort::HeroWash}},
    {WinName::UserInfoWin, GoodsSort::Item, {ItemSort::Detect}},
    {WinName::LeagueWin, GoodsSort::Item, {ItemSort::LeagueTogether}, {GoodsIdEum::ChangeLeagueName}},
    {WinName::FormationWin, GoodsSort::Material, {MaterialSort::Formation}},
    {WinName::ScienceCivilizedWin, GoodsSort::Material, {MaterialSort::Science}},
    {WinName::CoreDeviceWin, GoodsSort::Material, {MaterialSort::Core}, {GoodsIdEum::WashCore}},
};

// The goods sort is compared first, because sort_id is read as an ItemSort for items but as a
// MaterialSort for materials.
bool isShownBy(const OwnDisplay& display, const proto_goods_info& goods) {
  return goods.goods_sort_id == display.goodsSortId &&
         (display.subSorts.contains(goods.sort_id) || display.goodsIds.contains(goods.goods_id)) &&
         Windows::isOpen(display.window);
}

/// The ether window shows its boxes, the materials in them, and the keys except the free one.
bool isShownByEtherGiftWin(const proto_goods_info& goods) {
  if (!Windows::isOpen(WinName::EtherGiftWin)) return false;
  // While this window is open, every material counts as shown, whatever its sort; goods that are
  // neither item nor material don't.
  if (goods.goods_sort_id != GoodsSort::Item) return goods.goods_sort_id == GoodsSort::Material;
  return goods.sort_id == ItemSort::EtherGift ||
         (goods.sort_id == ItemSort::EtherGiftKey && goods.log_type != Why::receive_pond_goods);
}

bool needsNotice(const proto_goods_info& goods) {
  if (kQuietReasons.contains(goods.log_type) || goods.sort_id == ItemSort::LeagueGift) return false;
  return !isShownByEtherGiftWin(goods) &&
         std::ranges::none_of(kOwnDisplays, [&](const OwnDisplay& display) { return isShownBy(display, goods); });
}

void tellOfGain(const Ref<proto_goods_info>& record, int gain) {
  const bool isGift = record->goods_sort_id == GoodsSort::Item && kGiftSorts.contains(record->sort_id);
  // Comes before the check for a notice, so a gift gained for a quiet reason still gives this tip
  // though no notice follows.
  if (isGift && !Windows::isOpen(WinName::EtherGiftWin)) IncClass::tipTextWin(text::GiftInBag);
  if (!needsNotice(*record)) return;
  const auto goods = IncClass::getGoodsVo(record);
  // The notice tells the rise, not the total: with 5 held and a record of 8, it says 3.
  goods->num = gain;
  Main::Instance->getGoodsMovieList.push_back(goods);
}

void merge(const Ref<proto_goods_info>& record) {
  auto& bag = Data::userBagGoodsVos;
  const auto held = IncClass::getBagGoodsInfo(record->goods_sort_id, record->goods_id);
  // Taken before held->num changes below, and in 64 bits so that the subtraction can't overflow.
  // With nothing held, the whole count is the gain.
  const std::int64_t gain = std::int64_t{record->num} - (held ? held->num : 0);
  if (record->num == 0) {
    // Removal goes by the entry's user_bag_id, whereas the lookup above goes by goods sort and id.
    // A count of 0 ends here, without a notice.
    bag.remove(bag.find([&](const auto& entry) { return entry->user_bag_id == record->user_bag_id; }));
    return;
  }
  if (held) {
    // The held entry is changed in place, so it keeps its position in the bag and its other
    // fields.
    held->num = record->num;
  } else if (record->num > 0) {
    bag.push_back(record);
  }
  // A count that fell or stayed the same, as after goods are spent, passes silently.
  if (gain > 0) tellOfGain(record, clampToInt(gain));
}

}  // namespace

// Every window reads the bag: the entries that its pushes hold absent are left out.
void getUserBagList(const recv_get_bag_list& push) { Data::userBagGoodsVos = present(push.goods_list); }

// The windows are refreshed once, after the last record, so they never draw a bag that is only
// partly merged.
void refreshUserBagInfo(const recv_ref_user_bag& push) {
  for (const auto& record : present(push.goods_list)) merge(record);
  IncClass::refreshWinItem();
}

}  // namespace pelundo
