#include <cmath>

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/openers.h"
#include "app/window.h"
#include "protocol/present.h"
#include "protocol/proto_baptize_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_rig_info.h"
#include "shop/promotion/pack_rows.h"
#include "shop/promotion/promotion_win.h"
#include "support/numbers.h"
#include "tables/equip_config.h"
#include "tables/rig_position_config.h"
#include "tables/skill_config.h"

namespace pelundo {
namespace {

/// The slot of a ship whose fitting carries the skill of its class.
constexpr int kClassSkillPosition = 0;
/// The ship of a class of this kind is not sold as a gold one.
constexpr int kFlagshipKind = 5;

/// A skill's value as its description shows it: a share in percent with one decimal, or a whole number.
std::string valueText(const skill_config& skill, float num) {
  return skill.IsPercent ? IncClass::showDecimal(num * 100, 1) : toText(static_cast<long long>(std::trunc(num)));
}

/// The passive skills that a ship comes with: none when it comes without its record, and none that its list holds
/// absent. Each skill carries its own slot, so leaving one out moves no other.
List<Ref<proto_baptize_info>> passiveSkillsOf(const proto_goods_info& ship) {
  return ship.rig_info ? present(ship.rig_info->passive_skill_list) : List<Ref<proto_baptize_info>>{};
}

}  // namespace

void ItemPromotionWinPromotionBox1::onCreate() {
  PackRow::onCreate();
  setActive("goodsList/headImg", false);
  onTap("infoBt", [this] { openShipInfoWin(); });
  onTap("playBt", [this] { showVideoBox(); });
  for (const char* skill : {"skillGridList/equipImg", "skillGridList/skillImg1", "skillGridList/skillImg2"}) {
    Node& icon = *get(skill);
    onTap(icon, [this, &icon] { showSkillInfo(icon); });
  }
}

bool ItemPromotionWinPromotionBox1::showsItself(const Ref<proto_goods_info>& goods) {
  if (goods->goods_sort_id == GoodsSort::Hero) {
    heroGoodsVo = IncClass::getGoodsVo(GoodsSort::Hero, goods->goods_id);
    setActive("goodsList/headImg", true);
    setSprite("goodsList/headImg", heroGoodsVo->icon);
    return true;
  }
  if (goods->goods_sort_id != GoodsSort::Rig) return false;
  rigVo = goods;
  rigGoodsVo = IncClass::getGoodsVo(goods);
  setSprite("shipImg", rigGoodsVo->bigPic);
  setText("shipNameLab", rigGoodsVo->name);
  setText("shipNameLab/shipTypeLab", rigGoodsVo->rigTypeName);
  setSprite("shipNameLab/shipTypeLab/rigTypeIcon", rigGoodsVo->rigTypeIcon);
  const bool isGold = rigGoodsVo->rigTypeId != kFlagshipKind;
  setActive("onlyTipsLab", isGold);
  if (hasShipInfo()) {
    setText("shipInfoLab", rigGoodsVo->info);
    setActive("goldTipsBox", isGold);
  }
  return true;
}

/// A pack that holds no ship has nothing to play, describe or show the skills of.
void ItemPromotionWinPromotionBox1::fill() {
  for (const char* control : {"playBt", "infoBt", "skillGridList"}) setActive(control, static_cast<bool>(rigGoodsVo));
  if (!rigGoodsVo) return;
  showEquipSkill();
  showPassiveSkills();
}

void ItemPromotionWinPromotionBox1::showEquipSkill() {
  const auto slot = rig_position_config::findFirst(
      [&](const auto& row) { return row.Rig_Sort_Id == rigGoodsVo->rigSortId && row.Position == kClassSkillPosition; });
  if (!slot) return setActive("skillGridList/equipImg", false);
  const auto& fitting = *equip_config::GetObj(slot->EquipId);
  setSprite("skillGridList/equipImg", fitting.SkillPic);
  equipSkillId = fitting.SkillId;
}

/// The first skill on the first icon; every later one on the second, so that the last one stays there.
void ItemPromotionWinPromotionBox1::showPassiveSkills() {
  setActive("skillGridList/skillImg1", false);
  setActive("skillGridList/skillImg2", false);
  passiveSkills = passiveSkillsOf(*rigVo);
  const auto& skills = passiveSkills;
  for (int index = 0; index < skills.size(); ++index) {
    const std::string icon = index == 0 ? "skillGridList/skillImg1" : "skillGridList/skillImg2";
    setActive(icon, true);
    setSprite(icon, concat("skill_", skills[index]->skill_id));
  }
}

void ItemPromotionWinPromotionBox1::showSkillInfo(Node& icon) {
  if (icon.name() == "equipImg") {
    const auto& skill = *skill_config::GetObj(equipSkillId);
    return IncClass::showSpecialSkillWin(skill.Id, skill.Name(), skill.Info());
  }
  if (passiveSkills.empty()) return;
  const Ref<proto_baptize_info> entry = icon.name() == "skillImg1" ? passiveSkills.front() : passiveSkills.back();
  const auto& skill = *skill_config::GetObj(entry->skill_id);
  IncClass::showSpecialSkillWin(skill.Id, skill.Name(), replaceAll(skill.Info(), "{0}", valueText(skill, entry->num)));
}

/// A ship that comes without its record is shown by its id, and the server is asked for the whole ship either way.
void ItemPromotionWinPromotionBox1::openShipInfoWin() { IncClass::showShipInfoWin(*rigGoodsVo, true); }

void ItemPromotionWinPromotionBox1::showVideoBox() {
  if (auto* shop = opened<PromotionWin>()) shop->showVideoBox(rigGoodsVo->rigSortId);
}

}  // namespace pelundo
