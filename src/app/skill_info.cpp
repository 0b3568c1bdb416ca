/*
 * Fills a skill's wording from the table, either with placeholders or with the values of one
 * record.
 */
#include "app/skill_info.h"

#include "app/amounts.h"
#include "app/text_utils.h"
#include "protocol/proto_baptize_info.h"
#include "support/strings.h"
#include "tables/skill_config.h"

namespace pelundo {

std::string describeSkill(const skill_config& skill) { return IncClass::stringFormat(skill.Info(), {"x", "x"}); }

std::string describeSkill(const proto_baptize_info& skill) {
  const auto row = skill_config::GetObj(skill.skill_id);
  // A percent skill stores a fraction, so 0.125 is passed on as 12.5; any other strength is shown
  // as a whole number.
  const std::string value = row->IsPercent ? IncClass::showDecimal(skill.num * 100, 1) : toText(toInt(skill.num));
  return formatText(row->Info(), value, IncClass::showNumber(skill.num1));
}

}  // namespace pelundo
