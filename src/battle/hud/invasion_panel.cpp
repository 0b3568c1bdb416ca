/*
 * Runs the invasion's part of the HUD from the server's replies and pushes. `open` shows the boxes
 * and asks for the players and the captains; the replies then fill the player list, the score
 * steps and the hero heads. Changes to players or rounds end in `loadInvadeProgress`, which
 * redraws the round, the group's score and the player's own numbers from the stored state. One
 * repeating timer counts the round's time down, and `reset` must come before the next battle,
 * since it lets `open` work again.
 */
#include "battle/hud/invasion_panel.h"

#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/contracts/modes.h"
#include "app/item_goods.h"
#include "app/names/modes.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "battle/battle.h"
#include "battle/hud/item_battle_hero_head.h"
#include "battle/units/rig.h"
#include "engine/tween.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "texts/battle/scene.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr float kOpenX = 167;
constexpr float kShutX = -240;
constexpr float kSlideSeconds = 0.5F;

constexpr std::string_view kRoundTimer = "invadeRoundTimer";
constexpr std::string_view kMoveBox = "TopLeft/raidToolBox/openBox/moveBox";
constexpr std::string_view kCloseBox = "TopLeft/raidToolBox/closeBox";
constexpr std::string_view kToolList = "TopLeft/raidToolBox/openBox/moveBox/toolListBox/toolListGridBox/toolList";
constexpr std::array kBoxes{"TopLeft/raidToolBox", "TopLeft/raidResBox", "Top/raidInvadeProgressBox"};

/// One score step of an invasion, and what it pays.
class ItemBattleWinRaidToolList final : public View {
 public:
  void initData(Ref<proto_fb_score_info> step, int numCode) {
    dataVo = step;
    number = numCode;
    get("itemGoods")
        ->ensure<ItemGoods>()
        ->initData(makeRef(proto_goods_info{.goods_sort_id = GoodsSort::RaidMoney, .num = step->raid_money}));
  }

  // A step counts as reached at exactly its score: with 500 needed, 499 shows "499/500" without
  // the mark, and 500 turns the text green and shows it. `initData` must have run first, as
  // `dataVo` is read without a check.
  void showScore(std::int64_t groupScore) {
    const bool isReached = groupScore >= dataVo->need_score;
    setActive("getImg", isReached);
    setText("taskLab", Inter(text::InvasionScoreStep, number, concat(groupScore, "/", dataVo->need_score)));
    get<Label>("taskLab")->color = isReached ? ColorType::GreenColor : ColorType::BigWhiteGrayColor;
  }

 private:
  Ref<proto_fb_score_info> dataVo;
  /// The step's place in the server's list, from 1, which names it.
  int number = 0;
};

// An open window is left as it is, so a second tap sends no second request.
void showInvadeRewardWin() {
  if (!Windows::isOpen(WinName::RaidRewardWin)) openWindow<IRaidRewardWin>([](auto& rewards) { rewards.sendInvade(); });
}

}  // namespace

void InvasionPanel::onCreate() {
  const Handle<Node> shut = get(kCloseBox);
  const Handle<Node> box = get(kMoveBox);
  onTap(shut->get("helpBt"), [] { openWindow(WinName::RaidHelpWin); });
  // The same button name stands in both boxes: in the shut one it slides the tool box out, in the
  // open one it slides it back.
  for (const auto name : {"raidToolBt", "openBt"}) onTap(shut->get(name), [this] { slideToolBox(true); });
  for (const auto name : {"raidToolBt", "closeBt"}) onTap(box->get(name), [this] { slideToolBox(false); });
  onTap(box->get("skillBt"), [this] { showInvadeSkillWin(); });
  onTap(box->get("rewardBt"), showInvadeRewardWin);
}

// Puts the panel back to its state before an invasion. The timer stops first, so it does not count
// on from the cleared time, and the sliding box is set to its shut place without a tween.
void InvasionPanel::reset() {
  stopRoundTimer();
  invadeUserVos.clear();
  roundNum = roundMaxNum = roundLastTimeNum = 0;
  isFirstLoadInvade = true;
  get(kToolList)->destroyChildren();
  get(kMoveBox)->setX(kShutX);
  for (const auto box : kBoxes) setActive(box, false);
}

void InvasionPanel::setRounds(const proto_battle_info& info) {
  roundNum = info.now_round;
  roundMaxNum = info.max_round;
  roundLastTimeNum = info.last_cool_time;
}

// The flag is taken and cleared in one step, so later calls return here until `reset` sets it
// again.
void InvasionPanel::open() {
  if (!std::exchange(isFirstLoadInvade, false)) return;
  for (const auto box : kBoxes) setActive(box, true);
  slideToolBox(true);
  send_get_invade_army_info captains{.battle_id = battle.battleId};
  // Cleared heads have a team id of 0 and are skipped, so the heads must be filled before this
  // runs or their captains are not asked for.
  for (const auto& head : battle.myHeroHeadList) {
    if (head->teamId > 0) captains.id_list.push_back(head->teamId);
  }
  Net::send(send_get_invade_user_list{.battle_id = battle.battleId});
  Net::send(captains);
}

void InvasionPanel::stopRoundTimer() { cancelTimer(kRoundTimer); }

