// The level rows of the battle pass, and their claims.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/item_goods.h"
#include "protocol/185_battle_pass.h"
#include "protocol/proto_war_order_goods_info.h"
#include "shop/battle_pass/battle_pass_win.h"
#include "ui/label.h"

namespace pelundo {

// Draws one level of the pass from its entry and sends the claims for it. initData copies the
// player's level and the pass id out of the open window, and the claim handlers later send that id
// with the entry's level. A claim is marked on the entry and in the row as soon as it is sent,
// without waiting for a reply. A tap on the paid side without the elite track claims nothing and
// asks the window for its purchase offer.
void ItemBattlePassWinRewardList::onCreate() {
  View::onCreate();
  onTap("getTipsImg1", [this] { getReward(); });
  // Until its level comes there is nothing to claim, as on the milestone while the track loads.
  for (const char* claim : {"getTipsImg2", "getTipsImg3"}) onTap(claim, [this] { getRewardHonor(); });
  for (const char* claim : {"getTipsImg1", "getTipsImg2", "getTipsImg3"}) setActive(claim, false);
}

// Without an open window or a loaded pass, nowLv and battlePassId keep their former values, which
// are 0 in a fresh row. At nowLv 12 the entry for level 12 counts as reached and the one for 13
// stays dark.
void ItemBattlePassWinRewardList::initData(Ref<proto_war_order_goods_info> entry) {
  dataVo = std::move(entry);
  const auto* window = opened<BattlePassWin>();
  const bool hasHonor = window && window->nowPassVo && window->nowPassVo->is_open_honor;
  if (window && window->nowPassVo) {
    nowLv = window->nowPassVo->lv;
    battlePassId = window->nowPassVo->war_order_id;
  }
  const auto& level = *dataVo;
  const bool isReached = nowLv >= level.need_lv;
  setActive("blackImg1", !isReached);
  setActive("blackImg2", !isReached || !hasHonor);
  setText("lvLab", IncClass::showLevel(level.need_lv));
  get<Label>("lvLab")->setColor(isReached ? ColorType::NoColor : ColorType::BigWhiteGrayColor);

  // With several free goods the last one stays.
  setActive("itemGoods1", !level.goods_list.empty());
  for (const auto& goods : level.goods_list) get("itemGoods1")->ensure<ItemGoods>()->initData(goods);
  setActive("itemGoods1/getImg", level.is_receive);
  setActive("getTipsImg1", isReached && !level.is_receive && !level.goods_list.empty());

  const char* paid[] = {"itemGoods2", "itemGoods3"};
  for (int slot = 0; slot < 2; ++slot) {
    const bool has = slot < level.honor_goods_list.size();
    setActive(paid[slot], has);
    if (has) get(paid[slot])->ensure<ItemGoods>()->initData(level.honor_goods_list[slot]);
    setActive(concat(paid[slot], "/getImg"), level.is_receive_honor);
  }
  const bool paidLeft = isReached && !level.is_receive_honor;
  // Whether the elite track is owned plays no part here: the button shows on a reached level
  // either way, and getRewardHonor decides between claim and offer.
  setActive("getTipsImg2", paidLeft && !level.honor_goods_list.empty());
  setActive("getTipsImg3", paidLeft && level.honor_goods_list.size() > 1);
}

void ItemBattlePassWinRewardList::getReward() {
  Net::send(send_receive_war_order_goods{.war_order_id = static_cast<std::int8_t>(battlePassId),
                                         .goods_lv = static_cast<std::int8_t>(dataVo->need_lv)});
  // Set on the entry as well as in the views, so that drawing the same entry again keeps it
  // claimed.
  dataVo->is_receive = true;
  setActive("itemGoods1/getImg", true);
  setActive("getTipsImg1", false);
}

/// Without the elite track its rewards are offered instead.
void ItemBattlePassWinRewardList::getRewardHonor() {
  auto* window = opened<BattlePassWin>();
  if (!window || !window->nowPassVo) return;
  if (!window->nowPassVo->is_open_honor) return window->showbuyPassBox();
  Net::send(send_receive_war_order_goods{.war_order_id = static_cast<std::int8_t>(battlePassId),
                                         .goods_lv = static_cast<std::int8_t>(dataVo->need_lv),
                                         .is_honor = true});
  // A single flag covers both paid rewards, so one claim removes both buttons.
  dataVo->is_receive_honor = true;
  setActive("getTipsImg2", false);
  setActive("getTipsImg3", false);
  setActive("itemGoods2/getImg", true);
  setActive("itemGoods3/getImg", true);
}

}  // namespace pelundo
