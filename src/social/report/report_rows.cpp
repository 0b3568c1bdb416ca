/*
 * Fills the rows of the battle report window from the server's records and does the sums they
 * share. The window creates a row and passes a record to its initData(), which writes texts,
 * pictures and bars at once; only the captain's row goes on later, with a second step after a
 * level gained. ItemGvgReportList also leaves isWin and isOwn behind, which the window reads
 * afterwards to order the lines and choose the sound. Names of players and guilds are escaped
 * before they reach a label, so that markup in them is shown as text.
 */
#include "social/report/report_rows.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "config/texts.h"
#include "protocol/proto_user_info.h"
#include "tables/hero_up_config.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "texts/app/shell.h"
#include "texts/app/units.h"
#include "ui/markup.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr std::string_view kFriendlyColor = "[2CFF72]";
constexpr std::string_view kHostileColor = "[FF2525]";
/// Lower ids do not name a guild of players.
constexpr std::int64_t kFirstGuildId = 100000;
constexpr float kBarSeconds = 1;

/// In these battles players fight under their own names, whatever their guilds.
const List<int> kPersonalBattles = {BattleType::Server_Raid, BattleType::Server_RealTimeArena, BattleType::Server_Event,
                                    BattleType::Server_Sneak};

bool isOwnGuild(const proto_short_guild_info& guild) {
  // Id 0 stands for no guild. Without the first test, two players who both have none would count
  // as members of the same one.
  return guild.guild_id > 0 && guild.guild_id == Common::userVo->short_guild_info->guild_id;
}

/// A level that the table does not know is the last, so its bar is full.
float progressAfterBattle(const proto_report_hero_info& captain) {
  const auto level = hero_up_config::findFirst([&](const auto& row) { return row.Lv == captain.new_lv; });
  // With 300 points in a level that takes 1200 the bar ends at 0.25. The test for Exp above 0 also
  // keeps the division from a zero.
  return level && level->Exp > 0 ? clamp01(ratio(captain.new_exp, level->Exp)) : 1;
}

}  // namespace

ResourceTotals ResourceTotals::of(const List<Ref<proto_goods_info>>& goods) {
  // Sums in 64 bits and narrows only at the end: two entries of 1,500,000,000 make 3,000,000,000,
  // which an int cannot hold. A kind that the list lacks gives 0.
  const auto sumOf = [&](int sort) {
    std::int64_t sum = 0;
    for (const auto& entry : goods) sum += entry->goods_sort_id == sort ? entry->num : 0;
    return clampToInt(sum);
  };
  // The values are matched to the fields by position alone. All three are int, so a changed order
  // in the struct would swap resources without an error.
  return {sumOf(GoodsSort::GameMoney), sumOf(GoodsSort::Particle), sumOf(GoodsSort::Metal)};
}

std::int64_t harmDealtBy(const Ref<proto_user_report_info>& player) {
  std::int64_t sum = 0;
  for (const auto& ship : player->harm_list) sum += ship->atk_harm;
  return sum;
}

// Serves guild and player records alike, as both have the three ship counts under the same names.
// The camp comes separately because its field is named differently in each. In a draw neither
// image is shown.
template <class Side>
void ItemGvgReportList::showResult(const Side& side, std::int64_t camp, const proto_report_info& report) {
  isWin = camp == report.win_camps;
  setActive("winImg", isWin && !report.is_draw);
  setActive("loseImg", !isWin && !report.is_draw);
  setText("rigNum", side.rig_num);
  setText("lossRigNum", side.loss_rig_num);
  setText("killRigNum", side.kill_rig_num);
}

void ItemGvgReportList::initData(const Ref<proto_guild_report_rig_info>& guild, const proto_report_info& report) {
  isOwn = isOwnGuild(*guild->short_guild_info);
  showResult(*guild, guild->camps, report);
  showEmblem(*guild->short_guild_info);
  showName(IncClass::getGuildName(guild->short_guild_info), isOwn);
}

void ItemGvgReportList::initData(const Ref<proto_user_report_info>& player, const proto_report_info& report) {
  const proto_short_guild_info& guild = *player->short_guild_info;
  const bool isMe = player->user_id == Common::userId;
  // isOwn covers guild mates too and decides which lines move to the top, while isMe is the player
  // alone.
  isOwn = isMe || isOwnGuild(guild);
  showResult(*player, player->user_camps, report);

  if (player->user_pic.empty()) {
    showEmblem(guild);
  } else {
    setActive("leagueImg", false);
    setSprite("userHeadImg", player->user_pic);
  }
  // A player without a guild appears under the own name in any battle. In personal battles only
  // the player's own line is friendly in colour; a guild mate is shown as hostile there, though
  // isOwn stays true.
  if (guild.guild_id == 0 || kPersonalBattles.contains(report.battle_type)) {
    showName(IncClass::getUserName(player->short_user_name), isMe);
  } else {
    showName(IncClass::getGuildName(player->short_guild_info), isOwn);
  }
}

