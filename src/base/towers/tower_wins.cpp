/*
 * Lets the player build a tower, read the values of one, and upgrade a whole kind of tower. The
 * windows draw from the shared records of tower kinds and from Common::nowBuild, which has to hold
 * the chosen slot or tower before the first two are of use. The choose window can hand a kind to
 * the upgrade window through Common::autoOpenSpaceTowerBuildId, and it is refreshed when that
 * window closes. While an upgrade runs, a timer redraws the time left, but the counting itself
 * happens elsewhere.
 */
#include "base/towers/tower_wins.h"

#include "app/amounts.h"
#include "app/attributes.h"
#include "app/colors.h"
#include "app/contracts/base.h"
#include "app/dialogs.h"
#include "app/names/base.h"
#include "app/navigation.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/state/base.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "base/build.h"
#include "base/build_rules.h"
#include "base/city_win.h"
#include "base/towers/towers.h"
#include "base/windows/speed_up_wins.h"
#include "platform/preferences.h"
#include "protocol/103_buildings.h"
#include "protocol/proto_equip_info.h"
#include "protocol/proto_user_info.h"
#include "tables/build_sort_config.h"
#include "tables/build_up_config.h"
#include "texts/app/attributes.h"
#include "texts/base/defences.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

constexpr int kCards = 7;
constexpr int kMostEffectRows = 5;
constexpr std::string_view kTimer = "timer";

std::string cardPath(int index) { return concat("AnchorBottom/buildList/build", index + 1); }

// Only a stored 1 counts as on; the switch in the upgrade window writes 0 or 1.
bool isRangeShown() { return platform::preferences().getInt(PrefsName::IsShowTowerRange) == 1; }

// Opens the city window at the defence building with its upgrade button pointed out. The shared
// fields are set first because autoOpenWin takes no arguments. Without a defence building nothing
// happens, and the choose window stays open.
void pointAtDefenceUpgrade() {
  if (!IncClass::findBuild(BuildId::CityDef)) return;
  Common::autoOpenWin = WinName::CityWin;
  Common::autoOpenBuildId = BuildId::CityDef;
  Common::isTipBuildUpButton = true;
  IncClass::autoOpenWin();
  Windows::close(WinName::SpaceTowerChooseWin);
}

// The tower limit is checked before the build line, and nothing is sent unless both allow it.
// Common::nowBuild must be the empty slot, as its position goes into the request. The window
// closes on sending, without waiting for an answer.
void buildTower(int buildId) {
  if (countTowers() >= Common::maxTowerNum)
    return IncClass::confirmWin(Inter(text::AskRaiseTowerLimit), pointAtDefenceUpgrade);
  if (!checkBuildLineIsFree()) return;
  send_make_build request;
  request.build_id = buildId;
  request.build_posi_id = Common::nowBuild->position;
  Net::send(request);
  Windows::close(WinName::SpaceTowerChooseWin);
}

/// A kind of tower, with its price.
class ItemSpaceTowerWinChooseList final : public View {
 public:
  void initData(const Ref<proto_build_info>& kind) {
    const Ref<Goods> weapon = equipmentOf(*kind);
    // Names count from 1: the row at sibling index 0 ends in 1. The row must already be in its
    // list for the index to be right.
    node().setName(concat("ItemSpaceTowerWinChooseList", node().siblingIndex() + 1));
    setSprite("buildImg", weapon->bigPic);
    setText("nameLab", weapon->name);
    setText("lvLab", IncClass::showLevel(weapon->lv));
    showCost(*this, "metalNumLab", kind->make_met, Common::userVo->metal);
    showCost(*this, "gameMoneyNumLab", kind->make_game_money, Common::userVo->game_money);
    onTap("chooseBt", [buildId = kind->build_id] { buildTower(buildId); });
    onTap("upgradeBt", [buildId = kind->build_id] {
      // Set before opening, because the upgrade window takes the id up in its refreshData.
      Common::autoOpenSpaceTowerBuildId = buildId;
      openWindow(WinName::SpaceTowerUpgradeWin);
    });
  }
};

