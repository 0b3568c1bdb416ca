/*
 * Shows a chain of towns that open one after another, and leads from a tapped town to its fight,
 * its reward and the chain's big reward. The window asks for the state when it starts; the reply
 * is copied into the town slots, each slot draws itself, and the lines and the big reward are then
 * worked out from the slots. That order matters, because the later steps read what the earlier
 * ones stored. A battle id above zero means that a fight is running, and a tap on a town then
 * offers to return to it. Choices for the next window or scene travel through the shared fields of
 * Common.
 */
#include "modes/expedition/march_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/contracts/battle.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/names/dispatch.h"
#include "app/names/war.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "platform/preferences.h"
#include "protocol/135_expedition.h"
#include "protocol/present.h"
#include "protocol/proto_expedition_info.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_user_info.h"
#include "texts/battle/scene.h"
#include "texts/modes/expedition.h"
#include "texts/quests/story_win.h"
#include "texts/shop/special_shop.h"
#include "texts/social/mailbox.h"
#include "ui/button.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

// The lowest VIP level at which the auto battle choice counts, both when it is shown and when it
// is changed.
constexpr int kAutoBattleVip = 4;
constexpr char kPanel[] = "AnchorCenter/cutBox/townPanel";
constexpr char kEnemyBox[] = "AnchorCenter/enemyBox";
constexpr float kLineSeconds = 0.5F;

std::string linePath(int line) { return concat(kPanel, "/lineBox/line", line); }

std::string autoBattleKey() { return PrefsName::ofPlayer(PrefsName::MarchAutoBattle); }

}  // namespace

// Has to run before the first tap, as the town button reaches the enemy box through this pointer.
// The slot does not own the window.
void ItemMarchList::bind(MarchWin& owner) {
  window = &owner;
  onClick("townBt", [this] { window->showEnemyBox(*this); });
  onTap("boxBt", [this] { rewardGift(); });
}

// Everything is switched off first and then only what the state calls for is switched on, so the
// slot can be drawn again at any time. An unbeaten town gets the first arrow and its button, a
// beaten one with its reward waiting gets the second arrow and the box button, and a claimed one
// gets only the completed mark.
void ItemMarchList::initData() {
  for (const char* mark : {"completedImg", "lockImg", "townBt/battleImg", "arrow1", "arrow2"}) setActive(mark, false);
  setSprite("townBt/heroImg", pic);
  setText("townBt/userLv", IncClass::showLevel(lv));
  get<Button>("townBt")->setEnabled(false);
  get<Button>("boxBt")->setEnabled(false);
  setActive("townBt/heroImg", hasTown);
  setActive("townBt/userLv", hasTown);
  if (hasTown && !isPass) {
    setActive("arrow1", true);
    get<Button>("townBt")->setEnabled(true);
  } else if (hasTown && isReceive) {
    setActive("completedImg", true);
  } else if (hasTown) {
    setActive("arrow2", true);
    get<Button>("boxBt")->setEnabled(true);
  }
  // A slot that the server has not described yet cannot be played either.
  if (!isAllow || !hasTown) {
    // The lock comes after the states above and overrides their buttons and arrows, but a
    // completed mark stays.
    get<Button>("townBt")->setEnabled(false);
    get<Button>("boxBt")->setEnabled(false);
    setActive("arrow1", false);
    setActive("arrow2", false);
    setActive("lockImg", true);
  }
  // Read back from the button after the lock has had its say, so the battle mark appears only on a
  // town that can be tapped.
  const bool isPlayable = get<Button>("townBt")->enabled();
  if (isPlayable && window) setActive("townBt/battleImg", window->hasBattle());
}

void ItemMarchList::rewardGift() {
  // Position 0 marks a slot that no record has filled, so there is no reward to ask for.
  if (position == 0) return;
  Net::send(send_expedition_receive_goods{.position = position});
  // The button goes off at once, so that a second tap does not send the request again. The next
  // town opens when placeTowns next runs over the server's records.
  get<Button>("boxBt")->setEnabled(false);
  isReceive = true;
}

