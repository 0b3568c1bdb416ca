/*
 * Shows what a probe reports about a chosen map object and offers the orders that fit it.
 * started() takes the object, picks the parts by its sort and ownership, and asks for the probe;
 * the answers come later through requestData(), which fills the window, offers a paid probe or
 * renews ship rows. The methods share dataVo, so nothing may be shown or ordered before started()
 * has set it. Attack orders first write the target into the shared Common fields, then open the
 * dispatch window and close this one.
 */
#include "map/windows/npc_info_win.h"

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/contracts/modes.h"
#include "app/dialogs.h"
#include "app/item_goods.h"
#include "app/map_names.h"
#include "app/names.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/window.h"
#include "map/item/map_item.h"
#include "map/map.h"
#include "map/windows/item_npc_info_win_user_near_list.h"
#include "map/windows/map_target.h"
#include "protocol/128_map_info.h"
#include "protocol/200_main.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "tables/map_res_config.h"
#include "tables/planet_config.h"
#include "tables/planet_line_config.h"
#include "texts/map/ring.h"
#include "texts/map/windows.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

using ShipRow = ItemNpcInfoWinUserNearList;

constexpr char kShipList[] = "userNearBox/userNearGridBox/userNearList";
constexpr char kBootyList[] = "monsterBox/monsterBootyListBox/monsterBootyGridBox/monsterBootyList";
constexpr float kPictureSide = 100;
constexpr float kBootyScale = 0.9F;

// Ties a goods sort to the label of its amount. showCargo() walks the table both to fill the
// labels and to take these goods out of the booty rows, so a sort added here leaves those rows.
struct ResourceLabel {
  int goodsSortId;
  const char* path;
};
constexpr ResourceLabel kResourceLabels[] = {{GoodsSort::GameMoney, "resourceBox/gameMoney"},
                                             {GoodsSort::Metal, "resourceBox/metal"},
                                             {GoodsSort::Particle, "resourceBox/particle"}};

// Decides which box the window starts with. A fleet counts only with a positive user_id, so one
// with 0 or less starts with the booty box; showCargo() chooses again for fleets once the report
// is in.
bool holdsResources(const proto_map_info& object) {
  using namespace MapItemSort;
  if (isFleet(object.sort_id)) return object.user_id > 0;
  return isAnyOf(object.sort_id, {ManorBuildTower, ManorBuildMetal, ManorBuildParticle, ManorBuildBattery});
}

// showReport() calls this for whatever object the window shows, deposit or not, so sorts outside
// the three need the default.
const char* depositIcon(int sortId) {
  switch (sortId) {
    case MapItemSort::Money: return "ResourcesIcon1";
    case MapItemSort::Metal: return "ResourcesIcon3";
    case MapItemSort::Particle: return "ResourcesIcon4";
    default: return "";
  }
}

// The distance is measured only within the player's own area; an object in another area gets a
// dash.
std::string distanceFromHome(const proto_map_info& object) {
  if (object.map_area_id != Common::userVo->my_area_id) return "-";
  return toText(shownDistance(homePlace(), placeOf(object)));
}

/// In a boss area a fleet goes home by the nearest safe gate.
void leaveBossArea(Vec2 from) {
  // The order goes through the team held by the boss window, not through the object shown here.
  // Without that window, its team or a loaded map, no order is given.
  const auto* hud = opened<IBossCrossSysWin>();
  if (!hud || !hud->myTeam || !Common::mapDataVo) return;
  auto gates =
      Common::mapDataVo->map_list.filter([](auto& object) { return object->sort_id == MapItemSort::SafeGate; });
  // Sorted by distance from the given place, the front gate is the nearest: of gates 5 and 3 away,
  // the one at 3 is taken.
  gates.sortBy([from](const auto& gate) { return glm::distance(from, placeOf(*gate)); });
  if (!gates.empty()) hud->myTeam->doGoBattle(gates.front());
}

bool isWarAllowedIn(int areaId) { return IncClass::checkIsAllowWar(Common::userVo->my_area_id, areaId); }

}  // namespace

