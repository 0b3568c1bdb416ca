// The planet's defenders: its own army, which the lord manages in the army window, and the teams that commanders of
// the holder's camp station on it.

#include "app/amounts.h"
#include "app/common.h"
#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/dialogs.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/names/war.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/tips.h"
#include "fleet/cards/item_rig_hero.h"
#include "galaxy/manor/manor_army_win.h"
#include "galaxy/manor/manor_win.h"
#include "protocol/200_main.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_team_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_user_team_info.h"
#include "texts/galaxy/manor.h"
#include "texts/map/ring.h"

namespace pelundo {
namespace {

// Two separate requests feed this part of the window. The planet's own army is asked for by
// showForceBox and shown by getArmyInfo in ManorArmyWin, while the stationed teams are asked for
// by showUserForceBox and become rows in getUserArmyList. A row that holds a team can recall it,
// and a row without one offers to station a team through the war window, whose target is passed in
// fields of Common. A push about the army also rewrites the totals kept in nowVo before the main
// panel is redrawn.
constexpr int kCaptains = 5;
constexpr std::string_view kArmyBox = "AnchorCenter/userArmyBox";
constexpr std::string_view kArmyList = "AnchorCenter/userArmyBox/armyListBox/armyListGridBox/userArmyList";

}  // namespace

// A null team makes this the empty place. The station button shows and the method returns before
// it reads the team or the player's details, which is why addEmptyArmyRow can pass a blank player.
void ItemLeagueWinManorArmyList::initData(Ref<proto_user_team_info> player, Ref<proto_team_info> team) {
  teamVo = player;
  dataVo = team;
  setActive("teamBox", bool(team));
  setActive("garrisonArmyBt", !team);
  onTap("garrisonArmyBt", [this] { userGarrisonArmy(); });
  if (!team) return;
  for (int k = 1; k <= kCaptains; ++k) setActive(concat("teamBox/position", k), false);
  int power = 0;
  int k = 0;
  for (const auto& captain : team->hero_list) {
    // The null test runs first, so a gap uses up no place: captain, null, captain fills positions
    // 1 and 2. A sixth captain is neither drawn nor added to the power.
    if (!captain || ++k > kCaptains) continue;
    const std::string place = concat("teamBox/position", k);
    setActive(place, true);
    setActive(concat(place, "/chooseBt"), false);
    const auto card = get(concat(place, "/itemRigHero"))->ensure<ItemRigHero>();
    card->deleteAllState();
    card->initData(captain);
    // A captain without rig info still gets a card but adds nothing to the total.
    if (captain->user_rig_info) power += captain->user_rig_info->power;
  }
  setText("teamBox/nameLab", IncClass::getUserName(player->short_user_name));
  setText("teamBox/powerNumLab", IncClass::showGrouped(power));
  setActive("teamBox/backBt", player->user_id == Common::userId);
  onTap("teamBox/backBt", [this] { callBackArmy(); });
}

void ItemLeagueWinManorArmyList::callBackArmy() {
  IncClass::confirmWin(Inter(text::RecallFleet),
                       {this, [this] {
                          Net::send(send_re_call{.is_index = IncClass::checkIsIndexArea(dataVo->map_area_id),
                                                 .mission_id = dataVo->team_id});
                          // The row goes as soon as the request is sent, without waiting for an
                          // answer. The window is then reached through its own Instance, because
                          // the row should not be used once its node is destroyed.
                          node().destroy();
                          if (auto* window = ManorWin::Instance.get()) window->addEmptyArmyRow();
                        }});
}

void ItemLeagueWinManorArmyList::userGarrisonArmy() {
  auto* window = ManorWin::Instance.get();
  if (!window || !window->nowVo) return;
  const proto_planet_info& planet = *window->nowVo;
  if (planet.battle_id > 0) return IncClass::tipTextWin(text::NoStationInBattle);
  // The whole target is written before the window opens. This needs short_guild_info and
  // planetConfigVo to be set by then.
  Common::battleTypeClient = BattleType::Sigle;
  Common::battleMapSortId = MapItemSort::Planet;
  Common::battleMapId = planet.id;
  Common::battleMapX = IncClass::showMapLocationX(static_cast<float>(planet.x));
  Common::battleMapY = IncClass::showMapLocationY(static_cast<float>(planet.y));
  Common::battleTUserName = IncClass::getGuildName(planet.short_guild_info);
  Common::battleTUserId = planet.user_id;
  Common::battleTLeagueId = planet.short_guild_info->guild_id;
  Common::battleTWorldCamp = planet.short_guild_info->world_camp_id;
  Common::battleAreaId = window->planetConfigVo->Map_Area_Id;
  openWindow(WinName::WarWin);
}

void ManorWin::bindArmy() {
  onTap("AnchorCenter/adminBox/shipBt", [this] { showForceBox(true); });
  onTap("AnchorCenter/adminBox/userShipBt", [this] { showUserForceBox(true); });
}

void ManorWin::showForceBox(bool) {
  if (hasPlanet()) Net::send(send_get_planet_army{.map_goods_id = nowVo->id});
}

void ManorWin::getArmyInfo(Ref<recv_get_planet_army> reply) {
  armyVo = reply;
  // With no planet held, the window gets id 0 and funds of 0.
  const int planetId = hasPlanet() ? nowVo->id : 0;
  const int money = hasPlanet() ? nowVo->league_money : 0;
  // The army window is made at once; when it is open already, it shows the new reply in place of the old.
  auto* window = openWindow<ManorArmyWin>();
  if (!window) return;
  window->planetId = planetId;
  window->manorMoney = money;
  window->initData(*reply);
}

void ManorWin::setAutoRepairBack(const recv_set_planet_auto_repair& reply) {
  if (IncClass::getBackResult(reply.result) && ManorArmyWin::Instance) ManorArmyWin::Instance->setAtuoRepairBack();
}

void ManorWin::refreshNpcArmyInfo(const recv_ref_planet_army& push) {
  if (auto* army = ManorArmyWin::Instance.get()) army->takeArmyPush(push.rig_list);
  if (!hasPlanet()) return;
  // The list stands for the whole army, so the totals restart from zero instead of being added to.
  // Ships of power 100 and 250 with a null between them give a power of 350 and a count of 2.
  nowVo->team_power = 0;
  nowVo->team_num = 0;
  for (const auto& ship : push.rig_list) {
    if (!ship) continue;
    nowVo->team_power += ship->power;
    ++nowVo->team_num;
  }
  showPlanetInfo();
}

void ManorWin::showUserForceBox(bool) {
  if (!hasPlanet()) return;
  setActive(kArmyBox, true);
  Net::send(send_get_planet_user_team{.map_goods_id = nowVo->id});
}

void ManorWin::getUserArmyList(const recv_get_planet_user_team& reply) {
  Node& list = *get(kArmyList);
  list.destroyChildren();
  bool hasOwn = false;
  for (const auto& player : reply.user_list) {
    if (!player) continue;
    hasOwn = hasOwn || player->user_id == Common::userId;
    for (const auto& team : player->team_list) {
      if (team) addRow<ItemLeagueWinManorArmyList>(list, player, team);
    }
  }
  // A player who already has an entry in the reply gets no empty place; it returns through
  // callBackArmy.
  if (!hasOwn) addEmptyArmyRow();
}

void ManorWin::addEmptyArmyRow() {
  Node& list = *get(kArmyList);
  const auto row = addRow<ItemLeagueWinManorArmyList>(list, makeRef<proto_user_team_info>(), Ref<proto_team_info>());
  // Index 0 puts the empty place above the teams already listed.
  row->node().setSiblingIndex(0);
}

}  // namespace pelundo
