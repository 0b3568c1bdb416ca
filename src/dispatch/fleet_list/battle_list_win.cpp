/*
 * Drives a sliding panel with three tabs. openTab stores the tab in
 * Common::autoOpenBattleListType, clears the lists and sends that tab's request; the reply comes
 * back through requestData, which fills the rows. Fleet rows are matched by mission id, so a later
 * push can update, add or remove single rows without rebuilding the list. Fleet rows call back
 * into showRigList and hideRigList for a box of ship details, which is sized from measurements
 * that created() takes before anything resizes it.
 */
#include "dispatch/fleet_list/battle_list_win.h"

#include <fmt/format.h>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/hints.h"
#include "app/names/guild.h"
#include "app/red_points.h"
#include "app/rows.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "dispatch/fleet_list/fleet_row.h"
#include "dispatch/fleet_list/place_rows.h"
#include "engine/tween.h"
#include "hud/fortress_areas.h"
#include "hud/sys_win.h"
#include "map/map.h"
#include "map/ring/map_item_act_box.h"
#include "protocol/112_missions.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "tables/map_area_config.h"
#include "texts/dispatch/fleet_list.h"
#include "texts/hud/hud.h"
#include "ui/grid.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

// The panel's x while it is out of sight; x 0 is its place on screen. started() puts it here and
// slideOut() brings it back here.
constexpr float kSlideWidth = 726;
constexpr float kSlideSeconds = 0.5F;

constexpr int kFleetTab = 0;
constexpr int kGatheringTab = 1;
constexpr int kFortressTab = 2;

struct ListTab {
  int id;
  std::string_view button;
  std::string_view box;
};

// The ids are also the values of Common::autoOpenBattleListType, so an opener that sets it picks
// the tab. Button and box are paths below moveBox.
constexpr ListTab kListTabs[] = {{kFleetTab, "shipInfoBt", "battleBox"},
                                 {kGatheringTab, "gatherBt", "gatherBox"},
                                 {kFortressTab, "fortressBt", "fortressBox"}};

/// One ship in the details of a fleet.
class ItemBattleListWinShipInfoList final : public View {
 public:
  void initData(const proto_rig_info& ship) {
    setText("nameLab", IncClass::getGoodsVo(GoodsSort::Rig, ship.rig_id)->name);
    IncClass::setStarImg(*get<Sprite>("shipRankImg"), ship.rig_rank);
    // The bar shows the share of the hull that is left: 300 of 1200 points fill a quarter of it.
    setFill("hpBarBg", ratio(ship.now_hp, ship.base_info->max_hp));
  }
};

/// Marks the row and moves it to the top, when it holds the captain whom the opener wants pointed out.
void pointOutWantedCaptain(ItemBattleListWinBattleList& row) {
  const std::int64_t wanted = Common::autoOpenManorBusinessHeroId;
  if (wanted <= 0 || !row.dataVo->hero_list.any([&](auto& hero) { return hero && hero->user_hero_id == wanted; }))
    return;
  // Cleared at the first match, so that one row is marked and a later refresh of the list does not
  // mark it again. While no row matches, the wish stays for the next reply.
  Common::autoOpenManorBusinessHeroId = 0;
  row.node().setSiblingIndex(0);
  IncClass::buttonTip(*row.get("bg"));
}

}  // namespace

void BattleListWin::created() {
  moveBox = get("panelBox/moveBox");
  battleList = moveBox->get("battleBox/listBox/gridBox/battleList");
  gatherList = moveBox->get("gatherBox/listBox/gridBox/gatherList");
  shipInfoBox = get("shipInfoBox");
  // Height, pivot and list height are taken here, while the layout is still untouched.
  // fitShipInfoBox changes the box on each showing and has to start from these, or its changes
  // would add up.
  shipInfoBoxHeight = shipInfoBox->size().y;
  shipInfoBoxPivot = shipInfoBox->pivot();
  shipListHeight = shipInfoBox->get("shipList")->size().y;
}

