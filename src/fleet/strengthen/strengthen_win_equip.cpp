// The equipment slots of the ship, and the two boxes in which a module or the ship's skill is raised.

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/contracts/hud.h"
#include "app/dialogs.h"
#include "app/hints.h"
#include "app/item_goods.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "fleet/cards/item_strengthen_win_equip_quality.h"
#include "fleet/strengthen/strengthen_win.h"
#include "protocol/115_ships.h"
#include "protocol/proto_task_info.h"
#include "protocol/proto_user_info.h"
#include "tables/map_area_config.h"
#include "texts/fleet/strengthen.h"
#include "texts/results/base.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

// A ship's skill may gain two levels for each rank of the ship, so at rank 4 it stops at level 8.
constexpr int kSkillLvPerRank = 2;
// The same as kSkillLvPerRank times rank 9, and the level at which the skill box's bar is full.
constexpr int kTopSkillLv = 18;
constexpr int kLastRankWithNotice = 8;

constexpr int kEquipmentTaskSort = 29;

// A level above the rank limit counts as capped too. At rank 5 the limit is 10: level 9 can still
// be raised, level 10 can't.
bool isSkillAtCap(const ItemEquipStrengthenList& slot, int shipRank) {
  return slot._allLv >= kSkillLvPerRank * shipRank || slot._allLv == kTopSkillLv;
}

}  // namespace

/// Each "equipN_M" below the ship's equipment list is slot M of group N; "skillBt" is the skill's slot.
void StrengthenWin::bindEquipSlots() {
  for (const auto& node : shipBox->get("equipList")->children()) {
    const std::string_view name = node->name();
    const auto underscore = name.find('_');
    // In "equip2_3" the underscore is at index 6, so the group is the "2" from index 5 and the
    // slot is the "3" after the underscore. Children with other names are passed over.
    if (!name.starts_with("equip") || underscore == std::string_view::npos) continue;
    const auto slot = node->attach<ItemEquipStrengthenList>();
    slot->_equipTypeNum = parseInt(name.substr(5, underscore - 5));
    slot->_equipIndex = parseInt(name.substr(underscore + 1));
    // The handler keeps the slot itself and reads its fields at the tap, so fillEquipSlots can
    // refill the slot for another ship without binding it again.
    slot->onTap("equipBt", [this, slot] { showEquipBox(*slot); });
    equipItemVos.push_back(slot);
  }
  skillBt = shipBox->get("skillBt")->attach<ItemEquipStrengthenList>();
  skillBt->onTap("equipBt", [this] { showSkillBox(*skillBt); });
  equipBox->onTap("strengthenBt", [this] { sendUpEquip(false); });
  equipBox->onTap("quickStrengthenBt", [this] { sendUpEquip(true); });
  // Unlocking and raising the skill send the same request as a module does. Only the position of
  // nowEquipItem tells them apart, which showSkillBox sets before either button can be seen.
  skillBox->onTap("unlockBt", [this] { sendUpEquip(false); });
  skillBox->onTap("strengthenBt", [this] { sendUpEquip(false); });
}

void StrengthenWin::showEquipBox(ItemEquipStrengthenList& slot) {
  showSideBox("equipBox");
  chooseRow(nowEquipItem, slot);
  nowPosition = slot._position;
  // The quick button is withheld while the player's area is of the NewGuide sort, whatever the
  // module's state.
  const bool isQuickAllowed = map_area_config::GetObj(Common::userVo->my_area_id)->Area_Sort != AreaSort::NewGuide;
  equipBox->setActive("quickStrengthenBt", !slot.isSkill() && isQuickAllowed);
  equipBox->setText("equipInfoListBox/equipInfoListGridBox/equipInfo", slot._equipInfo);
  equipBox->setSprite("equipIcon", slot._equipPic);
  equipBox->setText("equipName", slot._equipName);
  equipBox->setText("nowLvLab", IncClass::showLevel(slot._allLv));
  equipBox->setText("nextLvLab", IncClass::showLevel(slot._allLv + 1));
  for (const char* label : {"nowLvLab", "nextLvLab"}) equipBox->setActive(label, !slot._isNowMax && !slot._isLock);
  showEquipCost(*equipBox, slot);
  showEquipQualities(equipBox->get("attrBox/equipQualityListBox/equipQualityGridBox/equipQualityList"), slot._nowEffVos,
                     slot._nextEffVos, slot._allLv, slot._isLock);
  const bool hasNotice = showEquipNotice(*equipBox, slot);
  // A notice means that the module can't be raised now, so it overrides the choice made above for
  // the quick button. The hint below relies on both buttons having their final state.
  if (hasNotice) equipBox->setActive("quickStrengthenBt", false);
  equipBox->setActive("strengthenBt", !hasNotice);
  if (_tipClickStrengthenBt) {
    // The hint is given this time in any case. The flag stays set for the next redraw only while
    // the main task still asks for equipment, so the pointer returns after each upgrade until the
    // task is finished.
    _tipClickStrengthenBt = isMainTaskOfEquipment();
    const auto quick = equipBox->get("quickStrengthenBt");
    const auto plain = equipBox->get("strengthenBt");
    if (quick->active())
      IncClass::buttonTip(*quick);
    else if (plain->active())
      IncClass::buttonTip(*plain);
  }
}

