/*
 * Draws the rows of the army window: its teams, and the ships or directions listed in the repair,
 * upgrade and patrol boxes. A tap on a team row makes that team the window's chosen one and opens
 * a box, whose rows then send the request. The rows work on ship records handed to them by
 * reference and take the planet's id and money from the window. Their initData serves both the
 * first fill and later redraws, so it may run many times on one row.
 */
#include "galaxy/manor/manor_army_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/common.h"
#include "app/constants/battle.h"
#include "app/contracts/galaxy.h"
#include "app/fun_id.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/navigation.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "fleet/cards/item_rig_hero.h"
#include "protocol/deep_copy.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_user_info.h"
#include "tables/map_area_config.h"
#include "tables/rig_config.h"
#include "texts/fleet/strengthen.h"
#include "texts/galaxy/manor.h"
#include "texts/results/planets.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr float kLockedAlpha = 0.4F;
constexpr std::string_view kPatrolBox = "patrolBox";

/// A ship without a placement record reads as placed nowhere, free.
const proto_rig_planet_info& placeOf(const proto_rig_info& ship) { return *ship.rig_planet_info; }

bool isUnderRepair(const proto_rig_info& ship) { return ship.repair_info && ship.repair_info->is_repair; }

// Without base values the maximum is 0, so a ship with 0 or more hit points doesn't count as
// damaged.
int maxHpOf(const proto_rig_info& ship) { return ship.base_info ? ship.base_info->max_hp : 0; }

void reposition(Node& grid) {
  if (const auto layout = grid.component<Grid>()) layout->reposition();
}

// This can be null, so each caller here tests it before use.
ManorArmyWin* armyWin() { return ManorArmyWin::Instance.get(); }

}  // namespace

// Counts the ships sent in this direction and divides by the size of a team, dropping the rest.
// With five ships to a team, ten ships give 2 and nine give 1.
int patrolTeams(const List<Ref<proto_rig_info>>& ships, int direction) {
  int count = 0;
  for (const auto& ship : ships) {
    if (ship && placeOf(*ship).team_direction == direction) ++count;
  }
  return count / ItemManorArmyWinArmyList::kShips;
}

// Hit points gained per second: the damage spread over the full repair time. A ship at 400 of 1000
// that needs 120 seconds gains 5 a second. Without a repair record, or with a time of 0 or less,
// the speed is 0 and nothing is divided by zero.
float repairSpeed(const proto_rig_info& ship) {
  const int needTime = ship.repair_info ? ship.repair_info->rig_need_time : 0;
  if (needTime <= 0) return 0;
  return static_cast<float>(maxHpOf(ship) - ship.now_hp) / static_cast<float>(needTime);
}

// Takes now_hp as the value at the start of the repair and adds what the time gone by has brought.
// With 400 hit points, a speed of 5, 120 seconds needed and 30 left, that is 5 * 90 + 400 = 850.
// The result has a meaning only during a repair, and the bar uses it only then.
float repairedHp(const proto_rig_info& ship) {
  const auto& repair = *ship.repair_info;
  return repairSpeed(ship) * static_cast<float>(repair.rig_need_time - repair.rig_time) +
         static_cast<float>(ship.now_hp);
}

// The team rows

