/*
 * Runs the boxes over the board: one views and upgrades the tactic of a position, one picks a
 * tactic to load, and one lists a kind of tactic for fusing. bindBoxes wires their buttons once.
 * The view box works on the tactic at nowPosition_, the change box on nowTactic_, and the overview
 * on nowChooseTacticsType. Loading and fusing just send a request; the formation itself changes
 * when replaceFormation takes in the answer.
 */
#include <fmt/format.h>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/tips.h"
#include "dispatch/formation/formation_win.h"
#include "platform/preferences.h"
#include "texts/dispatch/formation.h"
#include "texts/hud/goods.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr float kMissingAlpha = 0.5F;
constexpr float kFusionEffectSeconds = 2;
constexpr char kChangeList[] = "changeBox/listBox/gridBox/tacticsList";
constexpr char kOverviewList[] = "showAllBox/listBox/gridBox/attrList";
// The mark is more than a picture: whether it is active is the switch that addOverviewRow reads.
constexpr char kBulkMark[] = "showAllBox/manyBox/chooseImg";

std::string levelText(Tactic tactic) { return IncClass::showLevel(tactic->Lv); }

// The absent case is needed for the next level of a tactic at its top, and gives one dash instead
// of a dash for both name and value.
std::string effectText(Tactic tactic) {
  const EquipEff effect = effectOf(tactic);
  return tactic ? effect.eff_name + " " + effect.eff_str : "-";
}

// The count is 64 bits wide, so the product is too: 500000 fusions at 5000 cost 2500000000, more
// than a 32-bit int holds.
std::string priceText(const Formations& formations, std::int64_t fusions) {
  return colored(formations.canPay(fusions) ? ColorType::No : ColorType::Red,
                 IncClass::showGrouped(fusions * formations.upNeedGameMoney));
}

}  // namespace

// Reads the tactic's row directly, so callers must have one. The view is a parameter so that the
// window, the upgrade panel and the list rows can share this.
void FormationWin::showTactic(View& view, const std::string& path, Tactic tactic) {
  view.setSprite(path, tactic->Icon);
  view.setText(path + "/lvNumLab", levelText(tactic));
}

void FormationWin::bindBoxes() {
  for (const std::string box : {"showAllBox", "changeBox", "viewBox", "buffBox"}) {
    // The name is captured by value, since the loop's own string is gone by the time of a tap.
    for (const char* closer : {"/closeBt", "/clickBox"}) onTap(box + closer, [this, box] { setActive(box, false); });
  }
  onTap("buffBt", [this] { setActive("buffBox", true); });
  onTap("changeBox/useBt", [this] { useChosen(); });
  // Unloading is a load of the id 0.
  onTap("viewBox/unloadBt", [this] { load(0); });
  onTap("viewBox/changeBt", [this] { showChangeBox(); });
  onTap("viewBox/upgradeBt", [this] { showViewBox(true); });
  onTap("viewBox/upgradeBox/backBt", [this] { showViewBox(false); });
  onTap("viewBox/upgradeBox/upgradeBt", [this] { upgradeChosen(); });
  onTap("showAllBt", [this] {
    setActive("showAllBox", true);
    // Read at the time of the tap, when the loop at the end of this method has filled kinds_.
    listKind(kinds_.front());
  });

  setActive(kBulkMark, platform::preferences().getInt(PrefsName::showAllBox_manyBox_chooseImg) == 1);
  onTap("showAllBox/manyBox", [this] {
    const bool isOn = !get(kBulkMark)->active();
    setActive(kBulkMark, isOn);
    platform::preferences().setInt(PrefsName::showAllBox_manyBox_chooseImg, isOn ? 1 : 0);
    // The rows fix their number of fusions when they are made, so a change of the switch has to
    // rebuild them.
    listKind(nowChooseTacticsType);
  });

  // Each level 1 row stands for its kind and takes the next entry, so the size of kinds_ is also
  // the index of the entry to fill. Rows beyond the last entry are passed over.
  const auto entries = get("showAllBox/kindList")->children();
  for (const Tactic& tactic : allTactics()) {
    if (tactic->Lv != 1 || kinds_.size() == entries.size()) continue;
    Node& entry = *entries[kinds_.size()];
    entry.get<Sprite>("tacticsImg")->setSprite(tactic->Icon);
    onTap(entry, [this, tactic] { listKind(tactic->MiniSortId); });
    kinds_.push_back(tactic->MiniSortId);
  }
}

