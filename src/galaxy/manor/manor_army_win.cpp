#include "galaxy/manor/manor_army_win.h"

#include "app/colors.h"
#include "app/common.h"
#include "app/constants/battle.h"
#include "app/contracts/galaxy.h"
#include "app/fun_id.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/navigation.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/battle.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "fleet/cards/item_rig_hero.h"
#include "galaxy/manor/manor_win.h"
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

constexpr int kTeamSize = 5;
constexpr float kLockedAlpha = 0.4F;
constexpr std::string_view kArmyList = "mainBox/armyListBox/armyListGridBox/armyList";
constexpr std::string_view kRepairBox = "repairBox";
constexpr std::string_view kRepairList = "repairBox/repairListBox/repairListGridBox/repairList";
constexpr std::string_view kUpgradeBox = "upgradeBox";
constexpr std::string_view kUpgradeList = "upgradeBox/upgradeListBox/upgradeListGridBox/upgradeList";
constexpr std::string_view kPatrolBox = "patrolBox";
constexpr std::string_view kPatrolList = "patrolBox/patrolListBox/patrolListGridBox/patrolList";

/// A ship without a placement record reads as placed nowhere, free.
const proto_rig_planet_info& placeOf(const proto_rig_info& ship) { return *ship.rig_planet_info; }

bool isUnderRepair(const proto_rig_info& ship) { return ship.repair_info && ship.repair_info->is_repair; }

int maxHpOf(const proto_rig_info& ship) { return ship.base_info ? ship.base_info->max_hp : 0; }

void reposition(Node& grid) {
  if (const auto layout = grid.component<Grid>()) layout->reposition();
}

ManorArmyWin* armyWin() { return ManorArmyWin::Instance.get(); }

}  // namespace

int patrolTeams(const List<Ref<proto_rig_info>>& ships, int direction) {
  int count = 0;
  for (const auto& ship : ships) {
    if (ship && placeOf(*ship).team_direction == direction) ++count;
  }
  return count / kTeamSize;
}

float repairSpeed(const proto_rig_info& ship) {
  const int needTime = ship.repair_info ? ship.repair_info->rig_need_time : 0;
  if (needTime <= 0) return 0;
  return static_cast<float>(maxHpOf(ship) - ship.now_hp) / static_cast<float>(needTime);
}

float repairedHp(const proto_rig_info& ship) {
  const auto& repair = *ship.repair_info;
  return repairSpeed(ship) * static_cast<float>(repair.rig_need_time - repair.rig_time) +
         static_cast<float>(ship.now_hp);
}

// The team rows

void ItemManorArmyWinArmyList::initData(const List<Ref<proto_rig_info>>& ships) {
  for (const auto& ship : ships) {
    if (ship && !rigVos.find([&](const auto& each) { return each->user_rig_id == ship->user_rig_id; })) {
      rigVos.push_back(ship);
    }
  }
  infoVo = makeRef(rigVos.empty() ? proto_rig_planet_info{} : placeOf(*rigVos.front()));
  int power = 0;
  for (const auto& ship : rigVos) power += ship->power;
  setText("allPowerNumLab", power);
  const int state = infoVo->team_state;
  setText("stateLab", IncClass::getTeamState(state));
  isRepair = rigVos.find([](const auto& ship) { return isUnderRepair(*ship); }) != nullptr;
  isFree = !isRepair && state == ArmyState::Free;
  setActive("stateLab", !isFree);
  const auto area = map_area_config::find(infoVo->map_area_id);
  setText("positionLab", concat("[u]", area ? area->Name() : std::string(), "(",
                                IncClass::showMapLocationX(static_cast<float>(infoVo->x)), ",",
                                IncClass::showMapLocationY(static_cast<float>(infoVo->y)), ")[/u]"));
  setActive("positionLab", state != 0);
  if (isRepair) setText("stateLab", Inter(text::RepairingNow));
  const bool isDamaged = rigVos.find([](const auto& ship) { return ship->now_hp < maxHpOf(*ship); }) != nullptr;
  get("functionList/repairBt")->component<Button>()->setEnabled(isDamaged);
  for (const auto button : {"upgradeBt", "supportBt", "patrolBt"}) {
    get(concat("functionList/", button))->component<Button>()->setEnabled(isFree);
  }
  setActive("functionList/patrolBt", state != ArmyState::ManorPatrol);
  setActive("functionList/callBackBt", state == ArmyState::ManorPatrol);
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
  reposition(*get("functionList"));
  // Faded while closed, without a word: the patrol tells what it needs once it is tapped.
  get("functionList/supportBt")
      ->setAlpha(IncClass::tipUnlockFun(FunId::isOpenManorSupport, UnlockTip::Never) ? 1 : kLockedAlpha);
  get("functionList/patrolBt")
      ->setAlpha(IncClass::tipUnlockFun(FunId::isOpenManorPatrol, UnlockTip::Never) ? 1 : kLockedAlpha);
  bind();
}