void ItemManorArmyWinArmyList::initData(const List<Ref<proto_rig_info>>& ships) {
  // The window redraws a team by passing the row's own rigVos back in. Every id is then found, so
  // nothing is appended to the list while it is being walked. A ship already held isn't replaced
  // here: takeArmyPush swaps the record before it calls this.
  for (const auto& ship : ships) {
    if (ship && !rigVos.find([&](const auto& each) { return each->user_rig_id == ship->user_rig_id; })) {
      rigVos.push_back(ship);
    }
  }
  // The first ship stands for the whole team's place and state. This is a copy, so it follows
  // later changes only through the next initData. A team of none gets a blank record.
  infoVo = makeRef(rigVos.empty() ? proto_rig_planet_info{} : placeOf(*rigVos.front()));
  int power = 0;
  for (const auto& ship : rigVos) power += ship->power;
  setText("allPowerNumLab", IncClass::showGrouped(power));
  const int state = infoVo->team_state;
  setText("stateLab", IncClass::getTeamState(state));
  // One ship under repair is enough to keep the whole team from being free, whatever its state
  // says.
  isRepair = rigVos.find([](const auto& ship) { return isUnderRepair(*ship); }) != nullptr;
  isFree = !isRepair && state == ArmyState::Free;
  setActive("stateLab", !isFree);
  const auto area = map_area_config::find(infoVo->map_area_id);
  setText("positionLab", concat("[u]",
                                IncClass::placeTextAt(area ? area->Name() : std::string(),
                                                      static_cast<float>(infoVo->x), static_cast<float>(infoVo->y)),
                                "[/u]"));
  setActive("positionLab", state != 0);
  // Written after the state's own text in order to replace it: the repair takes precedence on the
  // label.
  if (isRepair) setText("stateLab", Inter(text::RepairingNow));
  const bool isDamaged = rigVos.find([](const auto& ship) { return ship->now_hp < maxHpOf(*ship); }) != nullptr;
  get("functionList/repairBt")->component<Button>()->setEnabled(isDamaged);
  for (const auto button : {"upgradeBt", "supportBt", "patrolBt"}) {
    get(concat("functionList/", button))->component<Button>()->setEnabled(isFree);
  }
  // The patrol and call back buttons take turns: only one of them shows, depending on whether the
  // team is on patrol.
  setActive("functionList/patrolBt", state != ArmyState::ManorPatrol);
  setActive("functionList/callBackBt", state == ArmyState::ManorPatrol);
  // The ids are collected anew on each draw, while icons stay and are added only for ships that
  // have none yet. A new icon also joins the window's list, through which pushes and the patrol
  // count find it.
  userRigIdList.clear();
  for (const auto& ship : rigVos) {
    if (!rigItemVos.find([&](const auto& icon) { return icon->rigDataVo->user_rig_id == ship->user_rig_id; })) {
      const auto icon = addRow<ItemRigHero>(*get("shipList"));
      icon->initData(ship, false);
      icon->deleteHero();
      rigItemVos.push_back(icon);
      if (auto* window = armyWin()) window->allRigItemVos.push_back(icon);
    }
    userRigIdList.push_back(ship->user_rig_id);
  }
  reposition(*get("shipList"));
  // Laid out only now, since the buttons shown or hidden above change which places are taken.
  reposition(*get("functionList"));
  // Faded while closed, without a word: the patrol tells what it needs once it is tapped.
  get("functionList/supportBt")
      ->setAlpha(IncClass::tipUnlockFun(FunId::isOpenManorSupport, UnlockTip::Never) ? 1 : kLockedAlpha);
  get("functionList/patrolBt")
      ->setAlpha(IncClass::tipUnlockFun(FunId::isOpenManorPatrol, UnlockTip::Never) ? 1 : kLockedAlpha);
  bind();
}

// The repair part dates from the last initData, while is_kill is read from the ships at the moment
// of the call.
bool ItemManorArmyWinArmyList::isBusy() const {
  return isRepair || rigVos.find([](const auto& ship) { return ship->is_kill; }) != nullptr;
}

// Binds the taps once, although initData runs on every redraw. The handlers read the row's fields
// when tapped, so they need no new binding after a change.
void ItemManorArmyWinArmyList::bind() {
  if (isBound) return;
  isBound = true;
  onTap("functionList/repairBt", [this] {
    if (auto* window = armyWin()) {
      // The choice has to be kept in the window, because refreshData and repairRefused later
      // redraw the open box for this team.
      window->nowChooseTeamItem = *this;
      window->showRepairBox(*this);
    }
  });
  onTap("functionList/upgradeBt", [this] {
    if (auto* window = armyWin()) {
      window->nowChooseTeamItem = *this;
      window->showUpgradeBox(*this);
    }
  });
  onTap("functionList/supportBt", [this] {
    auto* window = armyWin();
    if (!window) return;
    if (isBusy()) return IncClass::tipTextWin(text::PlanetTeamBusy);
    ensureWindow<ICivilizationMapWin>();
    // The planet and the ships are put in Common before closing, where they outlast this window
    // and its rows.
    Common::battleReadyPlanetId = window->planetId;
    Common::battleReadyPlanetArmyList = userRigIdList;
    window->closeBoth();
  });
  onTap("functionList/patrolBt", [this] {
    auto* window = armyWin();
    if (!window) return;
    if (isBusy()) return IncClass::tipTextWin(text::PlanetTeamBusy);
    if (!IncClass::tipUnlockFun(FunId::isOpenManorPatrol, UnlockTip::Always)) return;
    window->nowChooseTeamItem = *this;
    window->showPatrolBox(*this);
  });
  onTap("functionList/callBackBt", [this] {
    auto* window = armyWin();
    if (!window || rigItemVos.empty()) return;
    window->nowChooseTeamItem = *this;
    // The patrol to stop is named by the team_id in the first ship's placement, hence the check
    // above that there is an icon.
    Net::send(send_stop_planet_patrol{.planet_id = window->planetId,
                                      .missionid = placeOf(*rigItemVos.front()->rigDataVo).team_id});
  });
  onTap("positionLab", [this] {
    IncClass::gotoMoveToMap(infoVo->map_area_id, infoVo->x, infoVo->y);
    if (auto* window = armyWin()) window->closeBoth();
  });
}

