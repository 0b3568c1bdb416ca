#include "shop/promotion/promotion_win.h"

#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "protocol/119_promotion.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_user_info.h"
#include "shop/promotion/pack_rows.h"
#include "tables/rig_sort_config.h"
#include "ui/button.h"
#include "ui/clip_player.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr std::string_view kShipTab = "AnchorTopLeft/typeList/shipTypeBt";
constexpr std::string_view kHeroTab = "AnchorTopLeft/typeList/heroTypeBt";
constexpr std::string_view kPackTab = "AnchorTopLeft/typeList/packTypeBt";
constexpr std::string_view kCrystalTab = "AnchorTopLeft/typeList/crystalTypeBt";
constexpr std::string_view kShopTabs[] = {kShipTab, kHeroTab, kPackTab, kCrystalTab};
constexpr std::string_view kGiftListBox = "AnchorTop/giftListBox";
constexpr std::string_view kPayMoneyBox = "AnchorCenter/payMoneyBox";
constexpr std::string_view kVideoBox = "AnchorCenter/videoBox";
constexpr std::string_view kFreeBt = "AnchorTopRight/freeBt/redPoint";
constexpr std::string_view kRowTask = "loadRows";
constexpr std::string_view kLimitedTimer = "refreshTime";

/// The tabs that `Common::shopType` opens on.
constexpr int kOpenOnTopUp = 1;
constexpr int kOpenOnLimited = 2;

/// One pack a page: the distance from one row to the next, a page and the space between two.
constexpr float kRowPitch = 750;

/// Kinds of entry of the pack lists.
constexpr int kPackState = 3;
constexpr int kLimitedState = 4;
constexpr int kTopUpState = 1;

/// The offers of a list that are there with their goods record, each rid of the goods that it holds absent.
List<Ref<proto_pay_info>> offered(const List<Ref<proto_pay_info>>& entries) {
  auto offers = present(entries).filter([](const auto& entry) { return static_cast<bool>(entry->goods_info); });
  for (const auto& entry : offers) entry->goods_info->goods_list = present(entry->goods_info->goods_list);
  return offers;
}

bool holds(const proto_pay_info& entry, int goodsSort) {
  return entry.goods_info->goods_list.any([&](const auto& goods) { return goods->goods_sort_id == goodsSort; });
}
bool isShipPack(const proto_pay_info& entry) { return holds(entry, GoodsSort::Rig); }
/// A pack of no ship whose captain comes with the captain's record.
bool isHeroPack(const proto_pay_info& entry) {
  return !isShipPack(entry) && entry.goods_info->goods_list.any([](const auto& goods) {
    return goods->goods_sort_id == GoodsSort::Hero && static_cast<bool>(goods->hero_info);
  });
}

/// The row of a limited offer, by the kind of its gift; null for a kind without one.
Handle<PackRow> addLimitedRow(Node& list, int giftType) {
  switch (giftType) {
    case 1: return addRow<ItemPromotionWinPromotionBox4_5>(list);
    case 2: return addRow<ItemPromotionWinPromotionBox4_1>(list);
    case 3: return addRow<ItemPromotionWinPromotionBox4_4>(list);
    case 4: return addRow<ItemPromotionWinPromotionBox4_3>(list);
    case 5: return addRow<ItemPromotionWinPromotionBox4_2>(list);
    case 6: return addRow<ItemPromotionWinPromotionBox4_6>(list);
    default: return nullptr;
  }
}

}  // namespace

void PromotionWin::created() {
  giftList = get<Grid>(concat(kGiftListBox, "/giftGridBox/giftList"));
  giftGridBox = get<ScrollView>(concat(kGiftListBox, "/giftGridBox"));
  payList = get<Grid>(concat(kPayMoneyBox, "/payListBox/payGridBox/payList"));
  setActive(kGiftListBox, false);
  for (const std::string_view tab : kShopTabs) {
    onTap(tab, [this, tab] {
      clickChooseType(tab);
      moveY = 0;
      giftGridBox->scrollToStart();
    });
  }
  onTap(kFreeBt, [this] { getReward(); });
  for (const char* control : {"/clickBox", "/closeBt"}) {
    onTap(concat(kVideoBox, control), [this] { setActive(kVideoBox, false); });
  }
}