bool ItemManorArmyWinArmyList::isBusy() const {
  return isRepair || rigVos.find([](const auto& ship) { return ship->is_kill; }) != nullptr;
}

void ItemManorArmyWinArmyList::bind() {
  if (isBound) return;
  isBound = true;
  onTap("functionList/repairBt", [this] {
    if (auto* window = armyWin()) {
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
  if (!ship->repair_info) ship->repair_info = makeRef<proto_rig_repair_info>();
  const proto_rig_repair_info& record = *ship->repair_info;
  const int maxHp = maxHpOf(*ship);
  const bool isRepairing = record.is_repair;
  // Damaged ships that wait for a repair come first.
  if (!isRepairing && ship->now_hp < maxHp) node().setSiblingIndex(0);
  setActive("repairBt", !isRepairing);
  setText("tipsLab", Inter(text::RepairingNow));
  setActive("tipsLab", isRepairing);
  const int money = armyWin() ? armyWin()->manorMoney : 0;
  const Handle<Label> cost = get<Label>("repairBt/needNumLab");
  cost->setText(record.need_metal);
  cost->setColor(money < record.need_metal ? ColorType::RedColor : ColorType::NoColor);
  get("repairBt")->component<Button>()->setEnabled(money >= record.need_metal);
  _repairSpeed = repairSpeed(*ship);
  _nowHp = repairedHp(*ship);
  setText("nameLab", icon->rigGoodsVo->name);
  setText("typeLab", icon->rigGoodsVo->rigTypeName);
  const float whole = static_cast<float>(std::max(1, maxHp));
  setFill("barImg", isRepairing ? _nowHp / whole : static_cast<float>(ship->now_hp) / whole);
  setText("barImg/timeLab", isRepairing ? IncClass::secondToTime(record.rig_time)
                                        : Inter(text::FullRepairTakes, IncClass::secondToTime(record.rig_need_time)));
  setActive("barImg/timeLab", true);
  if (ship->now_hp >= maxHp) {
    for (const auto part : {"repairBt", "tipsLab", "barImg/timeLab"}) setActive(part, false);
  }
  if (isRepairing && !isTimerPending("repair")) every("repair", 0, 1, [this] { tick(); });
  onTap("repairBt", [this] { repair(); });
}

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

void ItemManorArmyWinRepairList::repair() {
  auto* window = armyWin();
  if (!window || window->manorMoney < dataVo->repair_info->need_metal) return;
  Net::send(send_repair_planet_rig{.planet_id = window->planetId, .id = dataVo->user_rig_id});
  setActive("repairBt", false);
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
  cost->setText(ship->need_league_money);
  cost->setColor(money < ship->need_league_money ? ColorType::RedColor : ColorType::NoColor);
  get("upgradeBt")->component<Button>()->setEnabled(money >= ship->need_league_money);
  // The same ship one rank up, as the next row of its class describes it.
  auto next = deepCopy(ship);
  next->rig_rank = ship->rig_rank + 1;
  if (const auto row = rig_config::findFirst(
          [&](const auto& each) { return each.RigSortId == ship->rig_sort_id && each.Rank == ship->rig_rank + 1; })) {
    next->rig_id = row->Id;
  }
  next->power = ship->next_base_info ? ship->next_base_info->power : 0;
  get("itemRigHero2")->ensure<ItemRigHero>()->initData(next, true);
  const bool isLast = next->power == 0;
  setActive("maxTipsLab", isLast);
  setActive("itemRigHero2", !isLast);
  setActive("upgradeBt", !isLast);
  onTap("upgradeBt", [this] { upgrade(); });
}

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
  mainItem = team;
  setActive("stateLab1", teamNum == 0);
  setActive("stateLab2", teamNum > 0);
  get("patrolBt")->component<Button>()->setEnabled(teamNum == 0);
  setText("patrolBt/btLab", Inter(teamNum == 0 ? text::PatrolThisWay : text::PatrolTaken));
  onTap("patrolBt", [this] {
    auto* window = armyWin();
    if (!window || !mainItem) return;
    List<std::int64_t> ids;
    for (const auto& icon : mainItem->rigItemVos) ids.push_back(icon->rigDataVo->user_rig_id);
    Net::send(send_start_planet_patrol{.planet_id = window->planetId, .user_rig_id_list = ids, .direction = dir});
    window->setActive(kPatrolBox, false);
  });
}

// The window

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
  for (int first = 0; first + kTeamSize <= ships.size(); first += kTeamSize) {
    List<Ref<proto_rig_info>> team;
    for (int place = first; place < first + kTeamSize; ++place) {
      if (ships[place]) team.push_back(ships[place]);
    }
    if (team.empty()) continue;
    const auto row = addRow<ItemManorArmyWinArmyList>(list);
    allTeamItemVos.push_back(row);
    row->initData(team);
  }
  reposition(list);
}

void ManorArmyWin::setAtuoRepairBack() { setOn("repairBox/autoRepairBt", !isOn("repairBox/autoRepairBt")); }

void ManorArmyWin::showRepairBox(ItemManorArmyWinArmyList& team) {
  setActive(kRepairBox, true);
  setText("repairBox/manorMoneyLab", manorMoney);
  Node& list = *get(kRepairList);
  list.destroyChildren();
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
  setText("upgradeBox/manorMoneyLab", manorMoney);
  Node& list = *get(kUpgradeList);
  list.destroyChildren();
  for (const auto& icon : team.rigItemVos) addRow<ItemManorArmyWinUpgradeList>(list, icon->rigDataVo);
  reposition(list);
}

void ManorArmyWin::showPatrolBox(ItemManorArmyWinArmyList& team) {
  setActive(kPatrolBox, true);
  List<Ref<proto_rig_info>> ships;
  for (const auto& icon : allRigItemVos) {
    if (icon) ships.push_back(icon->rigDataVo);
  }
  for (const auto& row : rowsOf<ItemManorArmyWinPatrolList>(*get(kPatrolList))) {
    row->teamNum = patrolTeams(ships, row->dir);
    row->initData(team);
  }
  reposition(*get(kPatrolList));
}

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
    if (ship->user_rig_id == repairingId) repairingId = 0;
  }
  for (const auto& team : allTeamItemVos) {
    if (team) team->initData(team->rigVos);
  }
}

void ManorArmyWin::startRepair(const Ref<proto_rig_info>& ship) {
  repairingId = ship->user_rig_id;
  repairBefore = deepCopy(ship->repair_info);
  ship->repair_info->is_repair = true;
  ship->repair_info->rig_time = ship->repair_info->rig_need_time;
}

void ManorArmyWin::repairRefused() {
  if (repairingId == 0) return;
  for (const auto& icon : allRigItemVos) {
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
  if (!nowChooseTeamItem) return;
  if (get(kRepairBox)->active()) showRepairBox(*nowChooseTeamItem);
  for (const auto& team : allTeamItemVos) {
    if (team) team->initData(team->rigVos);
  }
  refreshRigUp(nullptr);
  setText("upgradeBox/manorMoneyLab", manorMoney);
}

void ManorArmyWin::closeBoth() {
  closeWin();
  Windows::close(WinName::ManorWin);
}

}  // namespace pelundo
