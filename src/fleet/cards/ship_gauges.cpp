/*
 * Turns the values of ships and fighters into labelled bars, and hands out slot paths for fitted
 * equipment. Both gauge functions build a list of bar name, label name, text and fill, which one
 * helper writes into the given box. A fill is the value divided by the amount that makes a full
 * bar, and fighters have smaller amounts than ships. The slot picker counts per group, so its
 * paths depend on the order of calls.
 */
#include "fleet/cards/ship_gauges.h"

#include "app/amounts.h"
#include "config/texts.h"
#include "fleet/fleet_codes.h"
#include "protocol/proto_army_base_info.h"
#include "support/numbers.h"
#include "texts/app/attributes.h"

namespace pelundo {
namespace {

/// Beyond this the shot cannot miss.
constexpr float kSureHit = 4;

/// A bar with its value in a label below it.
struct Gauge {
  std::string_view bar;
  std::string_view label;
  std::string text;
  float fill;
};

void showGauges(View& box, std::initializer_list<Gauge> gauges) {
  for (const Gauge& gauge : gauges) {
    box.setFill(gauge.bar, gauge.fill);
    // The label sits beneath its bar: "atkPro" and "atkNum" give the path "atkPro/atkNum".
    box.setText(concat(gauge.bar, "/", gauge.label), gauge.text);
  }
}

std::string percentText(float share) { return IncClass::showDecimal(share * 100, 0); }

// Exactly 4 still reads as a number, 400; the fixed text starts above it.
std::string hitText(float hit) { return hit > kSureHit ? Inter(text::SureHit) : percentText(hit); }

/// The group of slots for a type of equipment; 0 for an unknown type.
int slotGroupOf(int equipTypeId) {
  switch (equipTypeId) {
    case EquipType::Weapon:
    case EquipType::Army: return 1;
    case EquipType::Armor: return 2;
    case EquipType::Propeller: return 3;
    default: return 0;
  }
}

}  // namespace

void showShipGauges(View& box, float fire, int maxHp, int speed, float hit, int range, float dodge, int pickNum,
                    float pickSpeed) {
  // A fire of 500 fills a quarter of its bar, 500 / 2000.
  showGauges(box, {
                      {"atkPro", "atkNum", IncClass::showPerSecond(IncClass::showDecimal(fire, 0)), fire / 2000},
                      {"hpPro", "hpNum", IncClass::showGrouped(maxHp), ratio(maxHp, 30000)},
                      {"speedPro", "speedNum", IncClass::showGrouped(speed), ratio(speed, 1000)},
                      {"hitRatePro", "hitRateNum", hitText(hit), hit / 4},
                      {"rangePro", "rangeNum", IncClass::showGrouped(range), ratio(range, 1500)},
                      {"dodgePro", "dodgeNum", percentText(dodge), dodge / 2.5F},
                      {"capacityPro", "capacityNum", IncClass::showGrouped(pickNum), ratio(pickNum, 15000)},
                      {"miningSpeedPro", "miningSpeedNum", IncClass::showPerSecond(IncClass::showDecimal(pickSpeed, 1)),
                       pickSpeed / 10},
                  });
}

void showCraftGauges(View& box, const proto_army_base_info& craft) {
  showGauges(box, {
                      {"atkPro", "fighterAtkNum", IncClass::showPerSecond(IncClass::showDecimal(craft.army_atk, 1)),
                       craft.army_atk / 150},
                      {"hpPro", "fighterHpNum", IncClass::showGrouped(craft.army_hp), ratio(craft.army_hp, 1500)},
                      {"hitRatePro", "fighterHitNum", hitText(craft.army_hit), craft.army_hit / 2},
                      {"rangePro", "fighterRangeNum", IncClass::showNumber(craft.army_range), craft.army_range / 800},
                      {"dodgePro", "fighterDodgeNum", percentText(craft.army_dodge), craft.army_dodge / 2},
                  });
}

std::string EquipSlotPicker::pathFor(bool isSkill, int equipTypeId) {
  if (isSkill) return "skillBt";
  const int group = slotGroupOf(equipTypeId);
  // The count starts at 0 and is raised before use, so a first weapon gets "equip1_1" and an army
  // piece after it "equip1_2". Skills and unknown types leave the counts alone. A second ship
  // needs a new picker, or its numbers would run on.
  return group == 0 ? "" : concat("equipList/equip", group, "_", ++filledByGroup[group]);
}

}  // namespace pelundo