void ItemMarchHeroList::initData(const Ref<proto_rig_info>& ship) {
  dataVo = ship;
  const Ref<Goods> goods = IncClass::getGoodsVo(GoodsSort::Rig, ship->rig_id);
  const auto rig = get<Button>("heroRig");
  rig->setNormalSprite(goods->rigPic);
  rig->setEnabled(true);
  IncClass::setStarImg(*get<Sprite>("shipRankImg"), ship->rig_rank);
  setText("battlePoint", IncClass::showGrouped(ship->power));
  const int most = ship->base_info ? ship->base_info->max_hp : 0;
  // A ship without base info, or with a maximum of 0, shows an empty bar instead of dividing by
  // zero. The casts keep the fraction: 300 of 1200 fills 0.25, where whole numbers would give 0.
  setFill("heroShipHp", most == 0 ? 0.0F : static_cast<float>(ship->now_hp) / static_cast<float>(most));
  node().setActive(true);
  node().setAlpha(1);
}

void MarchWin::started() {
  onClick("AnchorCenter/refreshBt", [this] { refreshMarch(); });
  onClick("AnchorCenter/bigBoxBt", [this] { showRewardBigBox(); });
  onClick(concat(kEnemyBox, "/chooseAutoBt"), [this] { chooseAutoBattle(); });
  onClick(concat(kEnemyBox, "/warBt"), [this] { openWarWin(); });
  onTap(concat(kEnemyBox, "/closeBt"), [this] { setActive(kEnemyBox, false); });
  onTap("AnchorCenter/bigGiftBox/pickBt", [this] { getReward(); });
  onClick("AnchorCenter/bigGiftBox/closeBt", [this] { setActive("AnchorCenter/bigGiftBox", false); });
  onClick("AnchorCenter/bigGiftBox/clickBox", [this] { setActive("AnchorCenter/bigGiftBox", false); });
  for (int n = 1; n <= kTowns; ++n) {
    // All slots are attached before the request below is sent, since placing the towns and
    // counting them go through every handle in this array.
    towns[n - 1] = get(concat(kPanel, "/townBox", n))->attach<ItemMarchList>();
    towns[n - 1]->bind(*this);
  }
  setActive(kEnemyBox, false);
  setActive("AnchorCenter/bigGiftBox", false);
  setActive("AnchorCenter/bigBoxBt/effImg", false);
  showAutoBattle();
  Net::send(send_get_expedition_info{});
}

void MarchWin::clickCloseWin() {
  playButtonSound();
  Common::battleTypeClient = 0;
  closeWin();
}

void MarchWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_expedition_info& reply) { getMarchInfo(reply); },
      [this](const recv_expedtiion_receive_goods_box& reply) {
        // When the result is refused, the box button stays as it was and the reward can be asked
        // for again.
        if (!IncClass::getBackResult(reply.result)) return;
        get<Button>("AnchorCenter/bigBoxBt")->setEnabled(false);
        setActive("AnchorCenter/bigBoxBt/effImg", false);
      });
}

// Positions count from 1 and the array from 0. A position outside 1 to kTowns makes at() throw, so
// callers check the range first.
ItemMarchList& MarchWin::town(int position) { return *towns.at(position - 1); }

void MarchWin::getMarchInfo(const recv_get_expedition_info& reply) {
  refreshNum = reply.ref_num;
  setText("AnchorCenter/battleNum", refreshNum);
  // Stored before the towns are placed, because each slot asks hasBattle() while it draws itself.
  battleId = reply.battle_id;
  isReceive = reply.is_big_box;
  setActive("AnchorCenter/bigBoxBt/effImg", false);
  get<Button>("AnchorCenter/bigBoxBt")->setEnabled(!isReceive);
  rewardGoodsList = reply.goods_list;
  // Towns that the list holds absent are left out.
  placeTowns(present(reply.user_list));
  // Comes after the towns, whose isPass flags it counts.
  showBigBox(reply.total_num);
}

