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

/// The passive skills on the two icons: none when the ship comes without its record.
std::pair<Ref<proto_baptize_info>, Ref<proto_baptize_info>> passiveSkillsOf(const proto_goods_info& ship) {
  return ship.rig_info ? firstAndLast(ship.rig_info->passive_skill_list)
                       : std::pair<Ref<proto_baptize_info>, Ref<proto_baptize_info>>{};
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
  for (const auto& [icon, skill] : {std::pair{"skillGridList/skillImg1", passiveSkills.first},
                                    std::pair{"skillGridList/skillImg2", passiveSkills.second}}) {
    if (!skill) continue;
    setActive(icon, true);
    setSprite(icon, concat("skill_", skill->skill_id));
  }
}

void ItemPromotionWinPromotionBox1::showSkillInfo(Node& icon) {
  if (icon.name() == "equipImg") {
    const auto& skill = *skill_config::GetObj(equipSkillId);
    return IncClass::showSpecialSkillWin(skill.Id, skill.Name(), skill.Info());
  }
  const Ref<proto_baptize_info> entry = icon.name() == "skillImg1" ? passiveSkills.first : passiveSkills.second;
  if (!entry) return;
  const auto& skill = *skill_config::GetObj(entry->skill_id);
  IncClass::showSpecialSkillWin(skill.Id, skill.Name(), replaceAll(skill.Info(), "{0}", valueText(skill, entry->num)));
}

/// A ship that comes without its record is shown by its id, and the server is asked for the whole ship either way.
void ItemPromotionWinPromotionBox1::openShipInfoWin() { IncClass::showShipInfoWin(*rigGoodsVo, true); }

void ItemPromotionWinPromotionBox1::showVideoBox() {
  if (auto* shop = opened<PromotionWin>()) shop->showVideoBox(rigGoodsVo->rigSortId);
}

}  // namespace pelundo