void NpcInfoWin::started() {
  // Remembered so that destroyed() can tell whether the choice is still the one this window opened
  // with.
  openedFrom_ = Common::nowMapItem;
  Common::nowMapVo = dataVo = chosenObject();
  // Buttons, parts and the probe all need an object, so the window closes before any of them is
  // set up.
  if (!dataVo) return closeWin();
  bindButtons();
  chooseParts();
  probe(*dataVo);
}

// This comes a moment after the closing, by when the player may have chosen another object.
void NpcInfoWin::destroyed() {
  // The two shared fields are compared separately: one may already hold a newer choice, and is
  // then kept, while the other is cleared.
  if (Common::nowMapItem == openedFrom_) Common::nowMapItem = nullptr;
  if (Common::nowMapVo == dataVo) Common::nowMapVo = nullptr;
}

void NpcInfoWin::bindButtons() {
  onTap("atkBt", [this] { sendCheckAttack(); });
  onTap("callBackBt", [this] { callBackArmy(); });
  onTap("ruleBt", [this] { setActive("ruleBox", true); });
  for (const char* closer : {"ruleBox/clickBox", "ruleBox/closeBt"}) {
    // The closer is captured by value because the tap comes after the loop has ended. It points to
    // a string literal, which outlives the window.
    onClick(closer, [this, closer] { IncClass::closeMiniWin(get(closer)); });
  }
}

// Works from the map object alone, before the report arrives. The booty box is the remaining case:
// it shows for what neither holds resources nor is a resource point.
void NpcInfoWin::chooseParts() {
  const proto_map_info& object = *dataVo;
  const bool hasBooty = !holdsResources(object) && !isResourcePoint(object.sort_id);
  setActive("resourceBox", holdsResources(object));
  setActive("mineBox", isResourcePoint(object.sort_id));
  setActive("monsterBox", hasBooty);
  setActive("ruleBt", hasBooty);
  setActive("atkBt", !isMine(object) && !isOfMyGuild(object) && object.state != ArmyState::Mine);
  // A fleet that is already in the Back state gets no recall button.
  setActive("callBackBt", isFleet(object.sort_id) && isMine(object) && object.state != ArmyState::Back);
}

std::string NpcInfoWin::shownName() const {
  // A res_id below 1 has no row in map_res_config, so the name is the owner's: 0 gives the user's
  // name, 7 the name in row 7.
  return dataVo->res_id < 1 ? IncClass::getUserName(dataVo) : map_res_config::GetObj(dataVo->res_id)->Name();
}

void NpcInfoWin::refreshData() {
  BaseUI::refreshData();
  // Each row is given the ship it already holds, which redraws it without asking the server.
  for (ShipRow& row : rowsOf<ShipRow>(get(kShipList))) row.initData(row.dataVo);
}

void NpcInfoWin::requestData(const ServerData& frame) {
  // A window that closes at its start for want of an object takes no report, which would be of none.
  if (!dataVo) return;
  handle(
      frame, [this](const recv_map_ui_probe_map_info& report) { showReport(report); },
      [this](const recv_map_ui_probe& reply) { offerPaidProbe(reply); },
      [this](const recv_ref_team_rig_info& push) { refreshShips(push); });
}

// The report

void NpcInfoWin::showReport(const recv_map_ui_probe_map_info& report) {
  // A negative spy_lv is taken to mean that the object is gone. Nothing of such a report is shown;
  // the object's traces are removed instead.
  if (report.spy_lv < 0) return forgetVanished(report);
  setText("battlePoint", IncClass::showGrouped(report.fire_power));
  setSprite("mineBox/goodsImg", depositIcon(dataVo->sort_id));
  setText("mineBox/goodsNum", IncClass::showGrouped(report.now_num));
  showCargo(report);
  showIdentity();
  showShips(report);
}