class ItemSpaceTowerInfoWinQualityList final : public View {
 public:
  void initData(const EquipEff& line) {
    setText("qualityNameLab", line.eff_name);
    setText("qualityNumLab", line.eff_str);
  }
};

/// A value now and, when there is something to say of it, after the upgrade.
class ItemSpaceTowerUpgradeWinQualityList final : public View {
 public:
  void initData(const std::string& name, const std::string& before, const std::string& after) {
    setText("qualityName", name);
    setText("qualityNumBefore", before);
    setText("qualityNumAfter", after);
    // An empty text for the value after the upgrade hides the arrow along with it, leaving the
    // present value alone.
    setActive("qualityNumAfter", !after.empty());
    setActive("arrowImg", !after.empty());
  }
};

}  // namespace

void SpaceTowerChooseWin::started() {
  onTap("goBt", [this] {
    // The window stays open when there is no way to the building.
    if (goToDefenceBuilding()) closeWin();
  });
}

void SpaceTowerChooseWin::refreshData() {
  fillRows<ItemSpaceTowerWinChooseList>(get("chooseListBox/chooseGridBox/chooseList"), sortedTowerKinds());
  setText("maxNumLab", Inter(text::TowersStanding, concat(countTowers(), "/", Common::maxTowerNum)));
  // The colour turns yellow at the limit itself: 5/6 is plain, 6/6 is yellow.
  get<Label>("maxNumLab")->color = countTowers() < Common::maxTowerNum ? ColorType::NoColor : ColorType::YellowColor;
}

void SpaceTowerInfoWin::started() {
  // Opened by name, with no tower chosen, there is nothing to describe.
  if (!Common::nowBuild || !Common::nowBuild->dataVo) return closeWin();
  const Build& tower = Common::nowBuild;
  setText("nameLab", tower.buildName);
  setText("lvNumLab", IncClass::showLevel(tower.lv));
  setText("buildInfoLab", tower.equipGoodsVo ? tower.equipGoodsVo->info : "");
  setSprite("buildImg", tower.picture());
  // Without the weapon's values the rows are left unfilled, while name, level and picture are
  // already set.
  if (!tower.dataVo->now_equip_info) return;
  fillRows<ItemSpaceTowerInfoWinQualityList>(
      get("qualityList"), IncClass::getEquipInfo(tower.dataVo->now_equip_info, tower.dataVo->equip_num));
}

void SpaceTowerInfoWin::onUpdate() {
  // The shared choice can be empty while the window is open, so it is tested on each update.
  if (!Common::nowBuild) return;
  setText("hpNumLab", IncClass::showGroupedOf(Common::nowBuild->nowHp, Common::nowBuild->maxHp));
  setFill("hpBarImg", ratio(Common::nowBuild->nowHp, Common::nowBuild->maxHp));
}

void SpaceTowerUpgradeWin::started() {
  onTap("AnchorCenter/upgradeBox/upgradeBt", [this] {
    if (const auto kind = chosenKind()) requestDefenceUpgrade(*kind);
  });
  onTap("AnchorCenter/upgradeBox/speedBt", [this] { openSpeedUpWin(); });
  onTap("AnchorCenter/rangeSwitchBt", [this] {
    // The opposite of the stored value is written first. The switch and the city then read the
    // setting back, so both follow what was stored.
    platform::preferences().setInt(PrefsName::IsShowTowerRange, isRangeShown() ? 0 : 1);
    showRangeSwitch(isRangeShown());
    if (CityWin::Instance) CityWin::Instance->showTowerRange(isRangeShown() ? 1 : 0);
  });
  onTap("AnchorCenter/itemBuildInfoLvUpBuildList", [this] {
    if (!goToDefenceBuilding()) return;
    closeWin();
    Windows::close(WinName::SpaceTowerChooseWin);
  });
  showRangeSwitch(isRangeShown());
}

void SpaceTowerUpgradeWin::closing() { Windows::refresh(WinName::SpaceTowerChooseWin); }