/// Fills the towns of the chain, opens the one after each that is beaten and claimed, and scrolls to the town to play.
void MarchWin::placeTowns(const List<Ref<proto_expedition_info>>& records) {
  const auto view = get<ScrollView>(kPanel);
  // The view goes back to its start before its position is read, so the offset below is measured
  // from the same point on each reply and does not add up.
  view->scrollToStart();
  const Vec2 start = view->position();
  Handle<ItemMarchList> previous;
  for (const auto& record : records) {
    if (record->position < 1 || record->position > kTowns) continue;
    ItemMarchList& slot = town(record->position);
    slot.position = record->position;
    slot.pic = record->pic;
    slot.lv = record->lv;
    slot.isPass = record->is_pass;
    slot.isReceive = record->is_receive;
    slot.rigList = record->rig_list;
    slot.hasTown = true;
    // The first town has none before it and is open from the start.
    if (slot.position == 1) slot.isAllow = true;
    // With a single record no later one comes to open the next slot, so it is done here. That slot
    // still draws as locked while it has no town of its own.
    if (records.size() == 1) {
      if (record->position < kTowns) {
        ItemMarchList& next = town(record->position + 1);
        next.isAllow = slot.isPass && slot.isReceive;
        next.initData();
      }
    } else if (previous) {
      // The previous town is the one before it in the list, not the one with the next lower
      // position, so the records have to come in the order of the chain.
      slot.isAllow = previous->isPass && previous->isReceive;
    }
    slot.initData();
    // The town to show is open and unbeaten, or beaten with its reward unclaimed; if several
    // match, the last one wins. Town 1 keeps start.x, and town 3 moves the view to start.x - 1020.
    if ((slot.isAllow && !slot.isPass) || (slot.isPass && !slot.isReceive)) {
      view->setPosition({start.x + kTownSpacing - kTownSpacing * slot.position, start.y});
    }
    previous = Handle<ItemMarchList>(slot);
  }
  // Left until all slots are filled, since each town's lines also depend on whether the next town
  // is beaten.
  drawLines();
}

/// The chain's big reward: taken, to take, or how many towns it still needs.
void MarchWin::showBigBox(int totalNum) {
  // Slots without a record count as not beaten. With 9 towns beaten and a totalNum of 12, the tip
  // asks for 3 more.
  int passed = 0;
  for (const auto& each : towns) passed += each->isPass ? 1 : 0;
  isAllowGetBigBox = passed >= totalNum;
  if (isReceive) {
    setText("AnchorCenter/townNumTip", Inter(text::MailGoodsTaken));
  } else if (isAllowGetBigBox) {
    setText("AnchorCenter/townNumTip", Inter(text::MailTakeGoods));
    setActive("AnchorCenter/bigBoxBt/effImg", true);
  } else {
    setText("AnchorCenter/townNumTip", Inter(text::TownsToBigReward, totalNum - passed));
  }
}

void MarchWin::drawLines() {
  for (int line = 1; line <= kLines; ++line) setActive(linePath(line), false);
  // Fills from the given share up to full. Starting at 1 the line simply stands full, so only a
  // line started at 0 is seen to grow.
  const auto fillLine = [this](int line, float from) {
    const auto bar = get<Sprite>(linePath(line));
    bar->setFill(from);
    tween::fill(*bar, 1, kLineSeconds);
  };
  for (int n = 1; n <= kTowns; ++n) {
    const ItemMarchList& slot = town(n);
    if (!slot.isPass) continue;
    setActive(linePath(2 * n - 1), true);
    const bool hasSecondLine = 2 * n <= kLines;
    if (hasSecondLine && slot.isReceive) setActive(linePath(2 * n), true);
    if (hasSecondLine) {
      const bool isNextOpen = n < kTowns && !town(n + 1).isPass;
      if (isNextOpen && slot.isReceive) {
        fillLine(2 * n - 1, 1);
        fillLine(2 * n, 0);
      } else if (!slot.isReceive) {
        fillLine(2 * n - 1, 0);
        fillLine(2 * n, 1);
      } else {
        fillLine(2 * n - 1, 1);
        fillLine(2 * n, 1);
      }
    } else if (slot.isReceive) {
      fillLine(kLines, 1);
    }
  }
}

