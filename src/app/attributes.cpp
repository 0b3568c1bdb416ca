/*
 * Turns the numbers of equipment, cores and materials into named lines of formatted text. Table
 * rows are first copied into a proto_equip_info, so that equipment of the table and of the server
 * passes through the same equipLines, with a Source to choose between their small differences. The
 * Lines collector drops values that are not above 0 and keeps the rest in the order of the calls,
 * which is the order the caller receives. getFirePower stands apart and reduces five values to a
 * single rating.
 */
#include "app/attributes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/text_utils.h"
#include "config/texts.h"
#include "protocol/proto_equip_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_magic_base_info.h"
#include "support/log.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "tables/equip_config.h"
#include "tables/material_config.h"
#include "tables/skill_config.h"
#include "texts/app/attributes.h"
#include "texts/app/units.h"

namespace pelundo::IncClass {
namespace {

/// The values of `EquipEff::eff_type`.
enum Attribute {
  // Counting starts at 0, so a member inserted in the middle would change the eff_type of those
  // after it. Core and material lines use this one where they carry no type.
  Untyped,
  Attack,
  HitPoints,
  Dodge,
  Hit,
  Range,
  Targets,
  Duration,
  LessDodge,
  Uses,
  Scope,
  Squadron,
  LessDamage,
  LessHit,
  Rebound,
  CoolTime,
  InitialCoolTime,
  LessSpeed,
  AttackBonus,
  HitPointBonus,
  LessCoolTime,
};

/// A skill's text, "name|format", has the skill's id plus this one.
constexpr int kSkillTexts = 70000;
// Its text, 70018, supplies the name of the line for a table row's LossCoolTime.
constexpr int kCoolTimeSkill = 18;
// On equipment from the server, its attack reads as an amount and its targets are named as jumps.
constexpr int kPounceSkill = 33;
/// The skills whose attack is an amount. That of the others is a ratio.
constexpr std::array kAmountSkills{19, 22, 23, 25, 29, 30, 2223};
// Compared with the share times 100: a hit of 3.5 is 350 and reads as a sure hit, while exactly 3
// still shows its number.
constexpr float kSureHitPercent = 300;

// The first part is the name and the second, where there is one, the format for the attack value.
List<std::string> skillText(int skillId) { return split(Inter(kSkillTexts + skillId), '|'); }

// A share of 0.125 reads "12.5%" in English.
std::string percentText(float share) { return IncClass::showPercent(share * 100, 1); }

/// A whole value with its thousands apart, as every amount of the game is written; any other in the plain form.
std::string valueText(float value) {
  // The trip to a whole number and back tells whether there is a fraction: 1200 reads "1,200", and
  // 12.5 stays "12.5".
  const std::int64_t whole = toLong(value);
  return static_cast<float>(whole) == value ? IncClass::showGrouped(whole) : IncClass::showNumber(value);
}

/// Collects the lines of the values that are above 0.
class Lines {
 public:
  void number(Attribute type, int nameId, double value) {
    const auto shown = static_cast<float>(value);
    if (shown > 0) all.push_back({type, shown, Inter(nameId), valueText(shown)});
  }

  void fixed(Attribute type, int nameId, float value, int decimals, bool isPercent = false) {
    // Written as a negation so that NaN is turned away too, which a test for "at most 0" would let
    // through.
    if (!(value > 0)) return;
    const std::string shown = IncClass::showDecimal(value, decimals);
    all.push_back({type, value, Inter(nameId), isPercent ? IncClass::showPercent(shown) : shown});
  }

  void seconds(Attribute type, int nameId, int milliseconds, bool isUnitShown = false) {
    fixed(type, nameId, static_cast<float>(milliseconds * 0.001), 1);
    // The condition repeats the one in fixed: without a new line, back() would be the line of
    // another attribute, or there would be none.
    if (isUnitShown && milliseconds > 0) all.back().eff_str = Inter(text::SecondsSpaced, all.back().eff_str);
  }

  void percent(Attribute type, int nameId, float share) { fixed(type, nameId, share * 100, 1, true); }

  /// As a percentage, and marked as a scaled ratio.
  void ratio(Attribute type, int nameId, float share, bool isPercent = false) {
    // The stored value is scaled as well as the text: a share of 0.25 is kept as 25 and reads
    // "25.0", with a percent sign only on request.
    fixed(type, nameId, share * 100, 1, isPercent);
    if (share > 0) all.back().eff_is_pre = true;
  }

  void hit(float share) {
    ratio(Hit, text::AttributeHit, share);
    // Only the text is replaced; the line keeps its number. A share this high has surely added a
    // line, so back() is the hit.
    if (share * 100 > kSureHitPercent) all.back().eff_str = Inter(text::SureHit);
  }

