/*
 * Builds the ladder of level rewards over several frames, scrolls it to the first step with
 * something left to claim, and sends the claims for one step or for all. draw filters the reply
 * and launches addRows, which sorts the steps and makes a row for each. Rows share the
 * proto_lv_info records with the list, and getReward marks a record taken and redraws from it
 * before the request goes out. A row needs its _isBuyHonor set before initData, which reads it.
 */
#include "shop/activity/level_box.h"

#include <algorithm>

#include "app/amounts.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/window.h"
#include "engine/tween.h"
#include "protocol/144_activities.h"
#include "protocol/present.h"
#include "protocol/proto_pay_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "ui/grid.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr std::string_view kView = "AnchorLeft/rewardListBox/rewardListGridBox";
constexpr std::string_view kRewardBt = "AnchorRight/btList/rewardBt";
constexpr std::string_view kBuyBt = "AnchorRight/btList/buyBt";
constexpr std::string_view kLadderTask = "ladder";
constexpr int kFreeCells = 3;
constexpr int kPaidCell = 4;
/// The ladder draws this many steps between frames.
constexpr int kStepsPerFrame = 10;
constexpr float kScrollSeconds = 0.5F;
constexpr float kSettleSeconds = 0.017F;

// The gold good counts only for a holder of the pass; for others a step is finished once its free
// goods are taken.
bool hasSomethingLeft(const proto_lv_info& level, bool isBuyHonor) {
  return !level.is_receive || (!level.is_pay_receive && isBuyHonor);
}

// Takes its own copy of the list, so the caller's order is untouched; steps with equal need_exp
// keep the order they came in.
List<Ref<proto_lv_info>> byNeededExp(List<Ref<proto_lv_info>> levels) {
  std::ranges::stable_sort(levels, {}, [](const auto& level) { return level->need_exp; });
  return levels;
}

}  // namespace

// Expects the steps sorted by need_exp, as the index stands for the place in the ladder. Index 2
// gives -250; index 94 gives -11750, and later ones stay there, since std::max picks the value
// nearer zero. With nothing to claim the ladder stays at its start, 0.
float ladderTarget(const List<Ref<proto_lv_info>>& ordered, int exp, bool isBuyHonor) {
  for (int i = 0; i < ordered.size(); ++i) {
    const proto_lv_info& level = *ordered[i];
    if (exp >= level.need_exp && hasSomethingLeft(level, isBuyHonor)) {
      return std::max(-kLadderStep * static_cast<float>(i), kLadderFurthest);
    }
  }
  return 0;
}

void ItemActivityWinCivilizationBoxRewardList::initData(const Ref<proto_lv_info>& level) {
  dataVo = level;
  const int exp = Common::userVo->exp;
  const bool isReached = exp >= level->need_exp;
  setText("needNumLab", IncClass::showGrouped(level->need_exp));
  setActive("lockImg", !_isBuyHonor);
  setSprite("", hasSomethingLeft(*level, _isBuyHonor) ? "BP_Completed" : "BP_Incomplete");

  // Cleared first because a step without free goods never reaches the assignment in the loop, and
  // a redraw after a claim must not keep the old answer.
  _isReadyReward = false;
  for (int k = 1; k <= kFreeCells; ++k) {
    const std::string cell = concat("itemGoods", k);
    // Cells count from 1 and the list from 0: with two goods, cells 1 and 2 fill, and cell 3 is
    // hidden along with its tip.
    const bool isFilled = k <= level->goods_list.size();
    setActive(cell, isFilled);
    setActive(concat("getTipsImg", k), isFilled && isReached && !level->is_receive);
    if (!isFilled) continue;
    get(cell)->ensure<ItemGoods>()->initData(level->goods_list[k - 1]);
    setActive(concat(cell, "/getImg"), level->is_receive);
    // Every filled cell gives the same value, as one is_receive covers all the free goods of a
    // step.
    _isReadyReward = isReached && !level->is_receive;
  }

  const std::string paid = concat("itemGoods", kPaidCell);
  const bool hasPaid = !level->pay_goods_list.empty();
  setActive(paid, hasPaid);
  // The gold good is ready only when it exists, the exp is reached, it is untaken and the pass is
  // held. hasPaid also guards the call to back() below, which needs a list that is not empty.
  const bool isPaidReady = hasPaid && isReached && !level->is_pay_receive && _isBuyHonor;
  setActive(concat("getTipsImg", kPaidCell), isPaidReady);
  if (hasPaid) {
    get(paid)->ensure<ItemGoods>()->initData(level->pay_goods_list.back());
    setActive(concat(paid, "/getImg"), level->is_pay_receive);
  }
  if (!_isReadyReward) _isReadyReward = isPaidReady;

  for (int k = 1; k <= kPaidCell; ++k) onTap(concat("getTipsImg", k), [this] { getReward(); });
}

