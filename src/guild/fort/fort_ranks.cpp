/*
 * Fills the honour rank rows of the two fort windows from rank entries. A fortress row holds one
 * box for a player and one for a guild; each init method shows its own box, hides the other and
 * leaves the medal or number to showRank. The guild battle's row has a single layout, applies the
 * same medal rule itself and keeps its entry in dataVo.
 */
#include "guild/fort/fort_ranks.h"

#include "app/amounts.h"
#include "app/names.h"
#include "guild/fort/fort_position.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr int kMedals = 3;

void setLabel(const Node& box, std::string_view path, const std::string& text) { box.get<Label>(path)->setText(text); }

}  // namespace

void ItemBaseBattleRankList::showRank(Node& box, int rank) {
  // Rank 3 shows the sprite "Rank3" and hides the number, while rank 4 shows the number. The
  // number's text is written in both cases, hidden or not.
  const bool hasMedal = rank <= kMedals;
  box.get("rankImg")->setActive(hasMedal);
  box.get("rankNumLab")->setActive(!hasMedal);
  if (hasMedal) box.get<Sprite>("rankImg")->setSprite(concat("Rank", rank));
  setLabel(box, "rankNumLab", toText(rank));
}

void ItemBaseBattleRankList::initUserRank(const Ref<proto_guild_rank_info>& entry) {
  setActive("userBox", true);
  setActive("leagueBox", false);
  Node& box = *get("userBox");
  showRank(box, entry->rank);
  setLabel(box, "nameLab", IncClass::getUserName(entry->short_user_name));
  setLabel(box, "leagueNameLab", IncClass::getGuildName(entry->short_guild_info));
  setLabel(box, "serverLab", IncClass::getServerName(entry->server_id));
  setLabel(box, "honorNumLab", IncClass::showGrouped(entry->guild_honor));
  box.get<Sprite>("leagueIcon")->setSprite(concat("league", entry->short_guild_info->guild_icon_id));
}

void ItemBaseBattleRankList::initLeagueRank(const Ref<proto_guild_rank_info>& entry) {
  setActive("leagueBox", true);
  setActive("userBox", false);
  Node& box = *get("leagueBox");
  showRank(box, entry->rank);
  setLabel(box, "nameLab", IncClass::getGuildName(entry->short_guild_info));
  setLabel(box, "serverLab", IncClass::getServerName(entry->server_id));
  // The label names do not match the figures: moneyNumLab carries the guild's power, and
  // baseNumLab carries user_num.
  setLabel(box, "moneyNumLab", IncClass::showGrouped(entry->power));
  setLabel(box, "baseNumLab", toText(entry->user_num));
  box.get<Sprite>("leagueIcon")->setSprite(concat("league", entry->short_guild_info->guild_icon_id));
}

void ItemLeagueBaseWinRankList::initData(Ref<proto_guild_rank_info> entry) {
  dataVo = std::move(entry);
  const bool hasMedal = dataVo->rank <= kMedals;
  setActive("rankImg", hasMedal);
  setActive("rankNum", !hasMedal);
  if (hasMedal) setSprite("rankImg", concat("Rank", dataVo->rank));
  setText("rankNum", dataVo->rank);
  setText("name", withServerName(dataVo->server_id, IncClass::getUserName(dataVo->short_user_name)));
  setText("leagueHonor", IncClass::showGrouped(dataVo->guild_honor));
  setSprite("leagueIcon", concat("league", dataVo->short_guild_info->guild_icon_id));
}

}  // namespace pelundo
