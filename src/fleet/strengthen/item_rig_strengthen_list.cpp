/*
 * Turns a ship's record into the fields that the window shows, then judges what can be raised from
 * what the player holds. `setRecord` comes first: it fills absent nested records, drops absent
 * list entries and keeps the record in `dataVo`, which `initData` uses untested. `initData` draws
 * the row and runs `workOutRankUp` and `workOutStrengthen` before it sets the two points, since
 * these show their flags. Holdings are read afresh through `owned` and the player's record, so
 * calling it again after a spend brings the flags up to date.
 */
#include "fleet/strengthen/item_rig_strengthen_list.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/goods_counts.h"
#include "app/names.h"
#include "app/state/player.h"
#include "config/texts.h"
#include "fleet/fleet_codes.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "tables/magic_config.h"
#include "texts/fleet/cards.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr int kTopRank = 9;
/// Equipment reaches five levels for each rank of its ship, skill equipment two.
constexpr int kEquipLvPerRank = 5;
constexpr int kSkillLvPerRank = 2;
constexpr int kTopSkillLv = 18;

/// The duties whose name depends on the fleet's own state.
bool isWithFleet(int state) {
  switch (state) {
    case HeroState::Out:
    case HeroState::BusinessTask:
    case HeroState::Sneak:
    case HeroState::AcorssRaidTeam:
    case HeroState::AncientRelic: return true;
    default: return false;
  }
}

/// What the player holds, without describing the goods: every redraw of every row asks it.
int owned(int goodsSortId, int goodsId) {
  switch (goodsSortId) {
    case GoodsSort::GameMoney: return Common::userVo->game_money;
    case GoodsSort::Money: return Common::userVo->money;
    case GoodsSort::Metal: return Common::userVo->metal;
    case GoodsSort::Particle: return Common::userVo->particle;
    default: {
      const auto held = IncClass::getBagGoodsInfo(goodsSortId, goodsId);
      return held ? held->num : 0;
    }
  }
}

template <class Value>
void ensure(Ref<Value>& nested) {
  if (!nested) nested = makeRef<Value>();
}

}  // namespace

// The nested records are made first because the references taken below would otherwise have
// nothing to refer to. The record passed in is itself changed, so others that hold it see the
// filled records and filtered lists.
void ItemRigStrengthenList::setRecord(Ref<proto_rig_info> record) {
  ensure(record->base_info);
  ensure(record->army_base_info);
  ensure(record->repair_info);
  ensure(record->next_base_info);
  // What the record's lists hold absent is left out, for the row and for the boxes that read the record.
  record->mat_list = present(record->mat_list);
  record->base_info->equip_list = present(record->base_info->equip_list);
  record->dec_goods_list = present(record->dec_goods_list);
  record->recast_goods_list = present(record->recast_goods_list);
  const auto goods = IncClass::getGoodsVo(GoodsSort::Rig, record->rig_id);
  const proto_rig_base_info& now = *record->base_info;
  const proto_rig_base_info& next = *record->next_base_info;
  const proto_army_base_info& craft = *record->army_base_info;

  _id = record->user_rig_id;
  _rank = record->rig_rank;
  _rigTypeId = record->rig_type_id;
  _rigName = goods->name;
  _rigInfo = goods->info;
  _rigBigPic = goods->bigPic;
  // A slot past the end of the list, or with an absent entry, gets an empty name and zeros, so
  // nothing of an earlier record remains. With one entry, slots 2 and 3 are blank.
  const auto special = [&](int index, std::string& name, float& num, float& numNext) {
    const auto entry = index < record->special_list.size() ? record->special_list[index] : nullptr;
    name = entry ? Inter(entry->language_id) : "";
    num = entry ? entry->special_num : 0;
    numNext = entry ? entry->special_num_next : 0;
  };
  special(0, _specialName1, _specialNum1, _specialNumNext1);
  special(1, _specialName2, _specialNum2, _specialNumNext2);
  special(2, _specialName3, _specialNum3, _specialNumNext3);
  _atk = now.fire, _atkNext = next.fire;
  _speed = now.speed, _speedNext = next.speed;
  _hit = now.hit, _hitNext = next.hit;
  _dodge = now.dodge, _dodgeNext = next.dodge;
  _range = now.range, _rangeNext = next.range;
  _maxHp = now.max_hp, _maxHpNext = next.max_hp;
  _armyNum = now.army_num, _armyNumNext = next.army_num;
  _pickNum = now.pick_num, _pickNumNext = next.pick_num;
  _pickSpeed = now.pick_speed, _pickSpeedNext = next.pick_speed;
  _armyHp = craft.army_hp;
  _armyAtk = craft.army_atk, _armyHit = craft.army_hit, _armyDodge = craft.army_dodge, _armyRange = craft.army_range;
  _nowHp = record->now_hp;
  _upGameMoney = record->up_game_money;
  _matList = record->mat_list;
  _equipList = now.equip_list;
  _getGoodsList = record->dec_goods_list;
  _getRecastingGoodsList = record->recast_goods_list;
  _getRecastingMoney = record->recast_money;
  // No captain gives an empty picture, which `showCaptain` takes as the sign to hide the portrait.
  _heroPic = record->hero_info ? record->hero_info->hero_pic : "";
  _heroRank = record->hero_info ? record->hero_info->hero_rank : 0;
  dataVo = record;

  setSprite("rigBigImg", _rigBigPic);
  setText("rigName", _rigName);
}