  void skillAttack(int skillId, float attack, bool isAmount) {
    if (!(attack > 0)) return;
    const auto parts = skillText(skillId);
    const List<std::string> value{isAmount ? IncClass::showGrouped(toInt(attack)) : percentText(attack)};
    // The stored value is the raw attack, not multiplied by 100 even where the text is a
    // percentage. If the skill has no format, or filling it fails, the line remains with its name
    // and an empty value.
    all.push_back({Attack, attack, parts[0], parts.size() > 1 ? tryFormat(parts[1], value).value_or("") : ""});
  }

  List<EquipEff> all;
};

/// The lines differ in small ways between equipment of the table and equipment that the server reports.
enum class Source { Table, Server };

// Gives a single line with a name and no value, in place of all the attributes.
List<EquipEff> lockedSkillLine(int skillId) {
  return {{.eff_name = skill_config::find(skillId) ? Inter(text::Locked) : "loss skill data"}};
}

// Level 0 means locked only for a skill; plain equipment of level 0 keeps its lines.
bool isLockedSkill(const proto_equip_info& equip) { return equip.skill_id > 0 && equip.lv == 0; }

List<EquipEff> equipLines(const proto_equip_info& equip, int pieces, Source source) {
  if (isLockedSkill(equip)) return lockedSkillLine(equip.skill_id);
  const bool isSkill = equip.skill_id > 0;
  const bool isPounce = source == Source::Server && equip.skill_id == kPounceSkill;

  Lines lines;
  if (isSkill) {
    lines.skillAttack(equip.skill_id, equip.atk, isPounce || std::ranges::count(kAmountSkills, equip.skill_id) > 0);
  } else if (equip.atk > 0) {
    // Only plain equipment multiplies by the pieces: an attack of 12.5 with 4 pieces reads "50.0".
    // A skill's attack ignores them.
    const float attack = equip.atk * static_cast<float>(pieces);
    lines.all.push_back({Attack, attack, Inter(text::AttributeAttack), IncClass::showDecimal(attack, 1)});
  }
  lines.hit(equip.hit);
  lines.ratio(Dodge, text::AttributeDodge, equip.dodge);
  if (equip.skill_id == 0) lines.number(HitPoints, text::AttributeHitPoints, equip.hp);
  lines.number(Range, text::AttributeRange, equip.atk_range);
  lines.seconds(Duration, text::AttributeDuration, equip.continue_time);
  lines.number(Targets, isPounce ? text::AttributeJumps : text::AttributeTargets, equip.target_num);
  lines.ratio(LessDodge, text::AttributeLessDodge, equip.less_dodge);
  if (isSkill) lines.number(Uses, text::AttributeUses, equip.skill_num);
  lines.number(Scope, text::AttributeScope, equip.scope);
  if (isSkill) lines.number(Squadron, text::AttributeSquadron, equip.army_num);
  lines.ratio(LessDamage, text::AttributeLessDamage, equip.less, true);
  lines.ratio(LessHit, text::AttributeLessHit, equip.less_hit);
  lines.ratio(Rebound, text::AttributeRebound, equip.less_rebound, true);
  lines.seconds(CoolTime, text::AttributeCoolTime, equip.cool_time, true);
  lines.seconds(InitialCoolTime, text::AttributeInitialCoolTime, equip.initial_cool_time);
  lines.percent(LessSpeed, text::AttributeLessSpeed, equip.less_speed);
  // Both branches show the same text, such as "10.0%" for 0.1, but only the table's line is marked
  // as a scaled ratio.
  if (source == Source::Table) {
    lines.ratio(AttackBonus, text::AttributeAttack, equip.atk_pro, true);
  } else {
    lines.percent(AttackBonus, text::AttributeAttack, equip.atk_pro);
  }
  lines.percent(HitPointBonus, text::AttributeHitPoints, equip.hp_pro);
  // A member of a local object is not moved implicitly on return, so without std::move the list
  // would be copied.
  return std::move(lines.all);
}

// A value that equipLines begins to read must be copied here too, or table equipment will keep the
// default for it.
proto_equip_info valuesOf(const equip_config& row) {
  proto_equip_info values;
  values.lv = row.Lv;
  values.skill_id = row.SkillId;
  values.atk = row.Atk;
  values.hit = row.Hit;
  values.dodge = row.Dodge;
  values.hp = row.Hp;
  values.atk_range = row.AtkRange;
  values.continue_time = row.Continue_Time;
  values.target_num = row.TargertNum;
  values.less_dodge = row.LessDodge;
  values.skill_num = row.SkillNum;
  values.scope = row.Scope;
  values.army_num = row.ArmyNum;
  values.less = row.Less;
  values.less_hit = row.LessHit;
  values.less_rebound = row.LessRebound;
  values.cool_time = row.CoolTime;
  values.initial_cool_time = row.InitialCoolTime;
  values.less_speed = row.LessSpeed;
  values.atk_pro = row.Atk_Pro;
  values.hp_pro = row.Hp_Pro;
  return values;
}

// The member pointer names the column to read, so one loop can serve all the bonuses.
struct MaterialBonus {
  float material_config::*share;
  const char* color;
  int nameId;
};

constexpr std::array<MaterialBonus, 7> kMaterialBonuses{{
    {&material_config::Atk, "[FFDA2b]", text::AttributeAttack},
    {&material_config::AtkRange, "[4477D4]", text::AttributeRange},
    {&material_config::Dodge, "[D33A3A]", text::AttributeDodge},
    {&material_config::Speed, "[D87533]", text::AttributeSpeed},
    {&material_config::CoolTime, "[BE55D5]", text::AttributeReload},
    {&material_config::Less, "[40C956]", text::AttributeLessDamage},
    {&material_config::Hit, "[33B3B3]", text::AttributeHit},
}};

}  // namespace

List<EquipEff> getEquipInfo(const equip_config& row) {
  const proto_equip_info values = valuesOf(row);
  List<EquipEff> lines = equipLines(values, 1, Source::Table);
  // LossCoolTime has no place in the copied values, so its line is added here, after the others. A
  // locked skill keeps its single line.
  if (row.LossCoolTime > 0 && !isLockedSkill(values)) {
    lines.push_back(
        {LessCoolTime, row.LossCoolTime * 100, skillText(kCoolTimeSkill)[0], percentText(row.LossCoolTime)});
  }
  return lines;
}

List<EquipEff> getEquipInfo(const Ref<proto_goods_info>& goods) {
  if (const auto row = equip_config::find(goods->goods_id)) return getEquipInfo(*row);
  logWarning("There is no equipment {}", goods->goods_id);
  return {};
}

List<EquipEff> getEquipInfo(const Ref<proto_equip_info>& equip, int pieces) {
  return equipLines(*equip, static_cast<std::int8_t>(pieces), Source::Server);
}

List<EquipEff> getEquipInfoByEquipList(const List<Ref<proto_goods_info>>& fitted) {
  // Only five values are gathered, and skill_id keeps its default. Pieces with attacks of 10 and
  // 15 and ranges of 300 and 500 give an attack of 25 and a range of 500.
  proto_equip_info total;
  // A piece that the list holds absent, or that comes without its values, adds nothing.
  for (const auto& goods : fitted) {
    if (!goods || !goods->now_equip_info) continue;
    const proto_equip_info& piece = *goods->now_equip_info;
    total.atk += piece.atk;
    total.atk_range = std::max(total.atk_range, piece.atk_range);
    total.cool_time = std::max(total.cool_time, piece.cool_time);
    total.dodge = std::max(total.dodge, piece.dodge);
    total.hit = std::max(total.hit, piece.hit);
  }
  // The attack is already summed, so the count of pieces is 1.
  return equipLines(total, 1, Source::Server);
}

List<EquipEff> getCoreAttribInfo(const Ref<proto_magic_base_info>& core) {
  Lines lines;
  lines.fixed(Attack, text::AttributeFirepower, core->atk, 0);
  lines.hit(core->hit);
  lines.ratio(Dodge, text::AttributeDodge, core->dodge);
  // This line and those below it are untyped, so a reader can tell them apart only by name.
  lines.number(Untyped, text::AttributeHitPoints, core->hp);
  lines.number(Untyped, text::AttributeRange, core->range);
  lines.number(Untyped, text::AttributeSpeed, core->speed);
  lines.number(Untyped, text::AttributeFighterAttack, core->army_atk);
  lines.number(Untyped, text::AttributeFighterHitPoints, core->army_hp);
  return std::move(lines.all);
}

List<EquipEff> getAttribByFormation(int materialId) {
  const material_config& row = *material_config::GetObj(materialId);
  List<EquipEff> lines;
  for (const MaterialBonus& bonus : kMaterialBonuses) {
    const float share = row.*bonus.share;
    // The value stays a plain share here: 0.05 is stored as it is and reads "5.0%".
    if (share > 0) lines.push_back({Untyped, share, colored(bonus.color, Inter(bonus.nameId)), percentText(share)});
  }
  return lines;
}

int getFirePower(float fire, int def, float hit, float dodge, int range) {
  // Hit counts up to 2.5, and anything above adds nothing. A fire of 100 with a hit of 1 gives
  // 1100.
  const double offence = std::min(hit, 2.5F) * fire * 11;
  // Dodge scales the defence: at 0 def counts for nothing, at 1 it counts in full. The exponents
  // are float constants widened to double, so plain double literals would differ slightly and
  // could tip a result over a whole number.
  const double defence = std::pow(double{dodge}, double{0.71F}) * def;
  // Powers below 1 flatten large values, while range is added as it is. An offence of 1100, no
  // defence and a range of 300 come to about 684.8 before the conversion.
  return toInt(std::pow(offence, double{0.85F}) + std::pow(defence, double{0.88F}) + range);
}

}  // namespace pelundo::IncClass
