/*
 * Runs the army window of one planet: it builds a row per team from the army reply and fills the
 * repair, upgrade and patrol boxes for the team whose row was tapped. Later pushes are matched to
 * ships by user_rig_id, replace their records in the icons and teams, and redraw the rows in
 * place. A repair is shown as soon as it is asked for, and its former record is kept so that a
 * refusal can bring it back.
 */
#include "galaxy/manor/manor_army_win.h"

#include "app/amounts.h"
#include "app/contracts/dispatch.h"
#include "app/names.h"
#include "app/sound.h"
#include "fleet/cards/item_rig_hero.h"
#include "protocol/deep_copy.h"
#include "ui/grid.h"

namespace pelundo {
namespace {

constexpr int kTeamSize = ItemManorArmyWinArmyList::kShips;
constexpr std::string_view kArmyList = "mainBox/armyListBox/armyListGridBox/armyList";
constexpr std::string_view kRepairBox = "repairBox";
constexpr std::string_view kRepairList = "repairBox/repairListBox/repairListGridBox/repairList";
constexpr std::string_view kUpgradeBox = "upgradeBox";
constexpr std::string_view kUpgradeList = "upgradeBox/upgradeListBox/upgradeListGridBox/upgradeList";
constexpr std::string_view kPatrolBox = "patrolBox";
constexpr std::string_view kPatrolList = "patrolBox/patrolListBox/patrolListGridBox/patrolList";

void reposition(Node& grid) {
  if (const auto layout = grid.component<Grid>()) layout->reposition();
}

}  // namespace

// A direction is the place of its row in the list, counted from 1. The order of the children
// therefore carries meaning: patrolTeams compares this number with the ships' team_direction.
void ManorArmyWin::created() {
  int index = 0;
  for (const Handle<Node>& child : get(kPatrolList)->children())
    child->attach<ItemManorArmyWinPatrolList>()->dir = ++index;
}

void ManorArmyWin::started() {
  onTap("mainBox/closeBt", [this] { clickCloseWin(); });
  for (const auto box : {"repairBox", "upgradeBox", "patrolBox"}) {
    Node& button = *get(concat(box, "/closeBt"));
    onTap(button, [&button] { IncClass::closeMiniWin(button); });
  }
  onTap("repairBox/autoRepairBt", [this] {
    // Asks for the opposite of what the switch shows without setting it here. The switch is turned
    // by setAtuoRepairBack.
    Net::send(send_set_planet_auto_repair{.map_goods_id = planetId, .is_auto_repair = !isOn("repairBox/autoRepairBt")});
  });
  for (const auto box : {"repairBox", "upgradeBox", "patrolBox"}) setActive(box, false);
}

void ManorArmyWin::initData(const recv_get_planet_army& reply) {
  setOn("repairBox/autoRepairBt", reply.is_auto_repair);
  // A second reply starts afresh: no icon or chosen team of the first survives it.
  allTeamItemVos.clear();
  allRigItemVos.clear();
  nowChooseTeamItem = {};
  setActive("mainBox", true);
  Node& list = *get(kArmyList);
  list.destroyChildren();
  // Each five places of the list are a team: a ship that the list holds absent leaves its team one ship short, rather
  // than taking the first ship of the next team into this one. A team of none is not shown.
  const auto& ships = reply.rig_list;
  // Only full groups of five places are read. With 12 places, teams start at 0 and 5, and the last
  // two places make none.
  for (int first = 0; first + kTeamSize <= ships.size(); first += kTeamSize) {
    List<Ref<proto_rig_info>> team;
    for (int place = first; place < first + kTeamSize; ++place) {
      if (ships[place]) team.push_back(ships[place]);
    }
    if (team.empty()) continue;
    const auto row = addRow<ItemManorArmyWinArmyList>(list);
    allTeamItemVos.push_back(row);
    // Drawing the row also fills allRigItemVos again, which was emptied above.
    row->initData(team);
  }
  reposition(list);
}

void ManorArmyWin::setAtuoRepairBack() { setOn("repairBox/autoRepairBt", !isOn("repairBox/autoRepairBt")); }

void ManorArmyWin::showRepairBox(ItemManorArmyWinArmyList& team) {
  setActive(kRepairBox, true);
  setText("repairBox/manorMoneyLab", IncClass::showGrouped(manorMoney));
  Node& list = *get(kRepairList);
  list.destroyChildren();
  // Puts ships under repair first, the longest time left leading: (true, 90), (true, 30), (false,
  // 0). Each row's initData then moves a damaged ship that still waits to the very front. The sort
  // changes the order of the team's own icons, not of a copy.
  team.rigItemVos.sort([](const auto& left, const auto& right) {
    const auto key = [](const ItemRigHero& icon) {
      const auto& repair = icon.rigDataVo->repair_info;
      return std::pair{repair && repair->is_repair, repair ? repair->rig_time : 0};
    };
    return key(*left) > key(*right);
  });
  for (const auto& icon : team.rigItemVos) {
    if (icon->rigDataVo->repair_info) addRow<ItemManorArmyWinRepairList>(list, icon->rigDataVo);
  }
  reposition(list);
}

void ManorArmyWin::showUpgradeBox(ItemManorArmyWinArmyList& team) {
  setActive(kUpgradeBox, true);
  setText("upgradeBox/manorMoneyLab", IncClass::showGrouped(manorMoney));
  Node& list = *get(kUpgradeList);
  list.destroyChildren();
  for (const auto& icon : team.rigItemVos) addRow<ItemManorArmyWinUpgradeList>(list, icon->rigDataVo);
  reposition(list);
}

void ManorArmyWin::showPatrolBox(ItemManorArmyWinArmyList& team) {
  setActive(kPatrolBox, true);
  List<Ref<proto_rig_info>> ships;
  // Counts over the ships of all teams, not just the chosen one, because a direction may be taken
  // by another team.
  for (const auto& icon : allRigItemVos) {
    if (icon) ships.push_back(icon->rigDataVo);
  }
  for (const auto& row : rowsOf<ItemManorArmyWinPatrolList>(*get(kPatrolList))) {
    // Must be set before initData, which decides from it whether the direction is free.
    row->teamNum = patrolTeams(ships, row->dir);
    row->initData(team);
  }
  reposition(*get(kPatrolList));
}

// Redraws the rows of the open upgrade box. The row of the given icon takes the icon's new record
// and plays the effect and sound. The others keep their record and are drawn again for the present
// money, and with a null icon that goes for every row.
void ManorArmyWin::refreshRigUp(ItemRigHero* icon) {
  if (!get(kUpgradeBox)->active()) return;
  for (const auto& row : rowsOf<ItemManorArmyWinUpgradeList>(*get(kUpgradeList))) {
    if (icon && row->dataVo->user_rig_id == icon->rigDataVo->user_rig_id) {
      row->initData(icon->rigDataVo);
      const auto effect = addTemplate("ItemCoreDeviceWinUpgradeEff", *row);
      effect->destroyAfter(1);
      SoundAction::PlayUISound("lvUpTip");
    } else {
      row->initData(row->dataVo);
    }
  }
}

void ManorArmyWin::takeArmyPush(const List<Ref<proto_rig_info>>& ships) {
  for (const auto& ship : ships) {
    if (!ship) continue;
    const auto icon =
        allRigItemVos.find([&](const auto& each) { return each && each->rigDataVo->user_rig_id == ship->user_rig_id; });
    if (icon) {
      // Read before initData hands the icon its new record. Afterwards both ranks would be the
      // same and no rise would be noticed.
      const int rankBefore = icon->rigDataVo->rig_rank;
      icon->initData(ship, true);
      if (ship->rig_rank > rankBefore) refreshRigUp(icon.get());
    }
    // The team takes the whole new record, so that its power and repairs are those of now.
    for (const auto& team : allTeamItemVos) {
      if (!team) continue;
      for (auto& held : team->rigVos.items()) {
        if (held->user_rig_id == ship->user_rig_id) held = ship;
      }
    }
    // News of the ship settles its pending repair, so a later refusal must not put the old record
    // back over it.
    if (ship->user_rig_id == repairingId) repairingId = 0;
  }
  // Done once all ships have been taken in, so that each team is drawn from its new records only.
  for (const auto& team : allTeamItemVos) {
    if (team) team->initData(team->rigVos);
  }
}

void ManorArmyWin::startRepair(const Ref<proto_rig_info>& ship) {
  repairingId = ship->user_rig_id;
  // Copied before the two changes below, or the copy would already hold the repair that it is
  // meant to undo.
  repairBefore = deepCopy(ship->repair_info);
  ship->repair_info->is_repair = true;
  ship->repair_info->rig_time = ship->repair_info->rig_need_time;
}

void ManorArmyWin::repairRefused() {
  // An id of 0 means that no repair is waiting for an answer.
  if (repairingId == 0) return;
  for (const auto& icon : allRigItemVos) {
    // The repair box draws from the icons' records and the team rows from rigVos, so the old
    // record has to return to both.
    if (icon && icon->rigDataVo->user_rig_id == repairingId) icon->rigDataVo->repair_info = repairBefore;
  }
  for (const auto& team : allTeamItemVos) {
    for (const auto& ship : team->rigVos) {
      if (ship->user_rig_id == repairingId) ship->repair_info = repairBefore;
    }
  }
  repairingId = 0;
  if (nowChooseTeamItem && get(kRepairBox)->active()) showRepairBox(*nowChooseTeamItem);
  for (const auto& team : allTeamItemVos) {
    if (team) team->initData(team->rigVos);
  }
}

void ManorArmyWin::refreshData() {
  BaseUI::refreshData();
  // The rows set the chosen team before they open a box, so without one there is no box to redraw.
  if (!nowChooseTeamItem) return;
  if (get(kRepairBox)->active()) showRepairBox(*nowChooseTeamItem);
  for (const auto& team : allTeamItemVos) {
    if (team) team->initData(team->rigVos);
  }
  // Null means that no ship has risen: the rows only follow the money, without effect or sound.
  refreshRigUp(nullptr);
  setText("upgradeBox/manorMoneyLab", IncClass::showGrouped(manorMoney));
}

// Used by the taps on a team row that leave for the map, where the manor has to close along with
// this window.
void ManorArmyWin::closeBoth() {
  closeWin();
  Windows::close(WinName::ManorWin);
}

}  // namespace pelundo