void PromotionWin::started() {
  setActive(kPayMoneyBox, false);
  std::string_view first = kShipTab;
  if (Common::shopType == kOpenOnTopUp) first = kCrystalTab;
  if (Common::shopType == kOpenOnLimited) first = kPackTab;
  if (first != kShipTab) Common::shopType = 0;
  clickChooseType(first);
  refreshData();
}

void PromotionWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_pay_list& reply) { getPayList(reply); },
      [this](const recv_get_gift_list& reply) { getGiftList(reply); },
      [this](const recv_get_frist_pay_goods_list& reply) { getFirstPay(reply); },
      [this](const recv_get_pay_game_gift_list& reply) { getLimitedList(reply); });
}

void PromotionWin::refreshData() {
  BaseUI::refreshData();
  if (Common::userVo->is_frist_pay && firstPayItem) {
    firstPayItem->node().destroy();
    firstPayItem = nullptr;
  }
}

void PromotionWin::recordMoveY() { moveY = giftGridBox->position().y; }

void PromotionWin::clickChooseType(std::string_view tab) {
  chosenTab = tab;
  for (const std::string_view each : kShopTabs) {
    setOn(each, each == tab);
    get<Label>(concat(each, "/typeLab"))->setColor(each == tab ? ColorType::NoColor : ColorType::BigWhiteGrayColor);
  }
  setActive(kPayMoneyBox, tab == kCrystalTab);
  setActive(kGiftListBox, tab != kCrystalTab);
  stopTask(kRowTask);
  setTabsEnabled(true);
  giftList->clear();
  payList->clear();
  firstPayItem = nullptr;
  cancelTimer(kLimitedTimer);
  if (tab == kShipTab) {
    rigHeroType = ShipPacks;
    if (!Common::userVo->is_frist_pay) Net::send(send_get_frist_pay_goods_list{});
    Net::send(send_get_gift_list{});
  } else if (tab == kHeroTab) {
    rigHeroType = HeroPacks;
    Net::send(send_get_gift_list{});
  } else if (tab == kPackTab) {
    rigHeroType = AllPacks;
    Net::send(send_get_pay_game_gift_list{});
  } else {
    rigHeroType = AllPacks;
    Net::send(send_get_pay_list{});
  }
}

/// A list that a purchase pushes may come after the player has gone to another tab: each list is for its own tabs.
void PromotionWin::getPayList(const recv_get_pay_list& reply) {
  if (chosenTab != kCrystalTab) return;
  setActive(kGiftListBox, false);
  setActive(kPayMoneyBox, true);
  payList->clear();
  // A tier of premium money is bought by its id and shows its amounts from its row: one that comes without its goods
  // record is still offered, with no goods beside it.
  for (const auto& entry : present(reply.pay_list)) {
    if (entry->state != kTopUpState) continue;
    if (entry->goods_info) entry->goods_info->goods_list = present(entry->goods_info->goods_list);
    addRow<ItemPromotionWinPayMoneyList>(payList, entry);
  }
}

void PromotionWin::showPackArea() {
  setActive(kGiftListBox, true);
  setActive(kPayMoneyBox, false);
}

void PromotionWin::getGiftList(const recv_get_gift_list& reply) {
  if (chosenTab != kShipTab && chosenTab != kHeroTab) return;
  showPackArea();
  const auto packs = offered(reply.pay_list);
  const bool hasShips = packs.any([](const auto& entry) { return isShipPack(*entry); });
  const bool hasHeroes = packs.any([](const auto& entry) { return isHeroPack(*entry); });
  setActive(kShipTab, hasShips);
  setActive(kHeroTab, hasHeroes);
  if (!hasShips && !hasHeroes) return clickChooseType(kPackTab);
  if (rigHeroType == ShipPacks && !hasShips) rigHeroType = HeroPacks;
  if (rigHeroType == HeroPacks && !hasHeroes) rigHeroType = ShipPacks;
  buildRows(packs);
}