void ItemRigStrengthenList::initData(int maxStrengthenLv) {
  showCaptain();
  setActive("coreImg", static_cast<bool>(dataVo->magic_info));
  magicConfigVo = dataVo->magic_info ? magic_config::GetObj(dataVo->magic_info->magic_id) : RowRef<magic_config>{};
  if (magicConfigVo) setSprite("coreImg", magicConfigVo->Pic);
  setText("battlePoint", IncClass::showGrouped(dataVo->power));
  IncClass::setStarImg(get<Sprite>("shipRankImg"), _rank);

  workOutRankUp();
  workOutStrengthen(maxStrengthenLv);
  setActive("rankPoint", _isAllowUp);
  // At most one point is lit, and ranking up comes first.
  setActive("strengthenPoint", !_isAllowUp && _isAllowStrengthen);
}

/// A captain back in port, or none at all, leaves the state hidden.
void ItemRigStrengthenList::showCaptain() {
  setActive("heroImg", !_heroPic.empty());
  if (!_heroPic.empty()) setSprite("heroImg", _heroPic);
  const auto& captain = dataVo->hero_info;
  const bool isAway = captain && captain->state != HeroState::Free;
  setActive("stateLab", isAway);
  if (!isAway) return;
  setText("stateLab",
          isWithFleet(captain->state) ? IncClass::getTeamState(captain->team_state) : Inter(text::CaptainBusy));
}

// Starts from yes and lets each hindrance clear the flag: a short material, equipment behind the
// rank, or a rank at its cap. `_isAllEquipUp` answers for equipment alone, so the two can differ.
void ItemRigStrengthenList::workOutRankUp() {
  _isAllowUp = true;
  _isAllEquipUp = true;
  _isUpMatAllow = false;
  for (const auto& material : _matList) {
    // Overwritten for each material, but the loop ends at the first shortage, so it stays true
    // only if all suffice. An empty list leaves it false without barring the rank-up.
    _isUpMatAllow = owned(material->goods_sort_id, material->goods_id) >= material->num;
    if (!_isUpMatAllow) {
      _isAllowUp = false;
      break;
    }
  }
  // At rank 3 a piece must have reached level 15. Skills are not counted, nor are pieces that open
  // at a higher rank.
  const bool isEquipBehind = _equipList.any([this](const auto& entry) {
    return entry->skill_id == 0 && entry->rig_rank <= _rank && entry->lv < _rank * kEquipLvPerRank;
  });
  if (isEquipBehind) _isAllowUp = _isAllEquipUp = false;
  if (_rank == kTopRank || _rank >= Common::userVo->civilization_max_rank) _isAllowUp = false;
}

/// Stops at the first piece that can be strengthened now, so `_isAllowStrengthen` tells whether there is one (or no
/// equipment at all).
void ItemRigStrengthenList::workOutStrengthen(int maxStrengthenLv) {
  _isAllowStrengthen = true;
  _isAllowSkillUp = true;
  for (const auto& entry : _equipList) {
    // Each piece starts afresh here, whereas `_isAllowSkillUp`, once cleared, stays so for the
    // rest of the loop.
    _isAllowStrengthen = true;
    const bool isSkill = entry->skill_id != 0;
    // At rank 4 a skill is full at level 8 and equipment at 20, or at `maxStrengthenLv` if that is
    // lower.
    if (isSkill && (entry->lv >= kSkillLvPerRank * _rank || entry->lv == kTopSkillLv)) {
      _isAllowStrengthen = _isAllowSkillUp = false;
    }
    if (!isSkill && (entry->lv >= maxStrengthenLv || entry->lv >= kEquipLvPerRank * _rank)) _isAllowStrengthen = false;
    if (_rank < entry->rig_rank) _isAllowStrengthen = false;
    const auto& material = entry->up_mat_info;
    if (material && material->goods_id >= 1 && owned(GoodsSort::Material, material->goods_id) < material->need_num) {
      _isAllowStrengthen = false;
      if (entry->skill_id >= 1) _isAllowSkillUp = false;
    }
    // The price is measured against metal, whatever the field's name. This test comes last, as a
    // flag still true here ends the loop; otherwise the piece has left it false, so a full pass
    // over a list with entries ends in false.
    if (Common::userVo->metal < entry->up_game_money) {
      _isAllowStrengthen = false;
      if (entry->skill_id >= 1) _isAllowSkillUp = false;
    } else if (_isAllowStrengthen) {
      break;
    }
  }
}

}  // namespace pelundo