void MarchWin::showEnemyBox(ItemMarchList& slot) {
  playButtonSound();
  // While a fight is running no other town can be looked at: the tap only offers the way back to
  // that fight.
  if (hasBattle()) return IncClass::confirmWin(Inter(text::StoryFightRunning), {this, [this] { goBattle(); }});
  if (!slot.hasTown || present(slot.rigList).empty()) return;
  setActive(kEnemyBox, true);
  // Remembered for openWarWin, which takes the position of the chosen town from it.
  nowMarchItem = Handle<ItemMarchList>(slot);
  setText(concat(kEnemyBox, "/townNum"), Inter(text::TownNumber, slot.position));
  setSprite(concat(kEnemyBox, "/userHead"), slot.pic);
  setText(concat(kEnemyBox, "/userLv"), IncClass::showLevel(slot.lv));
  // Each ship has its slot by its place in the list; ships beyond the last slot take it in turn, and slots without a
  // ship, or whose ship the list holds absent, stay hidden.
  for (int n = 1; n <= kEnemySlots; ++n) setActive(concat(kEnemyBox, "/itemMarchWinEnemyList", n), false);
  for (int i = 0; i < slot.rigList.size(); ++i) {
    if (!slot.rigList[i]) continue;
    // The seventh ship, at i = 6, lands in slot 5 and replaces the ship drawn there before it.
    const int n = std::min(i + 1, kEnemySlots);
    get(concat(kEnemyBox, "/itemMarchWinEnemyList", n))->ensure<ItemMarchHeroList>()->initData(slot.rigList[i]);
  }
}

void MarchWin::openWarWin() {
  playButtonSound();
  setActive(kEnemyBox, false);
  // Without a chosen town there is no position to hand over, so the window for the fight is not
  // opened.
  if (!nowMarchItem) return;
  Common::battleMarchPosition = nowMarchItem->position;
  Common::battleTypeClient = BattleType::March;
  openWindow(WinName::WarWin);
}

void MarchWin::goBattle() {
  playButtonSound();
  node().destroy();
  Common::openBattleType = 1;
  Common::battleTypeClient = BattleType::March;
  Common::battleId = battleId;
  openScene(WinName::Battle);
}

void MarchWin::refreshMarch() {
  // refreshNum is not lowered here; it changes with the next expedition reply. With none left, the
  // player gets a tip and nothing is sent.
  if (refreshNum < 1) return IncClass::tipTextWin(Inter(text::NoRenewalsLeft));
  playButtonSound();
  IncClass::confirmWin(Inter(text::AskRefreshExpedition), {this, [] { Net::send(send_update_expedition{}); }});
}

void MarchWin::showRewardBigBox() {
  if (isReceive) return;
  setActive("AnchorCenter/bigGiftBox", true);
  get<Button>("AnchorCenter/bigGiftBox/pickBt")->setEnabled(isAllowGetBigBox);
  const auto list = get("AnchorCenter/bigGiftBox/giftList");
  // The box can be opened many times, so the old icons go first, or the rewards would be listed
  // again below them.
  list->destroyChildren();
  for (ItemGoods& icon : fillRows<ItemGoods>(list, rewardGoodsList)) icon.showNum();
}

// The gift box closes without waiting; the button that opens it is switched off when the server's
// answer reaches requestData.
void MarchWin::getReward() {
  setActive("AnchorCenter/bigGiftBox", false);
  Net::send(send_expedtiion_receive_goods_box{});
}

void MarchWin::showAutoBattle() {
  // The saved choice counts only with the VIP level: a stored 1 at level 3 shows as off, but stays
  // stored and shows again from level 4.
  const bool isOn = platform::preferences().getInt(autoBattleKey()) == 1 && Common::userVo->vip_lv >= kAutoBattleVip;
  setOn(concat(kEnemyBox, "/chooseAutoBt"), isOn);
}

void MarchWin::chooseAutoBattle() {
  playButtonSound();
  if (Common::userVo->vip_lv < kAutoBattleVip) {
    return IncClass::tipTextWin(Inter(text::LeavingNeedsVip, IncClass::getVipTitle(kAutoBattleVip)));
  }
  // The new value is the opposite of what the switch shows. It is saved first, because
  // showAutoBattle draws the switch from the preferences.
  const bool wasOn = isOn(concat(kEnemyBox, "/chooseAutoBt"));
  platform::preferences().setInt(autoBattleKey(), wasOn ? 0 : 1);
  showAutoBattle();
}

}  // namespace pelundo
