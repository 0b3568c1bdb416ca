/*
 * Draws one ship's record into a ship pane and an info pane, and opens the details of a module, a
 * skill or the fighters on request. The panes and fixed buttons are bound once in created.
 * showRigInfo then keeps the record and its goods and redraws the parts from them, and the tap
 * handlers go back to that same stored record, so it must be set before a button can be used.
 * Equipment slots carry their own worked-out values, which the detail boxes copy when tapped.
 */
#include "fleet/ship_info/ship_info_win.h"

#include <cmath>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/item_data.h"
#include "app/names/fleet.h"
#include "app/openers.h"
#include "app/rows.h"
#include "app/skill_info.h"
#include "app/state/navigation.h"
#include "fleet/cards/item_strengthen_win_equip_quality.h"
#include "fleet/cards/ship_gauges.h"
#include "fleet/fleet_codes.h"
#include "fleet/ship_info/item_equip_ship_info_win_list.h"
#include "protocol/present.h"
#include "protocol/proto_rig_info.h"
#include "support/log.h"
#include "tables/equip_config.h"
#include "tables/magic_config.h"
#include "tables/rig_position_config.h"
#include "tables/rig_sort_config.h"
#include "tables/skill_config.h"
#include "texts/app/attributes.h"
#include "ui/sprite.h"
#include "ui/sprite_animation.h"