// The small box with the opening buttons shows only while the large one is shut. The slide changes
// x alone and keeps the present y.
void InvasionPanel::slideToolBox(bool isOpen) {
  const Handle<Node> box = get(kMoveBox);
  setActive(kCloseBox, !isOpen);
  tween::move(box, {isOpen ? kOpenX : kShutX, box->position().y}, kSlideSeconds, {.ease = Ease::Out});
}

void InvasionPanel::showInvadeSkillWin() {
  if (!Windows::isOpen(WinName::RaidInvadeSkillWin)) {
    // The player is looked up at the tap, not when the window is ready. Before the player list has
    // come there is none, and the window keeps its own energy value.
    openWindow<IRaidInvadeSkillWin>([player = findUser(Common::userId)](auto& skills) {
      if (player) skills.nowMp = player->now_mp;
    });
  }
  slideToolBox(false);
}

// Gives null when the user is not in the list. What it finds is the list's own entry, so a change
// made through it shows in the next sum of scores.
Ref<proto_invade_user_info> InvasionPanel::findUser(std::int64_t userId) const {
  return invadeUserVos.find([&](const auto& user) { return user->user_id == userId; });
}

void InvasionPanel::getInvadeInfo(const recv_get_invade_user_list& reply) {
  for (const auto& head : battle.myHeroHeadList) head->setReliveMoney(reply.revive_need_money);
  // Players and steps that the lists hold absent are left out; a step keeps the number of its place in the list.
  invadeUserVos = present(reply.user_list);
  slideToolBox(true);
  const Handle<Node> steps = get(kToolList);
  steps->destroyChildren();
  // An absent step still uses up its number: a list of a step, a gap and a step gives rows 1 and
  // 3.
  for (int place = 0; place < reply.fb_score_list.size(); ++place) {
    if (reply.fb_score_list[place]) addRow<ItemBattleWinRaidToolList>(steps, reply.fb_score_list[place], place + 1);
  }
  // Must follow the building of the rows, which get their score text and colour from it.
  loadInvadeProgress();
  if (auto* rewards = opened<IRaidRewardWin>()) rewards->showRewardBox(invadeUserVos, present(reply.fb_score_list));
}

// The reply matters only to the skill window, so it is dropped if that has been closed meanwhile.
void InvasionPanel::getInvadeScience(const recv_get_battle_skill& reply) {
  auto* skills = opened<IRaidInvadeSkillWin>();
  if (!skills) return;
  skills->showBuyBuffBox(reply.skill_list);
  if (const auto player = findUser(Common::userId)) skills->setMp(player->now_mp);
}

void InvasionPanel::refreshInvadeRigInfo(const recv_get_invade_army_info& reply) {
  // Captains that the list holds absent are left out.
  for (const auto& captain : present(reply.army_list)) {
    // Head and unit are looked up apart, so a captain with only one of them still gets that one
    // updated.
    if (const auto head = battle.headOf(captain->id)) {
      head->setRepairMetalNum(captain->need_met);
      head->setReliveTime(captain->last_revive_time);
    }
    if (const Handle<Rig> rig = battle.selectRig(captain->id)) rig->addBuff(captain->eff_list);
  }
}

// A player already known has only energy and score changed, in place; one not yet known is added
// whole.
void InvasionPanel::refreshInvadeInfo(const recv_ref_invade_user_list& push) {
  // Players that the push holds absent are left out.
  for (const auto& update : present(push.user_list)) {
    if (const auto known = findUser(update->user_id)) {
      known->now_mp = update->now_mp;
      known->now_score = update->now_score;
    } else {
      invadeUserVos.push_back(update);
    }
  }
  loadInvadeProgress();
}

// The push carries no number of rounds, so `roundMaxNum` stays as `setRounds` left it.
void InvasionPanel::refreshInvadeCoolTime(const recv_ref_battle_army_cooltime& push) {
  roundNum = push.now_round;
  roundLastTimeNum = push.last_cool_time;
  loadInvadeProgress();
}

void InvasionPanel::loadInvadeProgress() {
  // The timer is started once and reads `roundLastTimeNum` at each tick, so a new time from the
  // server takes effect without a restart.
  if (!isTimerPending(kRoundTimer)) every(kRoundTimer, 0, 1, [this] { invadeRoundTimer(); });
  setText("Top/raidInvadeProgressBox/roundLab", Inter(text::InvasionRound, concat(roundNum, "/", roundMaxNum)));

  std::int64_t groupScore = 0;
  for (const auto& user : invadeUserVos) groupScore += user->now_score;
  for (const auto& row : rowsOf<ItemBattleWinRaidToolList>(get(kToolList))) row->showScore(groupScore);

  // The group's score is already shown by now; only the player's own numbers need the player to be
  // in the list.
  const auto player = findUser(Common::userId);
  if (!player) return;
  if (auto* skills = opened<IRaidInvadeSkillWin>()) skills->setMp(player->now_mp);
  setText("TopLeft/raidResBox/energyNumLab", player->now_mp);
  setText("TopLeft/raidResBox/etherNumLab", player->now_score);
}

// The time is lowered before it is shown: from 3 the ticks show 2, 1 and 0 seconds, then an empty
// text. The timer goes on ticking after that, so the next round's time is picked up as soon as it
// is stored.
void InvasionPanel::invadeRoundTimer() {
  const bool isRunning = roundLastTimeNum-- > 0;
  setText("Top/raidInvadeProgressBox/timeLab",
          isRunning ? Inter(text::InvasionRoundTime, IncClass::secondToTime(roundLastTimeNum)) : "");
}

}  // namespace pelundo