// The repair rows

void ItemManorArmyWinRepairList::initData(Ref<proto_rig_info> ship) {
  dataVo = ship;
  const auto icon = get("itemRigHero")->ensure<ItemRigHero>();
  icon->initData(ship, false);
  icon->deleteHero();
  // A missing record is replaced by a blank one in the ship itself, because the code below, tick
  // and repair all read through it.
  if (!ship->repair_info) ship->repair_info = makeRef<proto_rig_repair_info>();
  const proto_rig_repair_info& record = *ship->repair_info;
  const int maxHp = maxHpOf(*ship);
  const bool isRepairing = record.is_repair;
  // Damaged ships that wait for a repair come first.
  if (!isRepairing && ship->now_hp < maxHp) node().setSiblingIndex(0);
  setActive("repairBt", !isRepairing);
  setText("tipsLab", Inter(text::RepairingNow));
  setActive("tipsLab", isRepairing);
  // Without the window the money counts as 0, which disables any repair that has a cost.
  const int money = armyWin() ? armyWin()->manorMoney : 0;
  const Handle<Label> cost = get<Label>("repairBt/needNumLab");
  cost->setText(IncClass::showGrouped(record.need_metal));
  cost->setColor(money < record.need_metal ? ColorType::RedColor : ColorType::NoColor);
  get("repairBt")->component<Button>()->setEnabled(money >= record.need_metal);
  // Both values are kept for tick, which adds the speed to the hit points once a second instead of
  // working them out again.
  _repairSpeed = repairSpeed(*ship);
  _nowHp = repairedHp(*ship);
  setText("nameLab", icon->rigGoodsVo->name);
  setText("typeLab", icon->rigGoodsVo->rigTypeName);
  // At least 1, so that a ship without a maximum doesn't make the bar divide by zero.
  const float whole = static_cast<float>(std::max(1, maxHp));
  setFill("barImg", isRepairing ? _nowHp / whole : static_cast<float>(ship->now_hp) / whole);
  setText("barImg/timeLab", isRepairing ? IncClass::secondToTime(record.rig_time)
                                        : Inter(text::FullRepairTakes, IncClass::secondToTime(record.rig_need_time)));
  setActive("barImg/timeLab", true);
  // A ship at full strength has nothing to repair. This must follow the lines above, which may
  // have shown these parts.
  if (ship->now_hp >= maxHp) {
    for (const auto part : {"repairBt", "tipsLab", "barImg/timeLab"}) setActive(part, false);
  }
  // Repairing a ship runs initData again on the same row, so a timer that is already pending is
  // kept. A second one would make the time run twice as fast.
  if (isRepairing && !isTimerPending("repair")) every("repair", 0, 1, [this] { tick(); });
  onTap("repairBt", [this] { repair(); });
}

// Counts down in the ship's own record, not in a copy. The time before the step decides: with 2
// seconds left the ticks show 1, then 0, and the third one hides the row and closes the gap in the
// list.
void ItemManorArmyWinRepairList::tick() {
  auto& repair = *dataVo->repair_info;
  const int before = repair.rig_time--;
  if (before < 1) {
    cancelTimer("repair");
    node().setActive(false);
    if (node().parent()) reposition(*node().parent());
    return;
  }
  _nowHp += _repairSpeed;
  setActive("barImg/timeLab", true);
  setText("barImg/timeLab", IncClass::secondToTime(repair.rig_time));
  setFill("barImg", _nowHp / static_cast<float>(std::max(1, maxHpOf(*dataVo))));
}