void FormationWin::showViewBox(bool isUpgrading) {
  const Tactic tactic = chosenTactic();
  // Closes the box when the position holds nothing, as after its tactic was unloaded.
  setActive("viewBox", static_cast<bool>(tactic));
  if (!tactic) return;
  showTactic(*this, "viewBox/tacticsImg", tactic);
  setText("viewBox/nameLab", IncClass::getGoodsVo(GoodsSort::Material, tactic->Id)->name);
  setText("viewBox/attrLab", effectText(tactic));
  // Off at the top level, and also while the upgrade panel that it opens is already showing.
  get<Button>("viewBox/upgradeBt")->setEnabled(nextLevelOf(tactic) && !isUpgrading);
  // isAllowUp compares with the highest level of all kinds. With maxLv 15, a kind that ends at 10
  // would pass it at 10, so the next level is asked for as well.
  setActive("viewBox/upgradeBt/redPoint", nextLevelOf(tactic) && formations_.isAllowUp(tactic));
  setActive("viewBox/changeBt/redPoint", formations_.isHaveBetter(tactic));
  setActive("viewBox/hintBox", !isUpgrading);
  setActive("viewBox/upgradeBox", isUpgrading);
  if (isUpgrading) showUpgradePanel(tactic);
}

void FormationWin::showUpgradePanel(Tactic tactic) {
  View& panel = *get("viewBox/upgradeBox")->ensure<View>();
  const Tactic next = nextLevelOf(tactic);
  const bool isAllowed = formations_.isAllowUp(tactic);
  panel.setText("needNumLab", priceText(formations_, 1));
  panel.setActive("upgradeBt", static_cast<bool>(next));
  panel.get<Button>("upgradeBt")->setEnabled(isAllowed);
  panel.setActive("upgradeBt/redPoint", next && isAllowed);
  showTactic(panel, "tacticsImg1", tactic);
  panel.setSprite("tacticsImg2", tactic->Icon);
  // The second picture stands for the copy that the upgrade uses up, which is of the same tactic
  // and level as the loaded one.
  panel.setText("tacticsImg2/lvNumLab", colored(isAllowed ? ColorType::Green : ColorType::Red, levelText(tactic)));
  panel.get("tacticsImg2")->setAlpha(isAllowed ? 1 : kMissingAlpha);
  // The tip looks at nowNum alone. The fading above also applies when copies are held but bound,
  // or when the money is short.
  panel.setActive("tacticsImg2/unenoughTips", IncClass::getGoodsVo(GoodsSort::Material, tactic->Id)->nowNum == 0);
  panel.setText("attrInfo/attrNameLab1", effectText(tactic));
  // Without a next level this shows the dash.
  panel.setText("attrInfo/attrNameLab2", effectText(next));
}

// Fuses in place: the formation's id and the position go with the request, unlike the fusions sent
// from the overview. Only the money is checked again here; the free copy is what showUpgradePanel
// enables the button by.
void FormationWin::upgradeChosen() {
  const Tactic tactic = chosenTactic();
  if (!tactic) return;
  if (!formations_.canPay()) return IncClass::tipNotEnoughGameMoney(true);
  Net::send(send_fusion_formation{
      .mat_id = tactic->Id, .to_num = 1, .formation_id = formations_.nowFormationVo->id, .posi = nowPosition_});
  SoundAction::PlayUISound(SoundName::Fusion);
  // Sound and effect start with the request and do not wait for the answer.
  addTemplate("ItemRigLvUpEff", get("viewBox/tacticsImg"))->destroyAfter(kFusionEffectSeconds);
}

void FormationWin::showChangeBox() {
  setActive("viewBox", false);
  setActive("changeBox", true);
  get(kChangeList)->destroyChildren();
  const List<Tactic> owned = ownedTactics();
  // Starts from the loaded tactic and climbs. With level 3 loaded and usable levels 4, 6 and 5 of
  // its kind in the bag, best goes to 4, then 6, and stays there, so only that row gets the red
  // point. On an empty position no row gets it from here.
  Tactic best = chosenTactic();
  Handle<View> bestRow;
  for (const Tactic& tactic : owned) {
    const auto row = addRowFrom<View>("ItemFormationWinTacticsList", get(kChangeList));
    const bool isUsable = formations_.getFormationItemAllowUseNum(tactic->Id) > 0;
    showTactic(*row, "tacticsImg", tactic);
    // showTacticsInfo finds the chosen row by this name.
    row->node().setName(toText(tactic->Id));
    row->node().setAlpha(isUsable ? 1 : kMissingAlpha);
    row->onTap("", [this, tactic] { showTacticsInfo(tactic); });
    for (const auto& formation : formations_.formationVos) {
      // The pictures are numbered by formation id and show which formations hold the tactic.
      row->setOn(fmt::format("useStateBox/useImg{}", formation->id), timesLoaded(*formation, tactic->Id) > 0);
    }
    if (isUsable && best && tactic->MiniSortId == best->MiniSortId && tactic->Lv > best->Lv) {
      best = tactic;
      bestRow = row;
    }
  }
  if (bestRow) bestRow->setActive("redPoint", true);
  // The first tactic in the bag's order is chosen to begin with; an empty bag closes the info box.
  showTacticsInfo(owned.empty() ? Tactic{} : owned.front());
}