void NpcInfoWin::forgetVanished(const recv_map_ui_probe_map_info& report) {
  // The map may hold no item for this object, and the nearby list may not be open, so each is
  // tested before it is told to drop the object.
  if (const Handle<MapItem> item = Map::findMapItem(report.id, report.map_sort_id)) item->destroyItem();
  if (auto* nearby = opened<INearMapWin>()) nearby->deleteMapItem(report.id, report.map_sort_id);
  closeWin();
}

void NpcInfoWin::showIdentity() {
  setText("userName", shownName());
  setText("useTime", distanceFromHome(*dataVo));
  // Fleets share one picture; other objects take theirs from the map_res_config row of their
  // res_id.
  showFitted(get<Sprite>("userImg"),
             isFleet(dataVo->sort_id) ? kFleetPicture : map_res_config::GetObj(dataVo->res_id)->Pic, kPictureSide);

  setActive("userLeagueName", guildOf(*dataVo) != 0);
  // Leaves before short_guild_info is read, which only an object with a guild needs.
  if (guildOf(*dataVo) == 0) return;
  setText("userLeagueName", IncClass::getGuildName(dataVo->short_guild_info));
  setSprite("userLeagueName/leagueIconImg", concat("league", dataVo->short_guild_info->guild_icon_id));
}

void NpcInfoWin::showCargo(const recv_map_ui_probe_map_info& report) {
  // Goods that the report holds absent are left out.
  const auto goodsList = present(report.goods_list);
  if (isFleet(dataVo->sort_id)) {
    // For a fleet the report overrides chooseParts(): a single Item or Material is enough. A fleet
    // with Metal and one Item shows the booty box and hides the resource box.
    const bool hasBooty = goodsList.any([](const auto& goods) {
      return isAnyOf(goods->goods_sort_id, {GoodsSort::Item, GoodsSort::Material});
    });
    setActive("monsterBox", hasBooty);
    setActive("resourceBox", !hasBooty);
  }

  auto cargo = goodsList.filter([](auto& goods) { return goods->goods_sort_id != GoodsSort::LeagueGameMoney; });
  cargo.sortByDescending([](const auto& goods) { return goods->rank; });
  // Each of these resources goes to its own label, 0 if the report has none, and then leaves the
  // cargo, so the rows below show only the rest. Metal 500 and one Item give 500 on the metal
  // label, 0 on the other two, and one booty row.
  for (const ResourceLabel& label : kResourceLabels) {
    const auto isThisResource = [&](const auto& goods) { return goods->goods_sort_id == label.goodsSortId; };
    const auto amounts = cargo.filter(isThisResource);
    setText(label.path, IncClass::showGrouped(amounts.empty() ? 0 : amounts.back()->num));
    cargo.removeIf(isThisResource);
  }
  for (ItemGoods& icon : fillRows<ItemGoods>(get(kBootyList), cargo)) {
    icon.node().setScale(kBootyScale);
    if (dataVo->user_id < 0) icon.hideNum();
  }
}

void NpcInfoWin::showShips(const recv_map_ui_probe_map_info& report) {
  get(kShipList)->destroyChildren();
  // Fleets and ships that the report holds absent are left out.
  const auto teams = present(report.user_list);
  // Tested before front() is read. The old rows are already destroyed, so a report without fleets
  // leaves the list empty.
  if (teams.empty()) return;
  const proto_index_fort_team_info& team = *teams.front();
  const auto ships = present(team.hero_list);
  // Only the first fleet is listed. Its rows share this context: the id comes from the report, the
  // owner from the fleet, the sort and area from the map object.
  const ShipRow::Fleet fleet{
      .teamId = report.id, .userId = team.user_id, .mapSortId = dataVo->sort_id, .mapAreaId = dataVo->map_area_id};
  fillRows<ShipRow>(get(kShipList), ships, fleet);

  // The hero's picture replaces the one from showIdentity() only for a fleet whose first ship has
  // hero_info. Otherwise that picture stays.
  if (!isFleet(dataVo->sort_id) || ships.empty() || !ships.front()->hero_info) return;
  setActive("userImg", false);
  setActive("heroImg", true);
  setSprite("heroImg", team.user_pic);
}