void SpaceTowerUpgradeWin::showRangeSwitch(bool isOn) { setOn("AnchorCenter/rangeSwitchBt", isOn); }

// Redraws the cards and then chooses a kind again, which fills the rest of the window. Cards
// beyond the number of kinds are hidden: with 4 kinds, cards 5 to 7 disappear.
void SpaceTowerUpgradeWin::refreshData() {
  BaseUI::refreshData();
  const auto kinds = sortedTowerKinds();
  for (int index = 0; index < kCards; ++index) {
    const std::string card = cardPath(index);
    setActive(card, index < kinds.size());
    if (index >= kinds.size()) continue;
    const proto_build_info& kind = *kinds[index];
    const Ref<Goods> weapon = equipmentOf(kind);
    setSprite(card + "/buildImg", weapon->bigPic);
    setText(card + "/nameLab", weapon->name);
    setText(card + "/lvLab", IncClass::showLevel(kind.lv));
    setActive(card + "/upgradeTipsImg", kind.mission_id > 0);
    onTap(card, [this, buildId = kind.build_id] { chooseKind(buildId); });
    // The id handed over is taken once and reset to 0, so a later refresh keeps the player's own
    // choice instead of jumping back.
    if (kind.build_id == Common::autoOpenSpaceTowerBuildId)
      chosenBuildId = std::exchange(Common::autoOpenSpaceTowerBuildId, 0);
  }
  // A choice that is no longer among the kinds falls back to the first one. With no kinds at all,
  // nothing is chosen.
  if (!kinds.empty()) chooseKind(chosenKind() ? chosenBuildId : kinds.front()->build_id);
}

// Looks the kind up afresh on each call, so callers get the current record. The result is null for
// an id that is not in the list, including the initial 0.
Ref<proto_build_info> SpaceTowerUpgradeWin::chosenKind() const {
  return sortedTowerKinds().find([this](const auto& kind) { return kind->build_id == chosenBuildId; });
}

void SpaceTowerUpgradeWin::chooseKind(int buildId) {
  chosenBuildId = buildId;
  const Ref<proto_build_info> kind = chosenKind();
  if (!kind) return;
  // The index matches the card's place because refreshData lays the cards out from the same sorted
  // list.
  const int chosenIndex = sortedTowerKinds().indexOf(kind);
  for (int index = 0; index < kCards; ++index) setActive(cardPath(index) + "/chooseImg", index == chosenIndex);

  const Ref<Goods> weapon = equipmentOf(*kind);
  setText("AnchorCenter/nameLab", weapon->name);
  setText("AnchorCenter/buildInfoLab", weapon->info);
  setText("AnchorCenter/lvLab", IncClass::showLevel(kind->lv));
  setSprite("AnchorCenter/buildImg", weapon->bigPic);
  const bool hasNextLevel = static_cast<bool>(findBuildLevel(BuildSort::Fortress, kind->lv + 1));
  showUpgrade(*kind, hasNextLevel);
  showValues(*kind, hasNextLevel);
}

// Shows one of three states: the top-level notice, the need for a higher defence building, or the
// upgrade box. A kind at level 7 with the defence building also at 7 gets the second, naming level
// 8 as required.
void SpaceTowerUpgradeWin::showUpgrade(const proto_build_info& kind, bool hasNextLevel) {
  const bool needsDefence = hasNextLevel && isAtDefenceLevel(kind);
  setActive("AnchorCenter/maxTips", !hasNextLevel);
  setActive("AnchorCenter/itemBuildInfoLvUpBuildList", needsDefence);
  setText("AnchorCenter/itemBuildInfoLvUpBuildList/nameLab", build_sort_config::GetObj(BuildSort::CityDef)->Name());
  setText("AnchorCenter/itemBuildInfoLvUpBuildList/buildLv", IncClass::showLevel(kind.lv + 1));

  View& box = get("AnchorCenter/upgradeBox")->ensure<View>();
  box.setActive(hasNextLevel && !needsDefence);
  box.setActive("upgradeBt", kind.need_time < 1);
  box.setActive("speedBt", kind.need_time > 0);
  box.setActive("timeNumLab/timeBarImg", kind.need_time > 0);
  // One upgrade at a time: a mission on any kind disables the button for all of them.
  box.get<Button>("upgradeBt")->setEnabled(!Common::buildFortressVos.any([](const auto& each) {
    return each->mission_id > 0;
  }));
  showCost(box, "gameMoneyNumLab", kind.need_game_money, Common::userVo->game_money);
  showCost(box, "metalNumLab", kind.need_met, Common::userVo->metal);
  box.setText("timeNumLab", IncClass::secondToTime(kind.next_need_time));
  // The old timer goes first, as the kind shown before may have been upgrading while this one is
  // not.
  cancelTimer(kTimer);
  if (kind.need_time > 0) every(kTimer, 0, 1, [this] { showTime(); });
}