namespace pelundo {
namespace {

/// They share one place, so only one shows at a time.
constexpr std::string_view kDetailBoxes[] = {"uavInfoBox", "skillBox", "equipBox"};
// The layout's name and number labels are counted from 1 up to this.
constexpr int kSpecialLines = 3;
// The level at which the bar in the skill box is full.
constexpr int kTopSkillLv = 18;

// Never null: a record without base values gets a fresh default set, so callers can read the
// fields and the equipment list without a check.
Ref<proto_rig_base_info> baseValuesOf(const proto_rig_info& ship) {
  return ship.base_info ? ship.base_info : makeRef<proto_rig_base_info>();
}

const std::string& clipOf(const proto_rig_info& ship) { return rig_sort_config::GetObj(ship.rig_sort_id)->VideoName; }

void showQualities(Node& list, const ItemEquipShipInfoWinList& slot) {
  showEquipQualities(list, slot.nowEffVos, slot.nextEffVos, slot.allLv, slot.isLock);
}

}  // namespace

void ShipInfoWin::created() {
  shipBox = get("AnchorLeft/shipBox")->attach<View>();
  infoBox = get("AnchorRight/infoBox")->attach<View>();
  shipBox->onTap("playBt", [this] { showVideoBox(); });
  shipBox->onTap("uavInfoBt", [this] { showUavInfoBox(); });
  shipBox->onTap("coreBt", [this] { openCoreDeviceWin(); });

  // Each handler keeps its own handle to the box, because the taps come long after this function
  // has returned. A box bound here needs both controls, as each one is dereferenced.
  const auto bindClosing = [this](Handle<Node> box) {
    for (const char* control : {"closeBt", "clickBox"}) onTap(*box->get(control), [box] { box->setActive(false); });
  };
  for (const std::string_view name : kDetailBoxes) bindClosing(get("AnchorRight")->get(name));
  bindClosing(get("AnchorCenter/videoBox"));
}

void ShipInfoWin::started() {
  // The opener's record may be a short one; the fighters are offered once the full record has come.
  shipBox->setActive("uavInfoBt", false);
}

void ShipInfoWin::showRigInfo(Ref<proto_rig_info> rig) {
  // The goods and the record are stored before the drawing starts, since the steps below take no
  // ship of their own and read these two fields.
  rigGoodsVo = IncClass::getGoodsVo(GoodsSort::Rig, rig->rig_id);
  rigDataVo = rig;
  const auto values = baseValuesOf(*rig);
  showIdentity();
  showBaseValues(*values);
  showSpecialValues();
  showPassiveSkills();
  // Has to come before loadEquip: run after it, the class skill would overwrite the icon and tap
  // of a skill module from the record.
  showPositionSkill();
  loadEquip(values->equip_list);
}

void ShipInfoWin::showIdentity() {
  shipBox->setSprite("rigBigImg", rigGoodsVo->bigPic);
  IncClass::setStarImg(shipBox->get<Sprite>("shipRankImg"), rigDataVo->rig_rank);
  // This also guards showUavInfoBox, which dereferences the fighters' record without a check and
  // is reached through this button.
  shipBox->setActive("uavInfoBt", static_cast<bool>(rigDataVo->army_base_info));
  shipBox->setActive("playBt", !clipOf(*rigDataVo).empty());
  shipBox->setActive("coreBt/coreImg", rigDataVo->magic_id > 0);
  shipBox->setSprite("coreBt/coreImg", magic_config::GetObj(rigDataVo->magic_id)->Pic);

  infoBox->setText("rigName", rigGoodsVo->name);
  infoBox->setText("rigTypeLab", rigGoodsVo->rigTypeName);
  infoBox->setText("infoListBox/infoListGridBox/infoLab", rigGoodsVo->info);
}

void ShipInfoWin::showBaseValues(const proto_rig_base_info& values) {
  showShipGauges(infoBox->get("attrBox")->ensure<View>(), values.fire, values.max_hp, values.speed, values.hit,
                 values.range, values.dodge, values.pick_num, values.pick_speed);
}

void ShipInfoWin::showSpecialValues() {
  const auto& specials = rigDataVo->special_list;
  for (int line = 1; line <= kSpecialLines; ++line) {
    const auto special = line <= specials.size() ? specials[line - 1] : nullptr;
    // A value that is no number counts as none, and the rest of the ship is still drawn.
    const bool isNumber = special && std::isfinite(special->special_num);
    // Cut to two decimals before it becomes a percentage: 0.12 reaches the label as 12, and a
    // value too small for two decimals counts as zero in the test below.
    const float value = isNumber ? parseFloat(fixedText(special->special_num, 2)) : 0;
    const std::string name = concat("spAttrBox/specialName", line);
    const std::string number = concat("spAttrBox/specialNum", line);
    infoBox->setText(name, special ? Inter(special->language_id) : "");
    infoBox->setText(number, concat("+", IncClass::showPercent(IncClass::showNumber(value * 100))));
    // The first line stays visible even at zero. The second and third go when their value is zero
    // or less, name and number together.
    for (const std::string& label : {name, number}) infoBox->setActive(label, line == 1 || value > 0);
  }
}

void ShipInfoWin::showPassiveSkills() {
  // Without a skill the button is hidden and nothing else is touched. Otherwise the skill is left
  // on the icon's ItemData, because the tap passes on the icon alone.
  const auto show = [this](std::string_view button, Ref<proto_baptize_info> skill) {
    shipBox->setActive(button, static_cast<bool>(skill));
    if (!skill) return;
    shipBox->setSprite(concat(button, "/skillImg"), concat("skill_", skill->skill_id));
    const auto icon = shipBox->get(button);
    icon->ensure<ItemData>()->specialSkillVo = skill;
    onTap(*icon, [icon] { IncClass::showSpecialSkillWin(*icon); });
  };
  // The first skill on the first button, the last of the others on the second.
  const auto [first, last] = firstAndLast(rigDataVo->passive_skill_list);
  show("skillEffBt1", first);
  show("skillEffBt2", last);
}

/// The skill of the ship's class. Skill equipment in the record takes the slot over, icon and tap.
void ShipInfoWin::showPositionSkill() {
  // Position 0 is the mount that leads to the class skill: from the mount to its equipment, and
  // from there to the skill's row.
  const auto mount = rig_position_config::findFirst(
      [this](const auto& row) { return row.Rig_Sort_Id == rigDataVo->rig_sort_id && row.Position == 0; });
  if (!mount) return;
  const auto skill = skill_config::GetObj(equip_config::GetObj(mount->EquipId)->SkillId);
  shipBox->setActive("skillBt", true);
  shipBox->setSprite("skillBt/iconImg", concat("skill_", skill->Id));
  // The handler holds the skill itself, so a later tap repeats none of the lookups above.
  shipBox->onTap("skillBt/equipBt",
                 [skill] { IncClass::showSpecialSkillWin(skill->Id, skill->Name(), describeSkill(*skill)); });
}

void ShipInfoWin::loadEquip(const List<Ref<proto_goods_info>>& fittings) {
  // Hiding every slot first keeps modules of the ship shown before from staying on when this one
  // has nothing for them.
  for (const auto& slot : shipBox->get("equipList")->children()) slot->setActive(false);
  // A module that the list holds absent is left out; the slots are found by the modules' kinds, not their places.
  auto equipment = present(fittings);
  // The key is false for a module the ship's rank allows and true for a locked one, and false
  // sorts first. On a ship of rank 3, modules of rank 2 and 3 thus ask for a slot before one of
  // rank 4.
  equipment.sortBy([this](const auto& fitted) { return rigGoodsVo->rank < fitted->rig_rank; });

  // One picker serves the whole loop, so it is asked in the sorted order.
  EquipSlotPicker slots;
  for (const auto& fitted : equipment) {
    const bool isSkill = fitted->skill_id >= 1;
    const std::string path = slots.pathFor(isSkill, IncClass::getGoodsVo(fitted)->equipTypeId);
    // A module without a place in the layout is logged and skipped, and the others are still
    // shown.
    if (path.empty() || !shipBox->find(path)) {
      logWarning("A fitted module has no slot to show it in");
      continue;
    }
    const auto slot = shipBox->get(path)->ensure<Slot>();
    // Two ranks on purpose: the table's decides the lock, the record's the level limit.
    slot->initData(fitted, rigGoodsVo->rank, rigDataVo->rig_rank);
    slot->onTap("equipBt", [this, slot, isSkill] { isSkill ? showSkillBox(slot) : showEquipBox(slot); });
  }
}

// Switches the other detail boxes off in the same pass and hands back the one asked for. The name
// has to be one of kDetailBoxes, or the loop would leave them all hidden.
View& ShipInfoWin::showOnly(std::string_view boxName) {
  const auto side = get("AnchorRight");
  for (const std::string_view name : kDetailBoxes) side->get(name)->setActive(name == boxName);
  return side->get(boxName)->ensure<View>();
}

void ShipInfoWin::showEquipBox(Slot& slot) {
  View& box = showOnly("equipBox");
  // The skill box passes the same nowEquipItem, so equipment and skills share a single choice.
  chooseRow(nowEquipItem, slot);
  box.setSprite("equipIcon", slot.equipPic);
  box.setText("equipName", slot.equipName);
  box.setText("equipInfoListBox/equipInfoListGridBox/equipInfo", slot.equipInfo);
  showQualities(box.get("attrBox/equipQualityListBox/equipQualityGridBox/equipQualityList"), slot);
}

void ShipInfoWin::showSkillBox(Slot& slot) {
  View& box = showOnly("skillBox");
  chooseRow(nowEquipItem, slot);
  box.setSprite("skillIcon", slot.equipPic);
  box.setText("skillName", slot.equipName);
  box.setText("infoListBox/infoListGridBox/infoLab", slot.equipInfo);
  // Level 0 stands for a skill not yet gained.
  box.setActive("lockImg", slot.allLv == 0);
  // Level 9 of 18 fills half the bar.
  box.setFill("barImg", ratio(slot.allLv, kTopSkillLv));
  showQualities(box.get("attrBox/attrListBox/equipQualityGridBox/equipQualityList"), slot);
}

void ShipInfoWin::showUavInfoBox() {
  const proto_army_base_info& craft = *rigDataVo->army_base_info;
  View& box = showOnly("uavInfoBox");
  // The number of fighters comes from the ship's base values, while the gauges below come from the
  // craft's own record.
  box.setText("numBox/fighterNum", baseValuesOf(*rigDataVo)->army_num);
  showCraftGauges(box, craft);
}

void ShipInfoWin::showVideoBox() {
  setActive("AnchorCenter/videoBox", true);
  const auto player = get("AnchorCenter/videoBox/videoPlayer")->ensure<SpriteAnimation>();
  // The clip's name is not empty here, because showIdentity hides the play button for a ship
  // without one.
  player->play(clipOf(*rigDataVo));
  player->restart();
}

void ShipInfoWin::openCoreDeviceWin() {
  // Read from the record before the windows close, this one among them, and set before the next
  // one opens. A ship without magic_info leaves the earlier id in place.
  if (rigDataVo->magic_info) Common::autoOpenCoreId = rigDataVo->magic_info->magic_id;
  IncClass::closeAllWin();
  openWindow(WinName::CoreDeviceWin);
}

}  // namespace pelundo