void NpcInfoWin::refreshShips(const recv_ref_team_rig_info& push) {
  // A ship that the push holds absent names no row, so the rows stay as they were.
  for (const auto& ship : present(push.hero_list)) {
    for (ShipRow& row : rowsOf<ShipRow>(get(kShipList))) {
      // Rows are matched by user_rig_id, so a pushed ship that is not listed adds no row.
      if (row.dataVo->user_rig_id == ship->user_rig_id) row.initData(ship);
    }
  }
}

void NpcInfoWin::offerPaidProbe(const recv_map_ui_probe& reply) {
  // A price below 1 means there is nothing to offer.
  if (!IncClass::getBackResult(reply.result) || reply.need_money < 1) return;
  // Built now and captured by value, so the confirmation sends exactly the request that was
  // priced.
  const send_map_ui_probe request{.is_index = IncClass::checkIsIndexArea(dataVo->map_area_id),
                                  .id = dataVo->id,
                                  .map_sort_id = dataVo->sort_id,
                                  .is_money = true};
  IncClass::confirmWin(Inter(text::PayToProbe, reply.need_money), {this, [request] { Net::send(request); }});
}

// Orders

void NpcInfoWin::sendCheckAttack() {
  // The target, battle id and power must be in the shared fields before the dispatch window opens.
  aimDispatchAt(*dataVo, shownName());
  Common::battleId = dataVo->battle_info->battle_id;
  Common::battleTargetPower = dataVo->power;
  openAttackDispatch();
  closeWin();
}

void NpcInfoWin::callBackArmy() {
  IncClass::confirmUnlessSkipped(Inter(dataVo->state == ArmyState::Trading ? text::RecallConvoy : text::RecallFleet),
                                 {this, [this] { recall(); }}, PrefsName::ofPlayer(PrefsName::IsNoTipCallBackArmy));
}

void NpcInfoWin::recall() {
  // A fleet in a boss area leaves through a gate. Elsewhere the object's own id goes to the server
  // as the mission id.
  if (isBossArea(dataVo->map_area_id)) {
    leaveBossArea(placeOf(*dataVo));
  } else {
    Net::send(send_re_call{.is_index = IncClass::checkIsIndexArea(dataVo->map_area_id), .mission_id = dataVo->id});
  }
  closeWin();
}

void NpcInfoWin::atkPlanet() {
  // The object's id is used as a key of planet_config, so this is only for planets. The check runs
  // only if besiege() gets as far as asking.
  besiege([this] { return isWarAllowedIn(planet_config::GetObj(dataVo->id)->Map_Area_Id); });
}

void NpcInfoWin::atkGate() {
  besiege([lane = planet_line_config::GetObj(dataVo->id)] {
    // The arguments are turned round: the value sought is Safe and the list is the gate's two
    // ends, so one safe end is enough to refuse.
    if (isAnyOf(AreaSort::Safe, {sortOfArea(lane->FromAreaId), sortOfArea(lane->ToAreaId)})) {
      IncClass::tipTalkWin(text::GateOfSafeArea);
      return false;
    }
    return isWarAllowedIn(lane->FromAreaId) && isWarAllowedIn(lane->ToAreaId);
  });
}

// A gate is besieged as a planet is, at its end in the object's own area. An attack under way may always be joined.
void NpcInfoWin::besiege(const std::function<bool()>& isWarAllowed) {
  aimDispatchAt(*dataVo, map_res_config::GetObj(dataVo->res_id)->Name());
  // Set after aimDispatchAt(), so this sort is the one that stands.
  Common::battleMapSortId = MapItemSort::Planet;
  Common::battleId = 0;
  // The order of the cases matters. With a mission_id of 12 the attack is joined without asking
  // about war; next, an object of the player's guild just closes the window; only then is the war
  // check run, and a refusal leaves the window open.
  if (dataVo->mission_id >= 1) {
    Common::missionId = dataVo->mission_id;
  } else if (isOfMyGuild(*dataVo)) {
    return closeWin();
  } else if (!isWarAllowed()) {
    return;
  }
  openAttackDispatch();
  closeWin();
}

}  // namespace pelundo