void ItemActivityWinCivilizationBoxRewardList::getReward() {
  dataVo->is_receive = true;
  // Without the pass the gold good is left unmarked, as this claim does not cover it.
  if (_isBuyHonor) dataVo->is_pay_receive = true;
  initData(dataVo);
  Net::send(send_re_lv_goods{.need_exp = dataVo->need_exp});
}

void LevelBox::prepare() {
  // Hidden until addRows meets a step that a pass holder can claim.
  setActive(kRewardBt, false);
  onTap(kRewardBt, [this] { rewardAllCivilizationGift(); });
  onTap(kBuyBt, [this] { buyCivilizationGift(); });
}

void LevelBox::draw(const recv_get_lv_info& reply) {
  // A reply without pay_info counts as a pass not bought, with pay id 0.
  const bool isBuyHonor = reply.pay_info && reply.pay_info->isbuy;
  _payGameId = reply.pay_info ? reply.pay_info->pay_game_id : 0;
  setActive(kBuyBt, !isBuyHonor);
  setText(concat(kBuyBt, "/btLab"), IncClass::getPrice(_payGameId));
  setText("AnchorLeft/nowNumLab", IncClass::showGrouped(Common::userVo->exp));
  // A ladder still being drawn gives way to the new one, or its rest would follow the new rows.
  stopTask(kLadderTask);
  get<Grid>(concat(kView, "/rewardList"))->clear();
  // Levels and goods that the lists hold absent are left out: the cells of a level fill with the goods that are there.
  const auto levels = present(reply.lv_list);
  for (const auto& level : levels) {
    level->goods_list = present(level->goods_list);
    level->pay_goods_list = present(level->pay_goods_list);
  }
  launch(kLadderTask, addRows(levels, isBuyHonor));
}

// The list is taken by value because the task goes on after draw has returned; a reference to
// draw's local would dangle after the first wait.
Task LevelBox::addRows(List<Ref<proto_lv_info>> levels, bool isBuyHonor) {
  allRewardItemVos.clear();
  ScrollView& view = *get<ScrollView>(kView);
  view.setPosition({0, 0});
  Grid& grid = *get<Grid>(concat(kView, "/rewardList"));
  const List<Ref<proto_lv_info>> ordered = byNeededExp(std::move(levels));
  for (int i = 0; i < ordered.size(); ++i) {
    const Handle<ItemActivityWinCivilizationBoxRewardList> row = addRow<ItemActivityWinCivilizationBoxRewardList>(grid);
    row->_isBuyHonor = isBuyHonor;
    row->initData(ordered[i]);
    allRewardItemVos.push_back(row);
    if (row->_isReadyReward && isBuyHonor) setActive(kRewardBt, true);
    // Waits after rows 0, 10, 20 and so on, so the first row gets a frame of its own and a long
    // ladder does not hold up a single one.
    if (i % kStepsPerFrame == 0) co_await nextFrame();
    grid.reposition();
  }
  // Uses the same sorted list as the rows, so the index found there is the row's place on screen.
  const float target = ladderTarget(ordered, Common::userVo->exp, isBuyHonor);
  co_await waitSeconds(kSettleSeconds);
  tween::move(view.node(), {target, view.position().y}, kScrollSeconds);
}

void LevelBox::rewardAllCivilizationGift() {
  // The -1 takes the place of a single step's need_exp. No row is marked here, unlike in
  // getReward.
  Net::send(send_re_lv_goods{.need_exp = -1});
  setActive(kRewardBt, false);
}

void LevelBox::buyCivilizationGift() { IncClass::gotoPay(_payGameId, 0); }

}  // namespace pelundo