void StrengthenWin::showSkillBox(ItemEquipStrengthenList& slot) {
  showSideBox("skillBox");
  chooseRow(nowEquipItem, slot);
  nowPosition = slot._position;
  skillBox->setText("infoListBox/infoListGridBox/infoLab", slot._equipInfo);
  showEquipCost(*skillBox, slot);
  skillBox->setActive("lockImg", slot._allLv == 0);
  skillBox->setFill("barImg", ratio(slot._allLv, kTopSkillLv));
  skillBox->setSprite("skillIcon", slot._equipPic);
  skillBox->setText("skillName", slot._equipName);
  skillBox->setActive("unlockBt", slot._allLv == 0);
  showEquipQualities(skillBox->get("attrBox/attrListBox/equipQualityGridBox/equipQualityList"), slot._nowEffVos,
                     slot._nextEffVos, slot._allLv, slot._isLock);
  const bool hasNotice = showEquipNotice(*skillBox, slot);
  // Reads the state that unlockBt was given above, so this must come after it: at level 0 only the
  // unlock button can show, and later only this one.
  skillBox->setActive("strengthenBt", !hasNotice && !skillBox->get("unlockBt")->active());
  if (_tipClickSkillUpBt) {
    _tipClickSkillUpBt = isMainTaskOfEquipment();
    const auto raise = skillBox->get("strengthenBt");
    const auto unlock = skillBox->get("unlockBt");
    if (raise->active())
      IncClass::buttonTip(*raise);
    else if (unlock->active())
      IncClass::buttonTip(*unlock);
  }
  if (Common::autoOpenSkillUpRigType > 0) {
    // The skill goal ends here. Until this reset, guideShipBox points at the skill's slot each
    // time the ship is drawn.
    Common::autoOpenSkillUpRigType = 0;
    IncClass::buttonTip(*skillBox->get("unlockBt"));
  }
}

/// Metal and the material that the next level takes.
void StrengthenWin::showEquipCost(View& box, const ItemEquipStrengthenList& slot) {
  const auto metal = box.get("costBox/itemGoods1")->ensure<ItemGoods>();
  box.setActive("costBox/itemGoods1", slot._upMetal > 0);
  metal->initData(GoodsSort::Metal, 0);
  metal->goodsVo->needNum = slot._upMetal;
  metal->showNeedNum();

  const auto material = box.get("costBox/itemGoods2")->ensure<ItemGoods>();
  const bool needsMaterial = slot._matGoodsId >= 1 && slot._matNeedNum > 0;
  box.setActive("costBox/itemGoods2", needsMaterial);
  int held = 0;
  if (needsMaterial) {
    material->initData(GoodsSort::Material, slot._matGoodsId);
    // The need can be set only once the first initData has chosen the goods; the second call then
    // draws the cell with it.
    material->goodsVo->needNum = slot._matNeedNum;
    material->initData();
    held = material->goodsVo->nowNum;
  }
  // sendUpEquip relies on this flag, so it describes whichever box was drawn last. With no
  // material needed the test is 0 >= 0, which passes.
  _isMaterialEnough = held >= (needsMaterial ? slot._matNeedNum : 0);
  // A skill that has reached its rank limit gets no pointer to its material, since more of it
  // wouldn't help: at rank 4 the pointer stops from level 8 on.
  if (!_isMaterialEnough && slot.isSkill() && slot._allLv < kSkillLvPerRank * nowRigItem->_rank) {
    IncClass::buttonTip(material->node());
  }
}