void PromotionWin::getFirstPay(const recv_get_frist_pay_goods_list& reply) {
  const auto first = offered({reply.pay_info});
  if (chosenTab != kShipTab || first.empty()) return;
  if (firstPayItem) firstPayItem->node().destroy();
  firstPayItem = addRow<ItemPromotionWinPromotionBox1_0>(giftList, first.front());
  firstPayItem->node().setSiblingIndex(0);
}

/// A refresh may come while another tab shows: it is for the limited tab alone.
void PromotionWin::getLimitedList(const recv_get_pay_game_gift_list& reply) {
  if (chosenTab != kPackTab) return;
  showPackArea();
  auto entries = offered(reply.pay_list);
  entries.sortBy([](const auto& entry) { return entry->isbuy; });
  buildRows(entries);
  refreshTimeNum = reply.last_time;
  cancelTimer(kLimitedTimer);
  // A list without time left would be asked for again at once, and again, without end.
  if (refreshTimeNum < 1) return;
  every(kLimitedTimer, 0, 1, [this] {
    if (refreshTimeNum >= 1) {
      --refreshTimeNum;
      return;
    }
    cancelTimer(kLimitedTimer);
    if (chosenTab == kPackTab) Net::send(send_get_pay_game_gift_list{});
  });
}

/// A list replaces the rows of the one before, also while those are still being made.
void PromotionWin::buildRows(List<Ref<proto_pay_info>> entries) {
  stopTask(kRowTask);
  for (const Handle<Node>& row : giftList->node().children()) {
    if (!firstPayItem || row.get() != &firstPayItem->node()) row->destroy();
  }
  launch(kRowTask, loadRows(std::move(entries)));
}

Task PromotionWin::loadRows(List<Ref<proto_pay_info>> entries) {
  setTabsEnabled(false);
  for (const Ref<proto_pay_info>& entry : entries) {
    Handle<PackRow> row;
    if (entry->state == kLimitedState) {
      row = addLimitedRow(giftList->node(), entry->gift_type);
    } else if (entry->state == kPackState && isShipPack(*entry)) {
      if (rigHeroType == HeroPacks) continue;
      row = addRow<ItemPromotionWinPromotionBox1>(giftList);
    } else if (entry->state == kPackState && isHeroPack(*entry)) {
      if (rigHeroType == ShipPacks) continue;
      row = addRow<ItemPromotionWinPromotionBox2>(giftList);
    }
    if (row) row->initData(entry);
    co_await nextFrame();
  }
  setTabsEnabled(true);
  if (moveY > 0) {
    const float back = rigHeroType == ShipPacks || rigHeroType == HeroPacks ? kRowPitch : 0;
    giftGridBox->setPosition({giftGridBox->position().x, moveY - back});
  }
}

void PromotionWin::setTabsEnabled(bool isEnabled) {
  for (const std::string_view tab : kShopTabs) get<Button>(tab)->setEnabled(isEnabled);
}

void PromotionWin::showVideoBox(int rigSortId) {
  playButtonSound();
  setActive(kVideoBox, true);
  playClip(*get(concat(kVideoBox, "/videoPlayer")), rig_sort_config::GetObj(rigSortId)->VideoName);
}

void PromotionWin::getReward() {
  setActive(kFreeBt, false);
  Net::send(send_receive_gift_goods{});
}

void PromotionWin::onUpdate() {
  const int rows = giftList->node().children().size();
  const bool isMore = rows >= 2 && giftGridBox->position().y < static_cast<float>(rows) * kRowPitch - 2 * kRowPitch;
  setActive("AnchorBottomRight/tipsBox/arrowImg", isMore);
}

}  // namespace pelundo
