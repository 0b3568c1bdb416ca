// The details of the chosen goods, and what using it does.

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/contracts/fleet.h"
#include "app/contracts/galaxy.h"
#include "app/names/dispatch.h"
#include "app/names/fleet.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/names/hud.h"
#include "app/names/shop.h"
#include "app/openers.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "hud/bag/bag_win.h"
#include "hud/bag/choice_box.h"
#include "hud/goods/expiry.h"
#include "protocol/127_bag.h"
#include "protocol/proto_user_info.h"
#include "texts/hud/goods.h"
#include "texts/hud/hud.h"
#include "ui/button.h"
#include "ui/input.h"

namespace pelundo {
namespace {

namespace UseType {
constexpr int None = 0;
constexpr int Single = 1;
// Offers a quantity when more than one is held; the last one is used like Single.
constexpr int ByAmount = 2;
}  // namespace UseType

constexpr int kSupplyBoxTab = 3;
constexpr int kTreasureTab = 1;

/// Goods that are spent in another window.
struct PlaceOfUse {
  List<int> sorts;
  std::string_view window;
  // 0 means that no unlock has to be checked.
  int funId = 0;
  // Sets shared state for the window, so it has to run before that opens.
  void (*prepare)() = nullptr;
};

const List<PlaceOfUse> kItemPlaces = {
    {{ItemSort::Card}, WinName::ActivityWin, 0, [] { Common::autoOpenActivityType = kSupplyBoxTab; }},
    {{ItemSort::ExpBook, ItemSort::HeroWash}, WinName::HeroWin},
    {{ItemSort::FlyCity}, WinName::CivilizationMapWin, FunId::isOpenWorldMap},
    {{ItemSort::AddRepair}, WinName::RepairWin, 0, [] { Common::isUseAddRepair = true; }},
    {{ItemSort::ChangeName}, WinName::ChangeUserNameWin},
    {{ItemSort::LeagueTogether}, WinName::LeagueWin},
    {{ItemSort::TreasureFragment, ItemSort::Treasure},
     WinName::StarExplorationWin,
     FunId::isOpenStarExplore,
     [] { Common::autoOpenExplorationType = kTreasureTab; }},
    {{ItemSort::EtherGift, ItemSort::EtherGiftKey}, WinName::EtherGiftWin},
};

const List<PlaceOfUse> kMaterialPlaces = {
    {{MaterialSort::RigStrengthen, MaterialSort::RigSkill, MaterialSort::RigRank}, WinName::StrengthenWin},
    {{MaterialSort::RigPaper}, WinName::RigFactoryWin},
    {{MaterialSort::Core, MaterialSort::CoreUp}, WinName::CoreDeviceWin},
    {{MaterialSort::Formation}, WinName::FormationWin, FunId::isOpenFormation},
};

/// One without a window when the goods has no such place.
PlaceOfUse placeOfUse(const Goods& goods) {
  // goodsSortId picks the table first, since the two tables list different kinds of sort for the
  // same sortId field.
  const auto& places = goods.goodsSortId == GoodsSort::Item ? kItemPlaces : kMaterialPlaces;
  return places.find([&](const PlaceOfUse& place) { return place.sorts.contains(goods.sortId); });
}

// The unlock check comes first, so a locked function leaves the bag open and no shared state set.
// For goods without a place of use the other fields are at their defaults, and the bag is merely
// closed.
void leaveFor(const PlaceOfUse& place, BagWin& bag) {
  if (place.funId > 0 && !IncClass::tipUnlockFun(place.funId)) return;
  if (place.prepare) place.prepare();
  if (!place.window.empty()) openWindow(place.window);
  bag.closeWin();
}

}  // namespace

void BagWin::bindDetails() {
  goodsInfoBox = get("goodsInfoBox")->attach<View>();
  const auto actions = goodsInfoBox->get("AnchorBottomRight");
  inputNum = actions->get<Input>("moreUseBox/inputNum");
  useBt = actions->get<Button>("moreUseBox/useBt");

  inputNum->onChange = {this, [this] { onInputChange(); }};
  onTap(*actions->get("moreUseBox/addBt"), [this] { setUseNum(nowUseNum + 1); });
  onTap(*actions->get("moreUseBox/reduceBt"), [this] { setUseNum(nowUseNum - 1); });
  // This sends the chosen amount straight away, while onceUseBt goes through useItem and its
  // special cases.
  onTap(useBt->node(), [this] { sendUseItem(nowUseNum); });
  onTap(*actions->get("onceUseBt"), [this] { useItem(); });
  onTap(*actions->get("lookBt"), [this] { IncClass::showItemInfo(nowItem->itemGoods(), true); });
}

void BagWin::showItemInfo() {
  const Ref<Goods> goods = nowItem->goodsVo;
  View& box = *goodsInfoBox;
  box.get("AnchorTopRight/itemGoods")->ensure<ItemGoods>()->initData(goods);
  box.setText("AnchorTopRight/itemGoods/goodsNum", Inter(text::OwnedCount, IncClass::showGrouped(goods->nowNum)));
  box.setText("AnchorTopRight/nameLab", goods->name);
  box.setText("infoListBox/infoGridBox/goodsInfo", goods->info);
  showExpiry(box, "timeLab", *goods);

  // At most one of onceUseBt and moreUseBox shows. ByAmount with 5 held shows moreUseBox, ByAmount
  // with 1 held shows onceUseBt, and None shows neither.
  const bool isUsable = goods->useType == UseType::Single || goods->useType == UseType::ByAmount;
  const bool takesAmount = goods->useType == UseType::ByAmount && goods->nowNum > 1;
  const bool offersWays = goods->useType == UseType::None && !goods->way.empty();
  box.setActive("AnchorBottomRight/onceUseBt", isUsable && !takesAmount);
  box.setActive("AnchorBottomRight/moreUseBox", takesAmount);
  box.setActive("AnchorBottomRight/lookBt", offersWays || goods->materialSortId == MaterialSort::ActiveGift);
  // A new choice or a refresh starts again from 1, which also updates the limit shown beside the
  // field.
  setUseNum(1);
}

void BagWin::setUseNum(int amount) {
  const int held = nowItem->goodsVo->nowNum;
  // The upper limit is applied before the lower one, so the result is at least 1: with 5 held, 9
  // becomes 5 and 0 becomes 1.
  nowUseNum = std::max(1, std::min(amount, held));
  inputNum->setText(toText(nowUseNum));
  inputNum->get<Label>("maxLab")->setText(concat("/", held));
}

void BagWin::onInputChange() {
  // An emptied field stays empty for the next digit, and counts as 1.
  nowUseNum = 1;
  // A number goes through setUseNum, so the field shows the limited value: 12 typed with 5 held
  // turns into 5. The nowItem check is needed because setUseNum reads its goods.
  if (const auto typed = tryParse<int>(inputNum->text()); typed && nowItem) setUseNum(*typed);
}

// Tries the special cases in turn: a choice gift opens its own box, LeagueTogether without a guild
// gets a tip, and goods spent elsewhere lead to their window. What is left is an item, and one of
// it is sent to the server for use.
void BagWin::useItem() {
  const Ref<Goods> goods = nowItem->goodsVo;
  if (goods->itemSortId == ItemSort::ChooseGift) {
    return get<ChoiceBox>("useChooseBox")->showUseChooseItem(*nowItem);
  }
  if (goods->itemSortId == ItemSort::LeagueTogether && Common::userVo->short_guild_info->guild_id == 0) {
    return IncClass::tipTextWin(text::NeedsGuild);
  }
  const PlaceOfUse place = placeOfUse(*goods);
  // Materials leave here even without a listed window, so this method sends nothing but items to
  // the server.
  if (goods->goodsSortId != GoodsSort::Item || !place.window.empty()) return leaveFor(place, *this);

  // This button shows only while there is no amount to choose.
  useBt->setEnabled(false);
  sendUseItem(1);
}

void BagWin::sendUseItem(int amount) {
  // Nothing is subtracted here: the held count changes when a later refresh refills the row.
  const Goods& goods = *nowItem->goodsVo;
  Net::send(send_use_goods{.goods_id = goods.goodsId, .goods_sort_id = goods.goodsSortId, .num = amount});
}

}  // namespace pelundo