void SpaceTowerUpgradeWin::showTime() {
  const Ref<proto_build_info> kind = chosenKind();
  // The base forgets the kinds while it reloads, and refreshes this window when they are back.
  if (!kind) return;
  // Time has run out. The refresh reaches showUpgrade, which cancels this timer and brings the
  // upgrade button back.
  if (kind->need_time < 1) return refreshData();
  setText("AnchorCenter/upgradeBox/timeNumLab", IncClass::secondToTime(kind->need_time));
  // The bar shows time spent: with 60 seconds in total and 45 left, it is filled to 15/60, a
  // quarter.
  setFill("AnchorCenter/upgradeBox/timeNumLab/timeBarImg",
          ratio(kind->next_need_time - kind->need_time, kind->next_need_time));
}

void SpaceTowerUpgradeWin::showValues(const proto_build_info& kind, bool hasNextLevel) {
  using Row = ItemSpaceTowerUpgradeWinQualityList;
  Node& list = get("AnchorCenter/qualityList");
  list.destroyChildren();
  // A next value of 0 means none was given, and the present hit points are repeated.
  addRow<Row>(list, Inter(text::AttributeHitPoints), IncClass::showGrouped(kind.max_hp),
              IncClass::showGrouped(kind.next_max_hp != 0 ? kind.next_max_hp : kind.max_hp));

  // A kind that comes without its weapon's values shows its hit points alone, as the tower's own panel shows none.
  if (!kind.now_equip_info) return;
  const Ref<proto_equip_info> nextValues = kind.now_equip_info->next_equip_info;
  const List<EquipEff> now = IncClass::getEquipInfo(kind.now_equip_info, kind.equip_num);
  // Without values for the next level the present ones are compared with themselves, so no line
  // counts as changed.
  const List<EquipEff> next = nextValues ? IncClass::getEquipInfo(nextValues, kind.equip_num) : now;
  for (int line = 0; line < std::min(now.size(), kMostEffectRows); ++line) {
    // Lines are paired by position. One that has no partner in the next level's list counts as
    // unchanged and shows no arrow.
    const bool changes = line < next.size() && next[line].eff_num != now[line].eff_num;
    const std::string after = !hasNextLevel ? Inter(text::ValueAtTopLevel, now[line].eff_str)
                              : changes     ? next[line].eff_str
                                            : "";
    addRow<Row>(list, now[line].eff_name, now[line].eff_str, after);
  }
}

void SpaceTowerUpgradeWin::openSpeedUpWin() {
  const Ref<proto_build_info> kind = chosenKind();
  if (!kind) return;
  // The job is a copy of the record's values at this moment: lastTime is what remains, needTime
  // the whole duration.
  BuildingSpeedUpWin::open(BuildJob{.id = kind->id,
                                    .buildSortId = kind->build_sort_id,
                                    .missionId = kind->mission_id,
                                    .lastTime = kind->need_time,
                                    .needTime = kind->next_need_time,
                                    .lv = kind->lv,
                                    .buildName = equipmentOf(*kind)->name});
}

}  // namespace pelundo