void BattleListWin::started() {
  onClick("clickBox", [this] { slideOut(); });
  for (const ListTab& tab : kListTabs) onTap(*moveBox->get(tab.button), [this, id = tab.id] { openTab(id); });
  onTap(*moveBox->get("fortressBox/helpBt"), [] { IncClass::showHelpWin(WinName::FortressInfoListWin, ""); });

  // The panel has to stand outside before openTab below starts the slide towards x 0, or there
  // would be no way left to slide.
  moveBox->setX(kSlideWidth);
  moveBox->get("fortressBt")->setActive(areaHasFortresses());
  hideRigList();
  openTab(Common::autoOpenBattleListType);
  if (Map::Instance && Map::Instance->mapItemActBox) Map::Instance->mapItemActBox->hideActBox();
  IncClass::refreshRedPoint();
}

bool BattleListWin::showsGatherings() const { return Common::autoOpenBattleListType == kGatheringTab; }

void BattleListWin::openTab(int tab) {
  // The refusal comes before the tab is stored, so a locked fortress tab leaves the stored tab and
  // the lists as they were.
  if (tab == kFortressTab && !IncClass::tipUnlockFun(FunId::isOpenWorldCamp)) return;
  Common::autoOpenBattleListType = tab;
  // This also turns back a slide out, whose catcher is hidden.
  setActive("clickBox", true);
  tween::move(*moveBox, {0, moveBox->position().y}, kSlideSeconds, {.ease = Ease::Out});
  for (const ListTab& each : kListTabs) {
    moveBox->get<Sprite>(each.button)->setOn(each.id == tab);
    moveBox->get(each.box)->setActive(each.id == tab);
  }

  // Sends the request for fleets or gatherings. It has none for the fortresses, which need the
  // area id and are asked for at the end of this method.
  refreshData();
  if (tab != kFortressTab) return;
  setText("panelBox/moveBox/fortressBox/titleLab", map_area_config::GetObj(Common::mapAreaId)->Name());
  Net::send(send_get_area_world_camp_fort_list{.map_area_id = Common::mapAreaId});
}

void BattleListWin::refreshData() {
  hideRigList();
  battleList->destroyChildren();
  gatherList->destroyChildren();
  if (Common::autoOpenBattleListType == kFleetTab) Net::send(send_get_mission_list{});
  if (Common::autoOpenBattleListType == kGatheringTab) Net::send(send_get_mass_list{});
}

void BattleListWin::slideOut() {
  // Hidden at once, so that a second tap cannot start the slide again. The window itself closes
  // when the slide is done.
  setActive("clickBox", false);
  tween::move(*moveBox, {kSlideWidth, moveBox->position().y}, kSlideSeconds,
              {.ease = Ease::In, .onDone = {this, [this] { closeWin(); }}});
}

void BattleListWin::closing() {
  if (SysWin::Instance) SysWin::Instance->showBattleListButtons(true);
}

void BattleListWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_mission_list& reply) { showMissions(reply); },
      [this](const recv_ref_mission_list& reply) { updateMissions(reply); },
      [this](const recv_get_mass_list& reply) { showGatherings(reply); },
      [this](const recv_get_area_world_camp_fort_list& reply) { showFortresses(reply); });
}

void BattleListWin::showMissions(const recv_get_mission_list& reply) {
  showCount(reply.now_num, reply.max_num);
  moveBox->get("battleBox")->setActive(true);
  moveBox->get("gatherBox")->setActive(false);
  auto missions = present(reply.mission_list);
  // Fleets in battle come first, by falling battle id, and among equal ids the convoys come last.
  // With ids 0 (trading), 7 and 0 (moving), the order is 7, moving, trading.
  missions.sortByDescending([](auto& each) { return std::pair(each->battle_id, each->state != ArmyState::Trading); });
  int place = 0;
  for (const auto& mission : missions) {
    const FleetRow row = showMission(mission);
    row->node().setName(fmt::format("{}{}", className<ItemBattleListWinBattleList>(), ++place));
    // Needs the row's dataVo, so it comes after showMission has filled the row.
    pointOutWantedCaptain(*row);
  }
}

