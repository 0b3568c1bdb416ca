#include "app/amounts.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "modes/raid/raid_battle_wins.h"
#include "protocol/156_invasion.h"
#include "protocol/proto_fb_score_info.h"
#include "protocol/proto_invade_user_info.h"
#include "protocol/proto_mystery_user_info.h"
#include "support/numbers.h"
#include "texts/modes/raid.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

constexpr int kGoalBoxes = 3;

/// What a reward row shows of a player, whether of an invasion or of the mystery board.
struct Scorer {
  std::int64_t userId = 0;
  Ref<proto_short_user_name> name;
  std::string portrait;
  int serverId = 0;
  int score = 0;
};

/// One player: his score, his share of the group's, and what each goal pays him.
class ItemRaidRewardWinPlayerList final : public View {
 public:
  /// `groupScore` is never 0, so that shares of an empty score are 0.
  void initData(const Scorer& player, std::int64_t groupScore, const List<Ref<proto_fb_score_info>>& steps) {
    setText("scoreBox/numLab", IncClass::showGrouped(player.score));
    setText("ratioBox/numLab",
            IncClass::showPercent(100.0 * static_cast<double>(player.score) / static_cast<double>(groupScore), 2));
    setSprite("headImg", player.portrait);
    setText("nameLab", escapeMarkup(IncClass::getUserName(player.name)));
    setText("serverLab", IncClass::getServerName(player.serverId));
    setActive("myImg", player.userId == Common::userId);
    // A goal that the raid does not have shows nothing, rather than the text of the template.
    for (int step = 1; step <= kGoalBoxes; ++step) setActive(goalLabel(step), step <= steps.size());
    for (int step = 1; step <= std::min(steps.size(), kGoalBoxes); ++step) {
      const proto_fb_score_info& goal = *steps[step - 1];
      const std::int64_t share = std::int64_t{goal.raid_money} * player.score / groupScore;
      setText(goalLabel(step),
              groupScore < goal.need_score ? Inter(text::GoalNotReached) : IncClass::showGrouped(share));
      // The last goal reached pays in place of the one before it.
      if (groupScore >= goal.need_score && step >= kGoalBoxes) setText(goalLabel(step - 1), Inter(text::GoalPassed));
    }
  }

 private:
  static std::string goalLabel(int step) { return concat("raidMoneyBox", step, "/numLab"); }
};

void fillScorers(Node& grid, const List<Scorer>& players, const List<Ref<proto_fb_score_info>>& steps) {
  std::int64_t groupScore = 0;
  for (const Scorer& player : players) groupScore += player.score;
  grid.destroyChildren();
  for (const Scorer& player : players) {
    addRow<ItemRaidRewardWinPlayerList>(grid, player, std::max<std::int64_t>(groupScore, 1), steps);
  }
}

}  // namespace

void RaidRewardWin::sendInvade() { Net::send(send_get_invade_user_list{.battle_id = Common::battleId}); }

void RaidRewardWin::showRewardBox(const List<Ref<proto_invade_user_info>>& players,
                                  const List<Ref<proto_fb_score_info>>& steps) {
  List<Scorer> scorers;
  for (const auto& player : players) {
    scorers.push_back(
        {player->user_id, player->short_user_name, player->user_pic, player->server_id, player->now_score});
  }
  fillScorers(*get("playerBox/playerGridBox/playerList"), scorers, steps);
}

void RaidRewardWin::showRewardBox(const List<Ref<proto_mystery_user_info>>& seats,
                                  const List<Ref<proto_fb_score_info>>& steps) {
  List<Scorer> scorers;
  for (const auto& seat : seats) {
    if (seat)
      scorers.push_back({seat->user_id, seat->short_user_name, seat->head_pic, seat->server_id, seat->now_score});
  }
  fillScorers(*get("playerBox/playerGridBox/playerList"), scorers, steps);
}

}  // namespace pelundo