void FormationWin::showTacticsInfo(Tactic tactic) {
  // Stored even when absent, so that useChosen then does nothing instead of loading an earlier
  // choice.
  nowTactic_ = tactic;
  setActive("changeBox/infoBox", static_cast<bool>(tactic));
  if (!tactic) return;
  for (const auto& row : get(kChangeList)->children())
    row->get("chooseImg")->setActive(row->name() == toText(tactic->Id));
  const int usable = formations_.getFormationItemAllowUseNum(tactic->Id);
  showTactic(*this, "changeBox/infoBox/tacticsImg", tactic);
  setText("changeBox/infoBox/nameLab", IncClass::getGoodsVo(GoodsSort::Material, tactic->Id)->name);
  setText("changeBox/infoBox/attrLab", effectText(tactic));
  setText("changeBox/infoBox/numLab", colored(usable < 1 ? ColorType::Red : ColorType::Green,
                                              Inter(text::OwnedTotal, IncClass::showGrouped(usable))));
}

void FormationWin::useChosen() {
  if (!nowTactic_) return;
  // Copies loaded in other formations still count as usable. With 2 held and 1 in the shown
  // formation, 1 is left; with both in it, none is, and the tip gives both numbers.
  const int usable = formations_.getFormationItemAllowUseNum(nowTactic_->Id);
  if (usable > 0) return load(nowTactic_->Id);
  IncClass::tipTextWin(Inter(text::NoUsableTactic, usable, timesLoaded(*formations_.nowFormationVo, nowTactic_->Id)));
}

/// The id 0 empties the chosen position.
void FormationWin::load(int goodsId) {
  Net::send(send_load_formation{.id = formations_.nowFormationVo->id, .posi = nowPosition_, .mat_id = goodsId});
  // Both boxes close at once, whichever of them the load came from.
  setActive("viewBox", false);
  setActive("changeBox", false);
}

// Rebuilds the rows from the table, levels that the player does not hold included.
void FormationWin::listKind(int kind) {
  refreshRedPoint();
  for (int index = 0; index < kinds_.size(); ++index) {
    get("showAllBox/kindList")->child(index)->get("chooseImg")->setActive(kinds_[index] == kind);
  }
  get(kOverviewList)->destroyChildren();
  for (const Tactic& tactic : allTactics()) {
    if (tactic->MiniSortId == kind) addOverviewRow(tactic);
  }
  // Only a change of kind scrolls back. A refresh of the same kind keeps the player's place, so
  // the old kind must be compared before it is overwritten.
  if (kind != nowChooseTacticsType) get<ScrollView>("showAllBox/listBox/gridBox")->scrollToStart();
  nowChooseTacticsType = kind;
}

void FormationWin::addOverviewRow(Tactic tactic) {
  const auto row = addRowFrom<View>("ItemFormationWinShowAttrList", get(kOverviewList));
  const int free = formations_.getFormationItemFreeNum(tactic->Id);
  // A fusion uses two copies, so in bulk 7 free ones make 3 fusions and leave 1 over. With fewer
  // than two the count is 0, but canFuse then disables the button.
  const int fusions = get(kBulkMark)->active() ? free / 2 : 1;
  showTactic(*row, "tacticsImg", tactic);
  row->setText("attrLab", effectText(tactic));
  row->setText("haveNumLab", colored(free > 0 ? ColorType::Green : ColorType::BigWhiteGray, IncClass::showCount(free)));
  row->setActive("upgradeBt", static_cast<bool>(nextLevelOf(tactic)));
  row->get<Button>("upgradeBt")->setEnabled(formations_.canFuse(tactic));
  row->setActive("upgradeBt/redPoint", formations_.canFuse(tactic));
  row->setText("upgradeBt/upgradeNumLab", Inter(text::FuseTimes, fusions));
  row->setText("upgradeBt/needNumLab", priceText(formations_, fusions));
  // The tap sends the count from when the row was made, not the one at the time of the tap.
  row->onTap("upgradeBt",
             [tactic, fusions] { Net::send(send_fusion_formation{.mat_id = tactic->Id, .to_num = fusions}); });
}

}  // namespace pelundo