void BattleListWin::updateMissions(const recv_ref_mission_list& reply) {
  // A push that arrives while another tab is shown is dropped. Nothing is lost by it, as opening
  // the fleet tab asks for the whole list again.
  if (!battleList->activeInTree()) return;
  showCount(reply.now_num, reply.max_num);
  // Missions that the push holds absent are left out.
  for (const auto& mission : present(reply.mission_list)) {
    // A mission type of 0 in a push means that the fleet is gone, and its row is removed. Other
    // types update the fleet's row or add one.
    if (mission->mission_type != 0) {
      showMission(mission);
    } else if (const FleetRow row = findRow(mission->id)) {
      row->node().destroy();
    }
  }
}

void BattleListWin::showCount(int nowNum, int maxNum) {
  setText("panelBox/moveBox/battleBox/numLab", Inter(text::FleetsOut, fmt::format("{}/{}", nowNum, maxNum)));
}

BattleListWin::FleetRow BattleListWin::findRow(std::int64_t missionId) const {
  return rowsOf<ItemBattleListWinBattleList>(battleList).find([&](auto& row) { return row->dataVo->id == missionId; });
}

BattleListWin::FleetRow BattleListWin::showMission(const Ref<proto_mission_info>& mission) {
  // Looking for the row first keeps one row per mission id, also when a push and a full reply both
  // bring the same fleet. A new row is added without sorting.
  const FleetRow row = findRow(mission->id);
  if (!row) return addRow<ItemBattleListWinBattleList>(battleList, mission);
  row->initData(mission);
  return row;
}

void BattleListWin::showGatherings(const recv_get_mass_list& reply) {
  const bool hasGuild = Common::userVo->short_guild_info->guild_id != 0;
  // A player without a guild gets the hint only if there is nothing to list; rallies that the
  // server sends anyway are shown. The return leaves both boxes as they are.
  if (!hasGuild && present(reply.mass_list).empty()) return IncClass::tipTextWin(text::NeedsGuild);
  moveBox->get("gatherBox")->setActive(true);
  moveBox->get("battleBox")->setActive(false);
  fillRows<ItemBattleListWinGatherList>(gatherList, present(reply.mass_list));
}

void BattleListWin::showFortresses(const recv_get_area_world_camp_fort_list& reply) {
  moveBox->get("fortressBox/stopTipsLab")->setActive(false);
  fillRows<ItemBattleListWinFortressList>(moveBox->get("fortressBox/listBox/gridBox/fortressList"),
                                          present(reply.fort_list));
}

void BattleListWin::showRigList(const proto_mission_info& mission) {
  const Handle<Node> ships = shipInfoBox->get("shipList");
  ships->destroyChildren();
  shipInfoBox->setActive(true);
  std::int64_t power = 0;
  for (const auto& captain : present(mission.hero_list)) {
    // A captain without a ship gets no row and adds no power.
    if (!captain->user_rig_info) continue;
    power += captain->user_rig_info->power;
    addRow<ItemBattleListWinShipInfoList>(ships, *captain->user_rig_info);
  }
  setText("shipInfoBox/powerLab", IncClass::showGrouped(power));
  fitShipInfoBox();
}

// The box is as tall as the fleet's ships, up to the most that the layout gives room for, so that three leave no
// empty band beneath them. Its top stays where the layout put it and its bottom rises to the margin below the last
// ship, so that what it holds keeps its place.
void BattleListWin::fitShipInfoBox() {
  Grid& list = *shipInfoBox->get("shipList")->component<Grid>();
  list.reposition();
  const auto rows = list.bounds();
  // The part of the box around the list stays fixed and the list's part shrinks. With a box of
  // 500, a list of 400 and rows 240 tall, the height is 500 - 400 + 240 = 340; rows of 600 are cut
  // to 400, which gives 500 again.
  const float height = shipInfoBoxHeight - shipListHeight + (rows ? std::min(rows->height(), shipListHeight) : 0.0F);
  const float top = (1.0F - shipInfoBoxPivot.y) * shipInfoBoxHeight;
  shipInfoBox->setHeight(height);
  // The pivot moves so that the top keeps its distance from it. With a layout pivot of 0.5 and a
  // height of 500, that distance is 250; at a height of 340 the pivot becomes 1 - 250/340, about
  // 0.26.
  shipInfoBox->setPivot({shipInfoBoxPivot.x, 1.0F - top / height});
}

void BattleListWin::hideRigList() { shipInfoBox->setActive(false); }

}  // namespace pelundo
