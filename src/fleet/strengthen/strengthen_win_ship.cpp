// The ship's box: its picture, values, passive skills and equipment slots, and the pushes that redraw it.

#include "app/amounts.h"
#include "app/attributes.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/item_data.h"
#include "app/sound.h"
#include "fleet/cards/ship_gauges.h"
#include "fleet/strengthen/strengthen_win.h"
#include "protocol/115_ships.h"
#include "protocol/present.h"
#include "support/log.h"
#include "tables/magic_config.h"
#include "tables/rig_sort_config.h"
#include "tables/rig_type_config.h"
#include "ui/button.h"
#include "ui/sprite.h"
#include "ui/sprite_animation.h"

namespace pelundo {
namespace {

/// They share the right side, so only one shows at a time.
constexpr std::string_view kSideBoxes[] = {"upgradeBox", "equipBox", "skillBox", "uavInfoBox"};
// A ship at this rank has no promotion button in its box.
constexpr int kTopRank = 9;

// The value is a fraction: 0.05 is worded from 5, with a plus sign before it.
std::string specialText(float value) { return concat("+", IncClass::showPercent(IncClass::showNumber(value * 100))); }

// A piece without values gives an empty list, so callers needn't test for null.
List<EquipEff> linesOf(const Ref<proto_equip_info>& values) {
  return values ? IncClass::getEquipInfo(values, 1) : List<EquipEff>{};
}

}  // namespace

// Opens one of the boxes and closes the rest in the same pass. A name that matches none of them,
// such as the empty one, closes them all.
void StrengthenWin::showSideBox(std::string_view name) {
  for (const std::string_view box : kSideBoxes) strengthenBox->get(concat("AnchorRight/", box))->setActive(box == name);
}

// Entry point when the player chooses a ship. The side boxes are closed first because doShowInfo
// may open the equipment box through guideShipBox, and closing them afterwards would undo that.
void StrengthenWin::showRigInfo(ItemRigStrengthenList& row) {
  showSideBox("");
  nowRigItem = row;
  nowIndex = rigItemVos.findIndex([&](const auto& each) { return each->_id == row._id; });
  // The core's data is asked for only while the row lacks it. The box is drawn without waiting for
  // the answer, and the core's picture stays hidden until then.
  if (!row.magicConfigVo) Net::send(send_check_equip_magic{.rig_type_id = row._rigTypeId});
  doShowInfo(row, true);
}

// Draws the whole box from the row and is used both for a new choice and for a push. It leaves the
// side boxes as they are, so a push doesn't close the one being used. Pass false for
// isAutoChooseItem on a redraw, or the guide may open a module by itself.
void StrengthenWin::doShowInfo(ItemRigStrengthenList& row, bool isAutoChooseItem) {
  strengthenBox->setActive(true);
  shipBox->setActive("uavInfoBt", row._armyNum > 0);
  shipBox->setActive("upgradeBt/redPoint", row._isAllowUp);
  upgradeBox->get<Button>("upgradeBt")->setEnabled(row._isAllowUp);
  shipBox->setActive("upgradeBt", row._rank < kTopRank);
  shipBox->setActive("coreBt/coreImg", static_cast<bool>(row.magicConfigVo));
  if (row.magicConfigVo) {
    shipBox->setSprite("coreBt/coreImg", row.magicConfigVo->Pic);
    shipBox->setActive("coreBt/redPoint", false);
  }
  // Ship sorts without a video hide the button, so showVideoBox is reached only with a name to
  // play.
  shipBox->setActive("playBt", !rig_sort_config::GetObj(row.dataVo->rig_sort_id)->VideoName.empty());
  showPassiveSkills(row);

  shipBox->setSprite("rigBigImg", row._rigBigPic);
  shipBox->setActive("heroImg", !row._heroPic.empty());
  if (!row._heroPic.empty()) shipBox->setSprite("heroImg", row._heroPic);
  shipBox->setText("battlePoint", IncClass::showGrouped(row.dataVo->power));
  IncClass::setStarImg(shipBox->get<Sprite>("shipRankImg"), row._rank);
  const auto type = rig_type_config::GetObj(row._rigTypeId);
  infoBox->setText("rigName", row._rigName);
  infoBox->setText("rigTypeLab", type->Name());
  infoBox->setSprite("rigTypeLab/typeImg", type->RigTypeIcon);
  infoBox->setText("infoListBox/infoListGridBox/infoLab", row._rigInfo);
  showShipValues(row);
  // The slots must be filled before the guide runs, because autoTipEquip searches them for a
  // module to open.
  fillEquipSlots(row);
  guideShipBox(row, isAutoChooseItem);
}

/// The first skill takes the first button, and the last of the others the second.
void StrengthenWin::showPassiveSkills(const ItemRigStrengthenList& row) {
  const auto& skills = row.dataVo->passive_skill_list;
  for (int index = 0; index < 2; ++index) {
    const std::string button = concat("skillEffBt", index + 1);
    // The size is tested for the second button because with a single skill back() would be the
    // same one as front(), and it would show twice.
    const auto skill =
        index == 0 ? (skills.empty() ? nullptr : skills.front()) : (skills.size() < 2 ? nullptr : skills.back());
    shipBox->setActive(button, static_cast<bool>(skill));
    if (!skill) continue;
    shipBox->setSprite(concat(button, "/skillImg"), concat("skill_", skill->skill_id));
    shipBox->get(button)->ensure<ItemData>()->specialSkillVo = skill;
  }
}

void StrengthenWin::showShipValues(const ItemRigStrengthenList& row) {
  showShipGauges(infoBox->get("attrBox")->ensure<View>(), row._atk, row._maxHp, row._speed, row._hit, row._range,
                 row._dodge, row._pickNum, row._pickSpeed);
  // The names are held by reference and not copied, which is sound only while the row outlives
  // this array.
  const std::pair<const std::string&, float> specials[] = {{row._specialName1, row._specialNum1},
                                                           {row._specialName2, row._specialNum2},
                                                           {row._specialName3, row._specialNum3}};
  for (int line = 1; line <= 3; ++line) {
    const auto& [name, value] = specials[line - 1];
    const std::string nameLab = concat("spAttrBox/specialName", line);
    const std::string numLab = concat("spAttrBox/specialNum", line);
    infoBox->setText(nameLab, name);
    infoBox->setText(numLab, specialText(value));
    // The first line is shown even at 0, the other two only above it.
    for (const std::string& label : {nameLab, numLab}) infoBox->setActive(label, line == 1 || value > 0);
  }
}

/// Locked pieces come after the others. Weapons and hangars share the first group of slots.
void StrengthenWin::fillEquipSlots(ItemRigStrengthenList& row) {
  // Every slot is hidden first and only those that get a piece are shown again, so nothing of the
  // last ship remains visible.
  for (const auto& slot : equipItemVos) slot->setActive(false);
  skillBt->setActive(false);
  // Emptied before the loop adds to it, as this runs on each redraw and the entries would
  // otherwise pile up.
  row._equipListNext.clear();
  auto equipment = row._equipList;
  // The key is false for open pieces and true for locked ones, and false sorts first. At ship rank
  // 3, pieces that need rank 1 or 3 come before one that needs 4.
  equipment.sortBy([&](const auto& fitted) { return row._rank < fitted->rig_rank; });
  row._equipList = equipment;

  // One picker serves the whole loop and is asked in sorted order, so open pieces are given their
  // slots before locked ones.
  EquipSlotPicker slots;
  for (const auto& fitted : equipment) {
    const auto goods = IncClass::getGoodsVo(fitted->goods_sort_id, fitted->goods_id);
    // Noted before a slot is looked for, so showNextModule learns of the module even when it has
    // no place in the box.
    if (row._rank + 1 == fitted->rig_rank) row._equipListNext.push_back(fitted);
    const bool isSkill = fitted->skill_id >= 1;
    const std::string path = slots.pathFor(isSkill, goods->equipTypeId);
    const auto node = path.empty() ? nullptr : shipBox->find(path);
    // Takes only the component that bindEquipSlots attached earlier. A node without one counts as
    // no slot and is logged like a missing node.
    const auto slot = node ? node->component<ItemEquipStrengthenList>() : nullptr;
    if (!slot) {
      logWarning("A fitted module of ship {} has no slot to show it in", row._id);
      continue;
    }
    const auto& material = fitted->up_mat_info;
    // A material entry without a goods id means that no material is needed, so the three fields
    // below fall to 0 together.
    const bool hasMaterial = material && material->goods_id >= 1;
    slot->setActive(true);
    slot->_goodsId = fitted->goods_id;
    slot->_goodsSortId = fitted->goods_sort_id;
    slot->_rank = fitted->rank;
    slot->_equipName = goods->name;
    slot->_equipInfo = goods->info;
    slot->_equipPic = isSkill ? goods->skillPic : goods->icon;
    slot->_equipSortName = goods->equipTypeName;
    slot->_position = fitted->position;
    slot->_allLv = fitted->lv;
    slot->_equipTypeId = fitted->equip_type_id;
    slot->_needRigRank = fitted->rig_rank;
    slot->_skillId = fitted->skill_id;
    // showEquipCost shows this amount as metal, and sendUpEquip compares it with the player's
    // metal.
    slot->_upMetal = fitted->up_game_money;
    slot->_matGoodsId = hasMaterial ? material->goods_id : 0;
    slot->_matNeedNum = hasMaterial ? material->need_num : 0;
    slot->_matNowNum = hasMaterial ? IncClass::getGoodsVo(GoodsSort::Material, material->goods_id)->nowNum : 0;
    slot->_isLock = row._rank < fitted->rig_rank;
    const auto& values = fitted->now_equip_info;
    slot->_nowEffVos = linesOf(values);
    // Without a next level the current lines stand in for it, so both sides of the comparison are
    // the same.
    slot->_nextEffVos = values && values->next_equip_info ? linesOf(values->next_equip_info) : slot->_nowEffVos;
    // Comes last, when the slot's fields already hold the new piece.
    slot->initData(row._rank, maxStrengthenLv);
  }
}

/// A ship whose row the load has not made yet has its record replaced among those still to load.
void StrengthenWin::refreshRigInfo(const recv_ref_rig_info& reply) {
  for (const auto& record : present(reply.rig_list)) {
    // A record that addRigCache takes needs nothing more here. The others are matched by the
    // ship's id, and one that matches nothing is dropped.
    if (addRigCache(record, false)) continue;
    for (auto& waiting : rigsToLoad) {
      if (waiting->user_rig_id == record->user_rig_id) waiting = record;
    }
  }
  // Worked out once, before anything is redrawn, as it decides both which rows are refreshed and
  // whether the box is.
  const bool isBoxOpen = strengthenBox->active() && nowRigItem;
  for (const auto& row : rigItemVos) {
    // With the box open only the chosen ship's row is refreshed; with the list alone on show, each
    // row is.
    if (!isBoxOpen || row->_id == nowRigItem->_id) row->initData(maxStrengthenLv);
  }
  // A push that comes while only the list shows leaves the box closed.
  if (nowRigItem && isBoxOpen) doShowInfo(*nowRigItem, false);
  // Must follow doShowInfo, which has just refilled the slots: nowEquipItem is the same slot as
  // before, now with the new level. Both boxes share nowEquipItem, so the active box tells which
  // to redraw.
  if (nowEquipItem && equipBox->active()) {
    showEquipBox(*nowEquipItem);
    // Runs after the redraw, so a module that this push has brought to its limit gives way to the
    // next one.
    autoTipEquip();
  } else if (nowEquipItem && skillBox->active()) {
    showSkillBox(*nowEquipItem);
  }
  refreshRedPoint();
}

// Needs a chosen ship, as do the other boxes on the right. doShowInfo offers the button to it only
// for ships with an _armyNum above 0.
void StrengthenWin::showUavInfoBox() {
  if (!nowRigItem) return;
  showSideBox("uavInfoBox");
  const ItemRigStrengthenList& row = *nowRigItem;
  uavInfoBox->setText("numBox/fighterNum", row._armyNum);
  showCraftGauges(*uavInfoBox, *row.dataVo->army_base_info);
}

void StrengthenWin::showVideoBox() {
  if (!nowRigItem) return;
  // The empty name clears the right side before the video opens. The video box isn't among
  // kSideBoxes, so showSideBox doesn't close it.
  showSideBox("");
  const auto box = strengthenBox->get("AnchorCenter/videoBox");
  box->setActive(true);
  // The player is added on the first use and found again later, so opening the box repeatedly
  // doesn't stack players.
  const auto player = box->get("videoPlayer")->ensure<SpriteAnimation>();
  player->play(rig_sort_config::GetObj(nowRigItem->dataVo->rig_sort_id)->VideoName);
  player->restart();
}

}  // namespace pelundo
