#include "modes/raid/raid_end_wins.h"

#include "app/amounts.h"
#include "app/contracts/battle.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "modes/raid/difficulties.h"
#include "protocol/131_hud.h"
#include "protocol/189_raid_end.h"
#include "protocol/200_main.h"
#include "protocol/present.h"
#include "protocol/proto_chat_room_info.h"
#include "protocol/proto_fb_score_info.h"
#include "protocol/proto_mystery_user_info.h"
#include "protocol/proto_short_guild_info.h"
#include "support/numbers.h"
#include "tables/fb_config.h"
#include "tables/fb_type_config.h"
#include "texts/app/units.h"
#include "texts/modes/raid_calls.h"
#include "ui/button.h"

namespace pelundo {
namespace {

constexpr float kUnreachedAlpha = 0.45F;

/// `part` of `whole` as a percentage with two decimals; 0.00% of nothing.
std::string shareOf(std::int64_t part, std::int64_t whole) {
  const double share = whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
  return IncClass::showPercent(share, 2);
}

}  // namespace

void ItemRaidConfirmWinTeamList::initData(Ref<proto_chat_room_info> room) {
  const auto level = fb_config::GetObj(room->fb_id);
  setText("fbNameLab", fb_type_config::GetObj(level->Fb_Type_Id)->Name());
  // Level `Hard` is the name at index `Hard` − 1, as in the hall.
  const std::string name = difficultyName(level->Hard - 1);
  setActive("rankLab", !name.empty());
  if (!name.empty()) setText("rankLab", Inter(text::RaidCallLevel, name));
  setSprite("rankImg", concat("RankIcon_", level->Hard));
  setText("playerNumLab", Inter(text::RaidCallPlayers, concat(room->now_num, "/", room->max_num)));
  const bool isFull = room->now_num >= room->max_num;
  get<Button>("enterBt")->setEnabled(!isFull);
  onTap("enterBt", [room] {
    if (room->now_num >= room->max_num) return;
    Net::send(send_join_room_200{.is_index = true, .fb_id = room->fb_id, .room_id = room->room_id, .pwd = room->pwd});
    Windows::close(WinName::RaidConfirmWin);
  });
}

void RaidConfirmWin::initData(Ref<recv_get_room_push_list> rooms) {
  // Rooms that the list holds absent are left out.
  const auto found = present(rooms->room_list);
  setActive("noTips", found.empty());
  const auto list = get("teamBox/teamListBox/teamListGridBox/teamList");
  list->destroyChildren();
  fillRows<ItemRaidConfirmWinTeamList>(list, found);
}

void RaidEndWin::started() {
  setActive("winImg", false);
  setActive("lostImg", false);
  Net::send(send_get_index_fb_over_info{.is_index = true, .room_id = roomId});
}

void RaidEndWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_index_fb_over_info& report) { showReport(report); });
}

void RaidEndWin::showReport(const recv_get_index_fb_over_info& report) {
  // Steps and players that the lists hold absent are left out.
  const auto goals = present(report.fb_score_list);
  const auto players = present(report.user_list);
  setText("timeBox/timeLab", IncClass::secondToTime(report.time));
  showGoals(goals, report.now_score);
  showPlayers(players, report.now_score);
}

/// The reward steps along the score bar, and whether the first of them was reached.
void RaidEndWin::showGoals(const List<Ref<proto_fb_score_info>>& goals, int score) {
  int most = 0;
  for (const auto& goal : goals) most = std::max(most, goal.get()->need_score);

  const auto bar = get("barImg");
  const float width = bar->size().x;
  for (int n = 1; n <= kGoals; ++n) {
    const auto marker = bar->get(concat("rewardBox", n));
    marker->setActive(n <= goals.size());
    if (n > goals.size()) continue;
    const proto_fb_score_info& goal = *goals[n - 1];
    setText(concat("barImg/rewardBox", n, "/moneyNumLab"), goal.raid_money);
    marker->setAlpha(score < goal.need_score ? kUnreachedAlpha : 1.0F);
    // Along the bar from its left end; with no goal above 0 every marker sits at the start.
    const float along = most == 0 ? 0.0F : width * static_cast<float>(goal.need_score) / static_cast<float>(most);
    marker->setPosition({along - width / 2, marker->position().y});
  }
  const bool isWon = !goals.empty() && score >= goals.front()->need_score;
  setActive("winImg", isWon);
  setActive("lostImg", !isWon);
  setFill("barImg", most == 0 ? 0.0F : static_cast<float>(score) / static_cast<float>(most));
  setText("allScoreNumLab", concat(score, "/", most));
}

/// Each player's box: the player, the guild, the score and its share, and the raid money won.
void RaidEndWin::showPlayers(const List<Ref<proto_mystery_user_info>>& players, int score) {
  const std::string list = "playerBox/playerGridBox/playerList/playerBox";
  for (int n = 1; n <= kPlayerBoxes; ++n) setActive(concat(list, n), false);
  for (const auto& player : players) {
    // A player without a box of the five is not shown.
    if (player->num_code < 1 || player->num_code > kPlayerBoxes) continue;
    const std::string box = concat(list, int{player->num_code}, "/");
    setActive(concat(list, int{player->num_code}), true);
    setSprite(box + "headImg", player->head_pic);
    setText(box + "nameLab", IncClass::getUserName(player->short_user_name));
    const auto& guild = player->short_guild_info;
    setActive(box + "leagueNameLab", guild->guild_id > 0);
    if (guild->guild_id > 0) {
      setText(box + "leagueNameLab", IncClass::getGuildName(guild));
      setSprite(box + "leagueNameLab/iconImg", concat("league", guild->guild_icon_id));
    }
    setText(box + "scoreBox/numLab", IncClass::showGrouped(player->now_score));
    setText(box + "ratioBox/numLab", shareOf(player->now_score, score));
    const int multiplier = player->double_num;
    // The least amount by minus one does not fit, and would stop the client: it wraps, as every sum does.
    const int money = multiplier == 0 ? 0 : divide(player->raid_money, multiplier);
    const std::string written = IncClass::showGrouped(money);
    setText(box + "raidMoneyBox/numLab", multiplier == 1 ? written : Inter(text::AmountTimes, written, multiplier));
  }
}

void RaidEndWin::closing() {
  Windows::close(WinName::ChessWin);
  if (Windows::isActive(WinName::Battle)) Windows::close(WinName::Battle);
}

}  // namespace pelundo