// Returns whether raising is blocked, and the callers hide their buttons by that answer. An empty
// notice means that the piece can be raised as far as rank and level go; costs are checked in
// sendUpEquip.
bool StrengthenWin::showEquipNotice(View& box, const ItemEquipStrengthenList& slot) {
  const int shipRank = nowRigItem->_rank;
  const bool isAtCap = slot.isSkill() ? isSkillAtCap(slot, shipRank) : slot._isNowMax;
  std::string notice;
  // An open piece that costs neither metal nor material has no further level. A locked piece takes
  // this branch even without costs, so that it reports the rank it needs.
  if (slot._isLock || slot._upMetal != 0 || slot._matNeedNum != 0) {
    if (slot._isLock) {
      // Ranks are worded one lower than they are stored: a module that opens at stored rank 4 is
      // announced as 3.
      notice = Inter(text::EquipOpensAtRank, slot._needRigRank - 1);
    } else if (isAtCap) {
      notice = shipRank <= kLastRankWithNotice ? Inter(text::ShipRankTooLow, shipRank) : Inter(text::EquipFullyRaised);
    } else if (!slot.isSkill() && slot._allLv >= maxStrengthenLv) {
      notice = Inter(text::EquipAtShipyardTop);
    }
  } else {
    notice = Inter(text::EquipFullyRaised);
  }
  box.setText("equipTip", notice);
  // A skill at level 0 keeps its notice hidden because the unlock button is shown instead, yet the
  // method still returns true for it.
  box.setActive("equipTip", !notice.empty() && !(slot.isSkill() && slot._allLv == 0));
  return !notice.empty();
}

/// The HUD's main task still asks for equipment to be raised.
bool StrengthenWin::isMainTaskOfEquipment() const {
  const auto* hud = opened<ISysWin>();
  const auto task = hud ? hud->mainTask() : nullptr;
  return task && task->task_sort_id == kEquipmentTaskSort && !task->is_finish;
}

void StrengthenWin::sendUpEquip(bool isQuick) {
  // The checks run from metal to material, and the first that fails is the only one reported. The
  // question about a quick upgrade comes last, so it isn't asked when the upgrade can't be paid.
  if (!nowEquipItem || !nowRigItem) return;
  if (Common::userVo->metal < nowEquipItem->_upMetal) return IncClass::tipNotEnoughMetal(true);
  if (!_isMaterialEnough) return IncClass::tipTextWin(text::MaterialShort);
  if (!isQuick) return doSendUpEquip(false);
  IncClass::confirmUnlessSkipped(Inter(text::AskQuickUpgrade), {this, [this] { doSendUpEquip(true); }},
                                 PrefsName::ofPlayer(PrefsName::IsNoTipAutoStrengthen));
}

void StrengthenWin::doSendUpEquip(bool isAuto) {
  // Checked again because the quick upgrade arrives here from a confirmation, and the chosen ship
  // or module may have changed while that was open.
  if (!nowEquipItem || !nowRigItem) return;
  Net::send(send_up_user_rig_equip{.user_rig_id = nowRigItem->_id, .posi = nowEquipItem->_position, .is_auto = isAuto});
}

// Changes no slot or level. Those are redrawn by refreshRigInfo from the ship's new record.
void StrengthenWin::equipLvUp(const recv_up_user_rig_equip& reply) {
  if (IncClass::getBackResult(reply.result)) SoundAction::PlayUISound("shipStrengthen");
}

/// Leads through a run of upgrades: when the chosen module is done, the next one that can be raised opens.
void StrengthenWin::autoTipEquip() {
  // The player stays with the chosen module for as long as it can be raised.
  if (nowEquipItem && nowEquipItem->_isAllowStrengthen && !nowEquipItem->_isNowMax) return;
  for (const auto& slot : equipItemVos) {
    // Slots that fillEquipSlots left hidden still hold the values of an earlier ship, so they must
    // be skipped before their other fields count.
    if (!slot->node().active() || !slot->_isAllowStrengthen || slot->_isNowMax || slot->_isLock || slot->isSkill()) {
      continue;
    }
    // Without a wanted position the first module that can be raised is taken. With one, the search
    // goes on to that slot and then clears the wish, so that later calls move on freely.
    if (_tipEquipPosition < 1) {
      _tipClickStrengthenBt = true;
      return showEquipBox(*slot);
    }
    if (slot->_position == _tipEquipPosition) {
      _tipEquipPosition = 0;
      _tipClickStrengthenBt = true;
      return showEquipBox(*slot);
    }
  }
  // Reached when no slot qualifies, which ends the run by closing the box.
  equipBox->setActive(false);
}

}  // namespace pelundo
