/*
 * Shows one guild battle report as a list row and starts its replay. initData splits the report's
 * guilds in two: the player's guild fills the fixed labels, and the others become rows of a grid,
 * which is laid out once they are all in. viewBattle hands the stored battle id to the battle
 * scene through Common, so those fields are set before the scene opens.
 */
#include "guild/fort/item_league_battle_list.h"

#include "app/common.h"
#include "app/constants/battle.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/time_formats.h"
#include "app/windows.h"
#include "config/texts.h"
#include "protocol/proto_guild_report_rig_info.h"
#include "tables/battle_type_config.h"
#include "texts/guild/fort.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {

void ItemLeagueBattleList::initData(const Ref<proto_report_info>& report) {
  battleId = report->battle_id;
  isVideo = report->is_video;
  setActive("lookBattleBt", isVideo);
  onTap("lookBattleBt", [this] { viewBattle(); });
  setText("battleModel", battle_type_config::GetObj(report->battle_type)->Name());
  const std::int64_t ownGuild = Common::userVo->short_guild_info->guild_id;
  setActive("winImg", report->win_guild_id == ownGuild);
  // There is no third outcome: a winner id other than the player's guild shows as a loss.
  setActive("loseImg", report->win_guild_id != ownGuild);
  // The count includes the player's own guild, so 5 guilds with the own one among them show the
  // arrow over 4 rows.
  setActive("leagueArrow", report->guild_list.size() >= kArrowFromGuilds);
  const Handle<Node> others = get("enemyLeagueListBox/enemyLeagueGridBox/enemyLeagueList");
  for (const auto& guild : report->guild_list) {
    const std::string name = IncClass::getGuildName(guild->short_guild_info);
    const std::string icon = concat("league", guild->short_guild_info->guild_icon_id);
    if (guild->short_guild_info->guild_id == ownGuild) {
      setSprite("myLeagueIcon", icon);
      setText("myLeagueName", name);
      setText("myRigNum", Inter(text::GuildReportShips, guild->rig_num));
      setText("myKillNum", Inter(text::GuildReportKills, guild->kill_rig_num));
      continue;
    }
    // Rows are added without clearing earlier ones, so an item should take its report once.
    const Handle<Node> row = addTemplate("ItemEnemyLeagueList", *others);
    row->get<Sprite>("enemyLeagueIcon")->setSprite(icon);
    row->get<Label>("enemyLeagueName")->setText(name);
  }
  others->get<Grid>()->reposition();
  showAge("battleTime", report->time);
}

void ItemLeagueBattleList::viewBattle() {
  Common::battleId = battleId;
  Common::openBattleType = 2;
  Common::battleTypeClient = BattleType::ReplayLeague;
  openScene("Battle");
}

}  // namespace pelundo
