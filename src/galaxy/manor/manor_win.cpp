// The planet window: the planet record and its pushes, the information panel with the rules for each action, the
// protection countdown, and attacking, joining, watching and finding the planet on the map.

#include "galaxy/manor/manor_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/common.h"
#include "app/constants/battle.h"
#include "app/constants/guild.h"
#include "app/constants/map.h"
#include "app/contracts/galaxy.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/names/war.h"
#include "app/navigation.h"
#include "app/red_points.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/time_formats.h"
#include "dispatch/stars/item_stellar.h"
#include "galaxy/manor/manor_army_win.h"
#include "galaxy/star_map/civilization_map_win.h"
#include "protocol/120_star_map.h"
#include "protocol/proto_user_info.h"
#include "tables/world_camp_config.h"
#include "texts/galaxy/manor.h"
#include "texts/guild/league_shop.h"
#include "ui/label.h"

namespace pelundo {
namespace {

// The smallest guild id that counts as a real guild. Lower ids, such as the 0 of a guildless
// player, mean that nobody holds the planet.
constexpr int kLeastGuildId = 100000;
// Glory below this is drawn in yellow: 29 is, 30 is not.
constexpr int kFewGlory = 30;
constexpr std::string_view kInfo = "AnchorCenter/infoBox";
constexpr std::string_view kStar = "AnchorCenter/starBox";
constexpr std::string_view kAdmin = "AnchorCenter/adminBox";

// The time kept in the player's record, not the device's clock; protection times are measured
// against it.
int now() { return Common::userVo->system_time; }

bool isRealGuild(std::int64_t guildId) { return guildId >= kLeastGuildId; }

std::string path(std::string_view box, std::string_view child) { return concat(box, "/", child); }

}  // namespace

// Decides from its arguments alone which actions a planet offers, so the same planet, player and
// time give the same answer. During a battle exactly one of join and look is on: join for a player
// who may attack and is not yet in, look for everybody else. Without a battle only attack is
// possible, and protection removes it.
ManorButtons manorButtons(const proto_planet_info& planet, const proto_user_info& player, int now, bool mayAttack,
                          bool isCampArea) {
  const auto& owner = *planet.short_guild_info;
  const std::int64_t myGuild = player.short_guild_info->guild_id;
  const bool battle = planet.battle_id > 0;
  const bool isIn = planet.user_id_list.contains(player.user_id);
  // A planet is protected up to the second before cool_time: with cool_time 1000 it still is at
  // 999 and no longer at 1000.
  const bool isProtected = planet.cool_time - now >= 1;
  const bool isLord = planet.user_id == player.user_id;
  // A guildless player's id 0 must not match a free planet's.
  const bool isOwn = isRealGuild(owner.guild_id) && owner.guild_id == myGuild;
  const int myCamp = player.world_camp_id;
  // Guild membership opens the defence, a guild post with the right power opens the lord tools and
  // the money transfer, and only the lord's own id opens the lord's buttons. The user ship button
  // goes by camp instead; requiring at least 1 keeps two sides without a camp from matching. C++
  // demands that these initializers keep the order in which the struct declares its fields.
  return ManorButtons{
      .atk = !battle && mayAttack && !isProtected,
      .join = battle && mayAttack && !isIn,
      .look = battle && (!mayAttack || isIn),
      .business = planet.user_id >= 1 && isOwn,
      .lordTools = isOwn && IncClass::checkLeaguePower(player.guild_post, LeaguePower::Manor_App, false),
      .defense = isOwn,
      .userShip = owner.world_camp_id == myCamp && myCamp >= 1 && !isCampArea,
      .lordOnly = isLord,
      .transferMoney =
          isOwn && IncClass::checkLeaguePower(player.guild_post, LeaguePower::Manor_Money, false) && planet.user_id > 0,
  };
}

void ManorWin::created() {
  onTap(path(kStar, "atkBt"), [this] { atkPlanet(); });
  // Joining runs the same method as attacking; the planet's battle_id, copied there, carries the
  // difference.
  onTap(path(kStar, "joinBt"), [this] { atkPlanet(); });
  onTap(path(kStar, "lookBt"), [this] { lookViewBattle(); });
  onTap(path(kInfo, "positionLab"), [this] { gotoMap(); });
  onTap(path(kAdmin, "fortBt"), [this] { openManorBuildWin(); });
  for (const auto box :
       {"defenseUpBox", "businessBox", "shopBox", "userArmyBox", "chooseBox", "transferMoneyBox", "setLordBox"}) {
    // The lambda keeps a reference to this node, so the close button has to live as long as its
    // handler.
    Node& button = *get(concat("AnchorCenter/", box, "/closeBt"));
    onTap(button, [&button] { IncClass::closeMiniWin(button); });
  }
  bindLord();
  bindMoney();
  bindDefence();
  bindArmy();
  bindBusiness();
}

void ManorWin::started() {
  // Everything that depends on the planet starts hidden, since its record arrives only with a
  // reply. showButtons() later turns on what the player may use.
  for (const auto button :
       {"cocBt", "setLordBt", "defenseBt", "userShipBt", "shipBt", "fortBt", "transferMoneyBt", "purchaseBt"}) {
    setActive(path(kAdmin, button), false);
  }
  for (const auto button : {"transferBt", "giveUpBt", "campImg", "moneyLab/addBt"})
    setActive(path(kInfo, button), false);
  for (const auto button : {"atkBt", "joinBt", "lookBt", "tipsLab", "gameMoneyBox", "metalBox", "particleBox"}) {
    setActive(path(kStar, button), false);
  }
  for (const auto box : {"defenseBox", "defenseUpBox", "businessBox", "userArmyBox", "transferMoneyBox"}) {
    setActive(concat("AnchorCenter/", box), false);
  }
  // Another part of the game can leave a planet id here to have it opened. The id is cleared once
  // the request is out, so the next opening of the window does not ask for the same planet again.
  if (Common::autoOpenManorPlanetId < 1) return;
  const int planetId = Common::autoOpenManorPlanetId;
  const auto row = planet_config::GetObj(planetId);
  Net::send(send_map_planet_info{.is_index = IncClass::checkIsIndexArea(row->Map_Area_Id), .map_goods_id = planetId});
  Common::autoOpenManorPlanetId = 0;
}

void ManorWin::closing() {
  // Area 1 stands in when the window closes before a planet has arrived, as planetAreaId() needs a
  // record.
  Net::send(send_close_map_planet_info{.is_index = IncClass::checkIsIndexArea(hasPlanet() ? planetAreaId() : 1)});
}

void ManorWin::requestData(const ServerData& frame) {
  // Replies and pushes for the whole window come in here and go to one method per message type.
  // Some handlers take a Ref, which lets them hold on to the reply after this call.
  handle(
      frame, [this](const recv_map_planet_info& reply) { getManorInfo(reply); },
      [this](const recv_ref_guild_planet_list& push) { refreshPlanet(push); },
      [this](const recv_get_planet_member_list& reply) { getSetLordMemberList(reply); },
      [this](const recv_get_transfer_guild_list& reply) { getLeagueList(reply); },
      [](const recv_transfer_planet& reply) { IncClass::getBackResult(reply.result); },
      [this](const recv_planet_shop_list& reply) { getShopList(reply); },
      [this](const recv_planet_buy_goods& reply) { buyItemBack(reply); },
      [this](Ref<recv_get_planet_equip_list> reply) { getEquipInfo(reply); },
      [this](const recv_ref_planet_equip& push) { refreshEquipInfo(push); },
      [this](Ref<recv_get_planet_army> reply) { getArmyInfo(reply); },
      [this](const recv_set_planet_auto_repair& reply) { setAutoRepairBack(reply); },
      [this](const recv_ref_planet_army& push) { refreshNpcArmyInfo(push); },
      [this](const recv_get_planet_user_team& reply) { getUserArmyList(reply); },
      [this](Ref<recv_get_planet_shop_info> reply) { getBusinessInfo(reply); },
      [this](const recv_ref_planet_task_list& reply) { refreshTaskList(reply); },
      [](const recv_planet_reco_star& reply) { IncClass::getBackResult(reply.result); },
      [](const recv_repair_planet_rig& reply) {
        // The army window marks a ship as under repair before the server has answered. A refusal
        // has to reach it so that it can take the mark back, provided it is still open.
        if (!IncClass::getBackResult(reply.result) && ManorArmyWin::Instance) ManorArmyWin::Instance->repairRefused();
      });
}

bool ManorWin::showsBusiness() const { return get("AnchorCenter/businessBox")->active(); }

bool ManorWin::showsUserArmy() const { return get("AnchorCenter/userArmyBox")->active(); }

// Reads nowVo untested, so hasPlanet() must hold first, as closing(), lookViewBattle() and
// gotoMap() make sure.
int ManorWin::planetAreaId() const { return planet_config::GetObj(nowVo->id)->Map_Area_Id; }

void ManorWin::getManorInfo(const recv_map_planet_info& reply) {
  setActive(path(kStar, "tipsLab"), false);
  // The countdown of the previous record stops before the new one is looked at. A reply without a
  // planet ends right after this and leaves the old record in place.
  cancelTimer("readyBattleTimer");
  if (!reply.planet_info) return;
  nowVo = reply.planet_info;
  nowMyLeagueMoney = reply.league_money;
  // Both table rows have to be set before showPlanetInfo(), which draws nothing without
  // planetConfigVo and reads the area's name and sort.
  planetConfigVo = planet_config::GetObj(nowVo->id);
  mapAreaConfigVo = map_area_config::GetObj(planetConfigVo->Map_Area_Id);
  // The owner camp's daily truce protects the planet as its own shield does.
  const int truce = IncClass::checkIsReadyBattle(nowVo->short_guild_info->world_camp_id, false);
  // The later of the two ends wins. At time 1000 with 600 seconds of truce, a shield ending at
  // 1200 is moved to 1600, while one ending at 2000 stays. The change is made in the record
  // itself, so the buttons and the countdown both follow it.
  if (truce > 0 && nowVo->cool_time < now() + truce) nowVo->cool_time = now() + truce;
  if (nowVo->cool_time - now() > 0 && !isTimerPending("readyBattleTimer")) {
    every("readyBattleTimer", 0, 1, [this] { tickProtection("readyBattleTimer"); });
  }
  setActive(path(kStar, "joinBt"), nowVo->battle_id > 0);
  showPlanetInfo();
}

void ManorWin::refreshPlanet(const recv_ref_guild_planet_list& push) {
  for (const auto& planet : push.planet_list) {
    if (!planet) continue;
    nowVo = planet;
    if (get("AnchorCenter/shopBox")->active()) {
      // Visible shop rows are drawn again from the data they already hold, now against the new
      // planet record.
      for (const auto& row :
           rowsOf<ItemManorWinShopList>(*get("AnchorCenter/shopBox/shopListBox/shopGridBox/shopList"))) {
        row->initData(row->dataVo);
      }
    }
    if (auto* stars = CivilizationMapWin::Instance.get()) {
      stars->refreshData(0);
      // The planet box of the chosen area shows this planet's holder: its details are asked for again.
      const auto& chosen = stars->nowChooseStellar;
      if (chosen && chosen->mapAreaConfigVo && stars->get("AnchorRight/manorBox")->active()) {
        Net::send(send_get_area_detailed_info{.map_area_id = chosen->mapAreaConfigVo->Id});
      }
    }
  }
  // The pushed funds are taken only if they belong to the guild holding this planet. A negative
  // amount leaves the known figure alone, while 0 is accepted as a real balance.
  if (hasPlanet() && push.league_money >= 0 && push.guild_id == nowVo->short_guild_info->guild_id) {
    nowMyLeagueMoney = push.league_money;
  }
  showPlanetInfo();
}

// Redraws the panel from nowVo after a reply or a push, so it has to stand being called again and
// again. It does nothing until both the record and its table row are there.
void ManorWin::showPlanetInfo() {
  if (!hasPlanet() || !planetConfigVo) return;
  const proto_planet_info& planet = *nowVo;
  const bool isLord = planet.user_id == Common::userId;
  if (isLord) {
    // A new object is made from the offer, so buyMoneyVo does not point into the planet record.
    if (planet.buy_league_money_info) buyMoneyVo = makeRef(*planet.buy_league_money_info);
    if (auto army = ManorArmyWin::Instance.get()) {
      // The army window gets the new funds before it is told to redraw, and only for the planet's
      // lord.
      army->manorMoney = planet.league_money;
      army->refreshData();
    }
  }
  // This method runs on every push, and the pending test keeps each run from adding another
  // ticking timer.
  if (planet.cool_time - now() > 0 && !isTimerPending("stopBattleTimer")) {
    every("stopBattleTimer", 0, 1, [this] { tickProtection("stopBattleTimer"); });
  }
  setSprite(path(kStar, "starImg"), planetConfigVo->Pic);
  const bool isHeld = planet.short_guild_info->guild_id >= kLeastGuildId;
  // A battle outranks ownership: a held planet under attack shows the attack state, and held or
  // free appears only when battle_id is below 1.
  if (planet.battle_id >= 1) {
    setSprite(path(kStar, "stateImg"), "TitleStateImg_2");
    setText(path(kStar, "stateImg/stateLab"), Inter(text::PlanetUnderAttack));
  } else {
    setSprite(path(kStar, "stateImg"), isHeld ? "TitleStateImg_1" : "TitleStateImg_0");
    setText(path(kStar, "stateImg/stateLab"), Inter(isHeld ? text::PlanetHeld : text::PlanetFree));
  }
  showYields();
  showCamp();
  showButtons();
  const Handle<Label> glory = get<Label>(path(kInfo, "gloryNumLab"));
  glory->setText(IncClass::showGrouped(planet.glory));
  glory->setColor(planet.glory < kFewGlory ? ColorType::YellowColor : ColorType::NoColor);
  const std::string areaName = mapAreaConfigVo->Name();
  setText(path(kInfo, "starNameLab"), concat(areaName, "-", planetConfigVo->Name()));
  setSprite(path(kInfo, "leagueIconImg"), concat("league", planet.short_guild_info->guild_icon_id));
  setText(path(kInfo, "leagueIconImg/nameLab"), IncClass::getGuildName(planet.short_guild_info));
  // An empty name means that there is no lord, and a text saying so takes its place.
  const std::string lord = IncClass::getUserName(planet.short_user_name);
  setText(path(kInfo, "leaderLab"), lord.empty() ? Inter(text::PlanetNoLord) : lord);
  setText(path(kInfo, "positionLab"),
          concat("[u]", IncClass::placeTextAt(areaName, static_cast<float>(planet.x), static_cast<float>(planet.y)),
                 "[-]"));
  setText(path(kInfo, "moneyLab"), IncClass::showGrouped(planet.league_money));
  setText(path(kInfo, "armyLab"), planet.team_num);
  setText(path(kInfo, "powerLab"), IncClass::showGrouped(planet.team_power));
  setActive(path(kAdmin, "cocBt/redPoint"), planet.shop_task_num > 0);
  const int myCamp = Common::userVo->world_camp_id;
  // The notice shows to players of another camp and to those without one. The second test is
  // needed because a campless player and a campless owner would otherwise match at 0.
  setActive(path(kAdmin, "noTips"), planet.short_guild_info->world_camp_id != myCamp || myCamp < 1);
}

void ManorWin::showCamp() {
  const int camp = nowVo->short_guild_info->world_camp_id;
  setSprite(path(kInfo, "campImg"), world_camp_config::GetObj(camp)->CampBigImg);
  // In a camp area the picture shows even when the owner has no camp; elsewhere it needs a camp of
  // at least 1.
  setActive(path(kInfo, "campImg"), camp >= 1 || mapAreaConfigVo->Area_Sort == AreaSort::Camp);
}

void ManorWin::showButtons() {
  const bool isCampArea = mapAreaConfigVo->Area_Sort == AreaSort::Camp;
  // Collects what manorButtons() cannot look up for itself: the clock, the attack rule and the
  // sort of the area. The results below set every button both ways, so one that was allowed before
  // disappears when the right to it ends.
  const ManorButtons shown =
      manorButtons(*nowVo, *Common::userVo, now(), IncClass::checkIsAllowAttackPlanet(nowVo, false), isCampArea);
  setActive(path(kStar, "atkBt"), shown.atk);
  setActive(path(kStar, "joinBt"), shown.join);
  setActive(path(kStar, "lookBt"), shown.look);
  setActive(path(kAdmin, "cocBt"), shown.business);
  setActive(path(kAdmin, "setLordBt"), shown.lordTools);
  setActive(path(kInfo, "transferBt"), shown.lordTools);
  setActive(path(kInfo, "giveUpBt"), shown.lordTools);
  setActive(path(kAdmin, "defenseBt"), shown.defense);
  setActive(path(kAdmin, "userShipBt"), shown.userShip);
  for (const auto button : {"shipBt", "fortBt", "purchaseBt"}) setActive(path(kAdmin, button), shown.lordOnly);
  setActive(path(kInfo, "moneyLab/addBt"), shown.lordOnly);
  setActive(path(kAdmin, "transferMoneyBt"), shown.transferMoney);
}

void ManorWin::tickProtection(std::string_view timer) {
  // The time left is worked out anew on each tick instead of being counted down, so a pushed
  // change of cool_time shows at the next one. With cool_time 1200 at time 1110, 90 seconds are
  // left.
  const int left = hasPlanet() ? nowVo->cool_time - now() : 0;
  if (left > 0) {
    setActive(path(kStar, "tipsLab"), true);
    setText(path(kStar, "tipsLab"), Inter(text::ProtectedFor, IncClass::secondToTime(left)));
    return;
  }
  setActive(path(kStar, "tipsLab"), false);
  // Two timers share this method, and the name passed in lets each cancel itself and not the
  // other.
  cancelTimer(timer);
}

void ManorWin::atkPlanet() {
  // The rule is asked again at the tap, because the record or the time may have changed since the
  // buttons were drawn.
  if (!hasPlanet() || !IncClass::checkIsAllowAttackPlanet(nowVo, true)) return;
  const int areaId = planetConfigVo->Map_Area_Id;
  Common::battleAreaId = areaId;
  Common::battleTLeagueId = nowVo->short_guild_info->guild_id;
  Common::battleTWorldCamp = nowVo->short_guild_info->world_camp_id;
  Common::battleTUserName = planetConfigVo->Name();
  // Carries a running battle's id when joining; the button for a fresh attack shows only when
  // there is none.
  Common::battleId = nowVo->battle_id;
  Common::battleMapSortId = MapItemSort::Planet;
  Common::battleMapId = nowVo->id;
  // Converted to the coordinates that players read, while gotoMap() passes the raw ones.
  Common::battleMapX = IncClass::showMapLocationX(static_cast<float>(nowVo->x));
  Common::battleMapY = IncClass::showMapLocationY(static_cast<float>(nowVo->y));
  Common::battleTypeClient = BattleType::Sigle;
  openWindow(WinName::WarWin);
}

void ManorWin::lookViewBattle() {
  if (!hasPlanet()) return;
  // The scene is opened last, after the battle to watch has been written into Common.
  Common::battleId = nowVo->battle_id;
  Common::openBattleType = 1;
  Common::isIndex = IncClass::checkIsIndexArea(planetAreaId());
  Common::battleTypeClient = 0;
  openScene("Battle");
}

void ManorWin::gotoMap() {
  if (!hasPlanet()) return;
  // Area and spot are read from the record before the windows that cover the map are closed.
  IncClass::gotoMoveToMap(planetAreaId(), nowVo->x, nowVo->y);
  closeWin();
  Windows::close(WinName::LeagueWin);
  Windows::close(WinName::CivilizationMapWin);
}

void ManorWin::openManorBuildWin() {
  // Type 2 makes the building list describe instead of place, and take its area from the open
  // planet window.
  openWindow<IManorBuildWin>([](IManorBuildWin& window) { window.type = 2; });
}

void ManorWin::refreshData() {
  BaseUI::refreshData();
  IncClass::refreshRes(*get("AnchorCenter/defenseBox/AnchorTopRight"));
  // Shows what is left of the shop allowance against its maximum, both from fields of this window.
  setText("AnchorCenter/shopBox/nowManorMoney",
          Inter(text::ShopAllowanceLeft, IncClass::showGroupedOf(nowAllowManorMoney, maxAllowManorMoney)));
}

}  // namespace pelundo
