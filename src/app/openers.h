#pragma once

#include <cstdint>
#include <string>

#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

class ItemGoods;
class Node;
struct Goods;
struct proto_guild_atk_info;
struct proto_rig_info;
struct proto_user_ask_info;

/// Opening a window with something chosen in it.
namespace IncClass {

/// The details of a goods; with `isShowGetWay`, its ways to get too.
void showItemInfo(ItemGoods& item, bool isShowGetWay);
void showItemInfo(Ref<Goods> goods, bool isShowGetWay);
/// Presents a new ship, after the ship or captain being presented now.
void showNewItemWin(const std::string& name, const std::string& pic, int rigTypeId);
/// A new ship or captain is being presented.
bool isPresentingNewcomer();
/// The click handler of a special skill's icon, whose ItemData holds the skill.
void showSpecialSkillWin(Node& icon);
void showSpecialSkillWin(int skillId, const std::string& name, const std::string& info);
/// With `isSend`, it also asks the server for the ship's full record.
void showShipInfoWin(Ref<proto_rig_info> rig, bool isSend);
/// A ship goods: the record that it carries or, for a reward that nobody holds yet, one of its kind, whose full
/// record the window asks the server for.
void showShipInfoWin(const Goods& ship, bool isSend);
/// An open member box keeps its list.
void showMemberBoxWin(const List<Ref<proto_guild_atk_info>>& guilds);
void showMemberBoxWin(const List<Ref<proto_user_ask_info>>& players);

/// Shows the player's tutorial step.
void openNewGuideWin();
void openHeroWin(std::int64_t userHeroId);
void openBuyResWin(int goodsSortId);
/// The activity window, on its level gifts.
void openActivityType2();
/// The player's guild, or the list of guilds to join.
void openLeagueWin();
/// The click handler that leads to the premium money on sale.
void openPromotionWinWin();

/// Enters the running raid of a team.
void joinRaidTeam(int raidTypeId, std::int64_t toolId);
/// The client's BattleType for one of the server's; 0 when it has none.
int convertBattleType(int serverBattleTypeId);
/// Opens the battle scene on a battle that is being fought.
void openLiveBattle(std::int64_t battleId, int battleTypeClient, bool isIndex);

}  // namespace IncClass
}  // namespace pelundo
