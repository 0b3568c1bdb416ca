/*
 * Turns requests to show something into an open window or scene with its content already chosen.
 * That choice travels in one of two ways: through the pointer that openWindow or createWindow
 * returns, which is checked for null before use, or through fields of Common that are set before
 * the window or scene opens. Overloads that differ only in their argument meet in one helper or in
 * one final overload. Ships and captains share a single presentation at a time, so a ship that
 * comes during one is queued in Common instead.
 */
#include "app/openers.h"

#include "app/constants/battle.h"
#include "app/contracts/battle.h"
#include "app/contracts/fleet.h"
#include "app/contracts/guild.h"
#include "app/contracts/hud.h"
#include "app/contracts/modes.h"
#include "app/contracts/quests.h"
#include "app/contracts/shop.h"
#include "app/goods.h"
#include "app/item_data.h"
#include "app/names/fleet.h"
#include "app/names/guild.h"
#include "app/names/modes.h"
#include "app/names/shop.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/windows.h"
#include "net/net.h"
#include "protocol/200_main.h"
#include "support/strings.h"
#include "tables/fb_type_config.h"

namespace pelundo::IncClass {
namespace {

constexpr int kLevelGiftTab = 2;
constexpr int kPremiumMoneyTab = 1;

// Works for an icon's ItemGoods and for a bare Ref<Goods> alike, since the window's own show
// overloads take either. The goods are shown before the box with the ways to get them is asked
// for.
template <class Shown>
void showGoodsDetails(Shown& shown, bool isShowGetWay) {
  auto* window = createWindow<IItemGoodsWin>();
  if (!window) return;
  window->show(shown);
  if (isShowGetWay) window->showGetWayBox();
}

template <class Members>
void showMembers(const Members& members) {
  // Checked first because openWindow followed by initData would replace the list being read; the
  // list of this call is dropped, not queued.
  if (Windows::isOpen(WinName::MemberBoxWin)) return;
  if (auto* window = openWindow<IMemberBoxWin>()) window->initData(members);
}

}  // namespace

void showItemInfo(ItemGoods& item, bool isShowGetWay) { showGoodsDetails(item, isShowGetWay); }

void showItemInfo(Ref<Goods> goods, bool isShowGetWay) { showGoodsDetails(goods, isShowGetWay); }

void showNewItemWin(const std::string& name, const std::string& pic, int rigTypeId) {
  if (isPresentingNewcomer()) {
    // Packed as one string in the order name, picture, id: "Orca", "p1" and 7 become "Orca|p1|7".
    // Whatever unpacks it depends on that order.
    Common::newRigList.push_back(concat(name, '|', pic, '|', rigTypeId));
  } else if (auto* window = openWindow<INewItemWin>()) {
    window->showMovie(name, pic, rigTypeId);
  }
}

bool isPresentingNewcomer() { return Windows::isOpen(WinName::NewItemWin) || Windows::isOpen(WinName::NewHeroWin); }

void showSpecialSkillWin(Node& icon) {
  const auto data = icon.component<ItemData>();
  if (!data || !data->specialSkillVo) return;
  if (auto* window = openWindow<ISpecialSkillWin>()) window->initData(data->specialSkillVo);
}

void showSpecialSkillWin(int skillId, const std::string& name, const std::string& info) {
  if (auto* window = openWindow<ISpecialSkillWin>()) window->initData(skillId, name, info);
}

void showShipInfoWin(const Goods& ship, bool isSend) {
  if (ship.rigInfoVo) return showShipInfoWin(ship.rigInfoVo, isSend);
  const auto rig = makeRef<proto_rig_info>();
  rig->rig_id = ship.goodsId;
  rig->rig_sort_id = ship.rigSortId;
  // Always asks the server, whatever isSend says, because this record holds just the id and sort
  // copied from the goods.
  showShipInfoWin(rig, true);
}

void showShipInfoWin(Ref<proto_rig_info> rig, bool isSend) {
  if (auto* window = openWindow<IShipInfoWin>()) window->showRigInfo(rig);
  if (!isSend) return;
  send_get_all_rig_info request{.user_id = rig->user_id};
  // A ship that somebody holds is asked for by its own id, from 1 up; otherwise the request names
  // the kind of ship through rig_id.
  if (rig->user_rig_id >= 1) {
    request.user_rig_id = rig->user_rig_id;
  } else {
    request.rig_id = rig->rig_id;
  }
  Net::send(request);
}

void showMemberBoxWin(const List<Ref<proto_guild_atk_info>>& guilds) { showMembers(guilds); }

void showMemberBoxWin(const List<Ref<proto_user_ask_info>>& players) { showMembers(players); }

void openNewGuideWin() {
  if (auto* guide = opened<INewGuideWin>()) return guide->sendGetNextSetp();
  openWindow(WinName::NewGuideWin);
}

void openHeroWin(std::int64_t userHeroId) {
  // Set before the window opens, so that the choice is there from its first moment.
  Common::chooseHeroId = userHeroId;
  openWindow(WinName::HeroWin);
}

void openBuyResWin(int goodsSortId) {
  if (auto* window = openWindow<IBuyResWin>()) window->buyResSortId = goodsSortId;
}

void openActivityType2() {
  Common::autoOpenActivityType = kLevelGiftTab;
  openWindow(WinName::ActivityWin);
}

void openLeagueWin() {
  // A guild id below 1 means no guild: 0 leads to the list to join, 1 to the guild's window. Both
  // userVo and its short_guild_info must be set by then.
  openWindow(Common::userVo->short_guild_info->guild_id < 1 ? WinName::JoinLeagueWin : WinName::LeagueWin);
}

void openPromotionWinWin() {
  playButtonSound();
  Common::shopType = kPremiumMoneyTab;
  openWindow(WinName::PromotionWin);
}

// The same toolId serves as the battle's id for one kind of raid and as the chess window's
// fbToolId for the other. For any further kind nothing opens, and the room and team windows stay
// as they are.
void joinRaidTeam(int raidTypeId, std::int64_t toolId) {
  if (raidTypeId == fb_type_config_lib::Intrusion_Fb) {
    openLiveBattle(toolId, BattleType::Invade, true);
  } else if (raidTypeId == fb_type_config_lib::Mystery) {
    if (auto* chess = openWindow<IChessWin>()) chess->fbToolId = toolId;
  } else {
    return;
  }
  Windows::close(WinName::RaidRoomWin);
  Windows::close(WinName::RaidTeamWin);
}

// Both arena types of the server become the one Arena, so the result can't be turned back into the
// server's type.
int convertBattleType(int serverBattleTypeId) {
  switch (serverBattleTypeId) {
    case BattleType::Server_Raid: return BattleType::Raid;
    case BattleType::Server_March: return BattleType::March;
    case BattleType::Server_Arena:
    case BattleType::Server_RealTimeArena: return BattleType::Arena;
    case BattleType::Server_Story: return BattleType::Story;
    case BattleType::Server_Peak: return BattleType::BaseBattle;
    case BattleType::Server_Invade: return BattleType::Invade;
    case BattleType::Server_Chess: return BattleType::Chess;
    case BattleType::Server_LeagueBase: return BattleType::LeagueBase;
    default: return 0;
  }
}

void openLiveBattle(std::int64_t battleId, int battleTypeClient, bool isIndex) {
  Common::openBattleType = OpenBattleType::Live;
  Common::battleId = battleId;
  Common::battleTypeClient = battleTypeClient;
  Common::isIndex = isIndex;
  openScene(WinName::Battle);
}

}  // namespace pelundo::IncClass