void ItemGvgReportList::showEmblem(const proto_short_guild_info& guild) {
  setActive("userHeadImg", false);
  setSprite("leagueImg", concat("league", guild.guild_icon_id));
}

void ItemGvgReportList::showName(const std::string& name, bool isFriendly) {
  // The colour is added after the escaping, which would otherwise turn its tag into plain text as
  // well.
  setText("leagueName", colored(isFriendly ? kFriendlyColor : kHostileColor, escapeMarkup(name)));
}

void ItemBattleReportWinDamageList::initData(const Ref<proto_user_report_info>& player, int rank) {
  // An id from 1 to 99999 is shown as having no guild, even though isOwnGuild() accepts any id
  // above 0.
  const bool hasGuild = player->short_guild_info->guild_id >= kFirstGuildId;
  setText("rankNumLab", rank);
  setText("userNameLab", escapeMarkup(IncClass::getUserName(player->short_user_name)));
  setText("leagueNameLab",
          hasGuild ? escapeMarkup(IncClass::getGuildName(player->short_guild_info)) : Inter(text::NoGuild));
  setText("resultNumLab", IncClass::showGrouped(harmDealtBy(player)));
}

void ItemBattleReportWinDamageInfoList::initData(const Ref<proto_report_rig_info>& ship) {
  const auto row = rig_config::GetObj(ship->rig_id);
  // The name belongs to the sort of the ship, found through RigSortId, while the picture belongs
  // to the ship's own row.
  setText("rigName", rig_sort_config::GetObj(row->RigSortId)->StrName());
  setSprite("rigImg", row->RigPic);
  IncClass::setStarImg(get<Sprite>("shipRankImg"), ship->rig_rank);
  setText("battlePoint", IncClass::showGrouped(ship->power));
  setText("atkNum", IncClass::showGrouped(ship->atk_harm));
  setText("unAtkNum", IncClass::showGrouped(ship->def_harm));
  setText("atkPro", IncClass::showPercent(ship->atk_rate, 2));
}

void ItemBattleReportWinHeroExpList::initData(const Ref<proto_report_hero_info>& captain) {
  const bool hasLevelledUp = captain->old_lv < captain->new_lv;
  // The level is compared first because experience counts within a level: after a rise from 900
  // points to 50 in the next level, new_exp is the smaller one.
  const bool hasGained = hasLevelledUp || captain->new_exp > captain->old_exp;
  setSprite("headImg", captain->hero_pic);
  setText("lvLab", IncClass::showLevel(captain->old_lv));
  setText("expLab", Inter(text::ExperienceGain, captain->exp));
  setActive("expLab", hasGained);
  setActive("expBarImg", hasGained);
  if (!hasGained) return;

  // After a level gained the bar first runs to its end, and lvUpMovie() shows the rest. Otherwise
  // it runs straight to the new value.
  tween::fill(get<Sprite>("expBarImg"), hasLevelledUp ? 1 : progressAfterBattle(*captain), kBarSeconds);
  // The delay equals the time of the fill, so the new level appears just as the bar is full. The
  // captured reference keeps the record for that moment.
  if (hasLevelledUp) after(kBarSeconds, [this, captain] { lvUpMovie(*captain); });
}

void ItemBattleReportWinHeroExpList::lvUpMovie(const proto_report_hero_info& captain) {
  addTemplate("ItemHeroLevelUp", node());
  setText("lvLab", IncClass::showLevel(captain.new_lv));
  // Several levels gained still make one refill: from 5 to 8 the bar fills once, then the label
  // jumps to 8.
  const float progress = progressAfterBattle(captain);
  setFill("expBarImg", 0);
  // The time shrinks with the distance, so the bar moves as fast as in the first run: 0.25 of the
  // bar takes a quarter of a second.
  tween::fill(get<Sprite>("expBarImg"), progress, progress * kBarSeconds);
}

void ItemBattleReportWinKillArmyList::initData(const Ref<proto_report_rig_info>& ships) {
  setSprite("rigImg", rig_config::GetObj(ships->rig_id)->RigPic);
  setText("killArmyNum", IncClass::showCount(ships->hit_num));
}

void ItemBattleReportWinResourceList::initData(const Ref<proto_user_report_info>& player, int rank) {
  // Only plunder_list counts here; a resource that it lacks is shown as 0.
  const auto plunder = ResourceTotals::of(player->plunder_list);
  setText("rankNumLab", rank);
  setText("userNameLab", escapeMarkup(IncClass::getUserName(player->short_user_name)));
  setText("leagueNameLab", escapeMarkup(IncClass::getGuildName(player->short_guild_info)));
  setText("gameMoneyNumLab", IncClass::showGrouped(plunder.gameMoney));
  setText("particleNumLab", IncClass::showGrouped(plunder.particle));
  setText("metalNumLab", IncClass::showGrouped(plunder.metal));
}

}  // namespace pelundo
