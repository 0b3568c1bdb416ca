#include "shop/activity/month_box.h"

#include "app/contracts/fleet.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/store.h"
#include "app/window.h"
#include "config/texts.h"
#include "protocol/144_activities.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_rig_make_sort_pay_game_info.h"
#include "support/strings.h"
#include "tables/pay_game_config.h"
#include "texts/shop/activity_win.h"
#include "texts/social/mailbox.h"
#include "ui/button.h"
#include "ui/grid.h"

namespace pelundo {
namespace {

constexpr std::string_view kInfo = "infoBox";
/// A card runs at most this many days ahead; one with more left cannot be extended.
constexpr int kMostDaysLeft = 150;

std::string button(int index) { return concat("typeBtList/typeBt", index + 1); }

}  // namespace

void MonthBox::prepare() {
  for (int i = 0; i < kButtons; ++i) onTap(button(i), [this, i] { clickMonthButton(i); });
  onTap(concat(kInfo, "/buyMedalBt"), [this] {
    if (dataVo) IncClass::gotoPay(dataVo->pay_game_id, 0);
  });
  onTap(concat(kInfo, "/pickBt"), [this] {
    if (!dataVo) return;
    picking.push_back(dataVo);
    Net::send(send_receive_month_goods{.shop_id = dataVo->pay_game_id});
  });
}

void MonthBox::draw(const recv_get_month_list& reply) {
  ISpecialMakeWin* const maker = opened<ISpecialMakeWin>();
  const int pending = maker && maker->protoPayGame ? maker->protoPayGame->pay_game_id : 0;
  int chosen = 0;
  bool isPendingTaken = false;
  // Cards that the list holds absent are left out; the others take the buttons from the first.
  const auto cards = present(reply.pay_list);
  for (int i = 0; i < kButtons; ++i) {
    payInfos[i] = i < cards.size() ? cards[i] : nullptr;
    // A button without a card does not show.
    setActive(button(i), static_cast<bool>(payInfos[i]));
    if (!payInfos[i]) continue;
    setText(concat(button(i), "/nameLab"), pay_game_config::GetObj(payInfos[i]->pay_game_id)->Name());
    const int id = payInfos[i]->pay_game_id;
    // Without a pack waiting in special production no card is the one it waits for, whatever its id.
    const bool isPending = pending != 0 && id == pending;
    if ((dataVo && dataVo->pay_game_id == id) || isPending) {
      chosen = i;
      isPendingTaken = isPendingTaken || isPending;
    }
  }
  if (isPendingTaken) maker->protoPayGame = nullptr;
  clickMonthButton(chosen);
  if (maker) maker->refRigMakeSpecialInfo();
}

void MonthBox::clickMonthButton(int index) {
  if (!payInfos[index]) return;
  for (int i = 0; i < kButtons; ++i) setOn(button(i), i == index);
  initData(payInfos[index]);
}

void MonthBox::picked(const recv_receive_month_goods& reply) {
  // The reply does not name its card: it is the first picked of those still unanswered, though the player may have
  // chosen another since.
  Ref<proto_pay_info> card;
  if (!picking.empty()) {
    card = picking.front();
    picking.pop_front();
  }
  if (!IncClass::getBackResult(reply.result) || !card) return;
  card->is_receive = true;
  if (card == dataVo) initData(dataVo);
}

void MonthBox::initData(const Ref<proto_pay_info>& card) {
  dataVo = card;
  const auto config = pay_game_config::GetObj(card->pay_game_id);
  setSprite(concat(kInfo, "/monthImg"), config->Pic);
  setText(concat(kInfo, "/nameLab"), config->Name());
  // A card that comes without its goods shows none.
  const auto& goods = card->goods_info;
  const auto daily = goods ? present(goods->goods_list) : List<Ref<proto_goods_info>>{};
  Grid& dailyGrid = *get<Grid>(concat(kInfo, "/goodsList"));
  fillRows<ItemGoods>(dailyGrid, daily.empty() && goods ? List<Ref<proto_goods_info>>{goods} : daily);
  dailyGrid.reposition();
  Grid& atOnce = *get<Grid>(concat(kInfo, "/goodsNowList"));
  fillRows<ItemGoods>(atOnce, goods ? present(goods->right_off_goods_list) : List<Ref<proto_goods_info>>{});
  atOnce.reposition();

  const bool isRunning = card->loss_day_num >= 1;
  setText(concat(kInfo, "/buyMedalBt/price"),
          isRunning ? Inter(text::ExtendCard) : IncClass::getPrice(card->pay_game_id));
  setActive(concat(kInfo, "/dayNumLab"), isRunning);
  setText(concat(kInfo, "/dayNumLab"), Inter(text::CardDaysLeft, card->loss_day_num));
  setText(concat(kInfo, "/activationLab"), isRunning ? concat("[46C714]", Inter(text::CardActive), "[-]")
                                                     : concat("[AEAEAE]", Inter(text::CardNotActive), "[-]"));
  get<Button>(concat(kInfo, "/buyMedalBt"))->setEnabled(card->loss_day_num <= kMostDaysLeft);
  get<Button>(concat(kInfo, "/pickBt"))->setEnabled(!card->is_receive && isRunning);
  setText(concat(kInfo, "/pickBt/btLab"), card->is_receive ? concat("[999999]", Inter(text::MailGoodsTaken), "[-]")
                                                           : concat("[E2D195]", Inter(text::MailTakeGoods), "[-]"));
  setText(concat(kInfo, "/giftLab"), config->Rig_Make_Info());
}

}  // namespace pelundo