// Shows the repair as running without waiting for the reply. The window keeps the old record, so
// that repairRefused can undo this. The money is compared again because it may have changed since
// the button was drawn.
void ItemManorArmyWinRepairList::repair() {
  auto* window = armyWin();
  if (!window || window->manorMoney < dataVo->repair_info->need_metal) return;
  Net::send(send_repair_planet_rig{.planet_id = window->planetId, .id = dataVo->user_rig_id});
  setActive("repairBt", false);
  // Comes before initData, which reads is_repair and the time left to draw the countdown and start
  // the timer.
  window->startRepair(dataVo);
  initData(dataVo);
}

// The upgrade rows

void ItemManorArmyWinUpgradeList::initData(Ref<proto_rig_info> ship) {
  dataVo = ship;
  const auto now = get("itemRigHero1")->ensure<ItemRigHero>();
  now->initData(ship, true);
  setText("nameLab", now->rigGoodsVo->name);
  setText("typeLab", now->rigGoodsVo->rigTypeName);
  const int money = armyWin() ? armyWin()->manorMoney : 0;
  const Handle<Label> cost = get<Label>("upgradeBt/needNumLab");
  cost->setText(IncClass::showGrouped(ship->need_league_money));
  cost->setColor(money < ship->need_league_money ? ColorType::RedColor : ColorType::NoColor);
  get("upgradeBt")->component<Button>()->setEnabled(money >= ship->need_league_money);
  // The same ship one rank up, as the next row of its class describes it.
  auto next = deepCopy(ship);
  // Rank, id and power are changed in the copy only, since the ship's own record is shown
  // elsewhere too. If the table has no row for the next rank, the copy keeps the present rig_id.
  next->rig_rank = ship->rig_rank + 1;
  if (const auto row = rig_config::findFirst(
          [&](const auto& each) { return each.RigSortId == ship->rig_sort_id && each.Rank == ship->rig_rank + 1; })) {
    next->rig_id = row->Id;
  }
  next->power = ship->next_base_info ? ship->next_base_info->power : 0;
  get("itemRigHero2")->ensure<ItemRigHero>()->initData(next, true);
  // A next rank without base values or with a power of 0 means that there is none: the preview and
  // the button give way to the label for the last rank.
  const bool isLast = next->power == 0;
  setActive("maxTipsLab", isLast);
  setActive("itemRigHero2", !isLast);
  setActive("upgradeBt", !isLast);
  onTap("upgradeBt", [this] { upgrade(); });
}

// Checks the money first, then the civilization's cap, which is the highest rank that can be
// reached. With a cap of 5, a ship of rank 4 sends the request and one of rank 5 gets the tip.
void ItemManorArmyWinUpgradeList::upgrade() {
  auto* window = armyWin();
  if (!window) return;
  if (window->manorMoney < dataVo->need_league_money) return IncClass::tipTextWin(text::PlanetMoneyShort);
  const int cap = Common::userVo->civilization_max_rank;
  if (dataVo->rig_rank < cap) {
    return Net::send(send_planet_up_army{.map_goods_id = window->planetId, .id = dataVo->user_rig_id});
  }
  IncClass::tipWin(Inter(text::CivilizationRankCap, cap));
}

// The patrol rows

void ItemManorArmyWinPatrolList::initData(ItemManorArmyWinArmyList& team) {
  // Needs dir and teamNum beforehand: the window numbers the rows once when it is created and sets
  // teamNum before each call. Only a direction without a team can be chosen.
  mainItem = team;
  setActive("stateLab1", teamNum == 0);
  setActive("stateLab2", teamNum > 0);
  get("patrolBt")->component<Button>()->setEnabled(teamNum == 0);
  setText("patrolBt/btLab", Inter(teamNum == 0 ? text::PatrolThisWay : text::PatrolTaken));
  onTap("patrolBt", [this] {
    auto* window = armyWin();
    // The team is tested as well, because its row is destroyed when a new army reply rebuilds the
    // list.
    if (!window || !mainItem) return;
    List<std::int64_t> ids;
    for (const auto& icon : mainItem->rigItemVos) ids.push_back(icon->rigDataVo->user_rig_id);
    Net::send(send_start_planet_patrol{.planet_id = window->planetId, .user_rig_id_list = ids, .direction = dir});
    window->setActive(kPatrolBox, false);
  });
}

}  // namespace pelundo
