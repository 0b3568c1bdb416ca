#include "app/names.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "modes/raid/raid_battle_wins.h"
#include "protocol/156_invasion.h"
#include "protocol/proto_fb_score_info.h"
#include "protocol/proto_invade_user_info.h"
#include "support/numbers.h"
#include "texts/modes/raid.h"

namespace pelundo {
namespace {

constexpr int kGoalBoxes = 3;

/// One invader: his score, his share of the group's, and what each goal pays him.
class ItemRaidRewardWinPlayerList final : public View {
 public:
  /// `groupScore` is never 0, so that shares of an empty score are 0.
  void initData(Ref<proto_invade_user_info> player, std::int64_t groupScore,
                const List<Ref<proto_fb_score_info>>& steps) {
    setText("scoreBox/numLab", player->now_score);
    setText(
        "ratioBox/numLab",
        concat(fixedText(100.0 * static_cast<double>(player->now_score) / static_cast<double>(groupScore), 2), "%"));
    setSprite("headImg", player->user_pic);
    setText("nameLab", IncClass::getUserName(player->short_user_name));
    setText("serverLab", IncClass::getServerName(player->server_id));
    setActive("myImg", player->user_id == Common::userId);
    // A goal that the invasion does not have shows nothing, rather than the text of the template.
    for (int step = 1; step <= kGoalBoxes; ++step) setActive(goalLabel(step), step <= steps.size());
    for (int step = 1; step <= std::min(steps.size(), kGoalBoxes); ++step) {
      const proto_fb_score_info& goal = *steps[step - 1];
      const std::int64_t share = std::int64_t{goal.raid_money} * player->now_score / groupScore;
      setText(goalLabel(step), groupScore < goal.need_score ? Inter(text::GoalNotReached) : toText(share));
      // The last goal reached pays in place of the one before it.
      if (groupScore >= goal.need_score && step >= kGoalBoxes) setText(goalLabel(step - 1), Inter(text::GoalPassed));
    }
  }

 private:
  static std::string goalLabel(int step) { return concat("raidMoneyBox", step, "/numLab"); }
};

}  // namespace

void RaidRewardWin::sendInvade() { Net::send(send_get_invade_user_list{.battle_id = Common::battleId}); }

void RaidRewardWin::showRewardBox(const List<Ref<proto_invade_user_info>>& players,
                                  const List<Ref<proto_fb_score_info>>& steps) {
  std::int64_t groupScore = 0;
  for (const auto& player : players) groupScore += player->now_score;
  fillRows<ItemRaidRewardWinPlayerList>(get("playerBox/playerGridBox/playerList"), players,
                                        std::max<std::int64_t>(groupScore, 1), steps);
}

}  // namespace pelundo
