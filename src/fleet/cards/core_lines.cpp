/*
 * Turns a core's record into the text of its labels. showCoreLines first cleans the record's
 * lists, hides the whole list and then fills it in two passes, closed slots before rolled lines,
 * with coreLineText wording each line. showCoreMainLine stands apart and fills two labels from the
 * core's level. The record passed to showCoreLines is changed by it.
 */
#include "fleet/cards/core_lines.h"

#include "app/amounts.h"
#include "app/attributes.h"
#include "app/colors.h"
#include "app/text_utils.h"
#include "config/texts.h"
#include "protocol/present.h"
#include "protocol/proto_baptize_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_magic_baptize_info.h"
#include "protocol/proto_magic_info.h"
#include "support/numbers.h"
#include "tables/skill_config.h"
#include "texts/fleet/cores.h"

namespace pelundo {

std::string coreLineText(const proto_baptize_info& line, bool isFixed) {
  const auto skill = skill_config::GetObj(line.skill_id);
  const float scale = skill->IsPercent ? 100.0F : 1.0F;
  // Value and best are scaled alike, so the colour is judged on equal terms: a share of 0.125
  // becomes 12.5, and a best of 0.2 becomes 20.
  const float value = line.num * scale;
  const std::string number =
      skill->IsPercent && isFixed ? IncClass::showDecimal(value, 2) : IncClass::showNumber(value);
  return IncClass::getAttribRankColor(IncClass::stringFormat(skill->Info(), {number}), value, line.max_num * scale);
}

void leaveOutAbsent(proto_magic_info& core) {
  core.up_goods_list = present(core.up_goods_list);
  core.baptize_list = present(core.baptize_list);
  core.new_baptize_list = present(core.new_baptize_list);
  core.magic_baptize_list = present(core.magic_baptize_list);
}

void showCoreLines(View& list, proto_magic_info& core, bool isFixed) {
  leaveOutAbsent(core);
  core.magic_baptize_list.sortBy([](const auto& slot) { return slot->posi; });
  for (const auto& child : list.node().children()) child->setActive(false);
  for (const auto& slot : core.magic_baptize_list) {
    const std::string label = concat("attrLab", slot->posi);
    // A place for which this list has no label is skipped, so lists with fewer labels can be
    // filled too.
    if (!list.find(label)) continue;
    list.setActive(label, true);
    list.setText(label, colored(ColorType::Red, Inter(text::CoreSlotOpensAt, slot->lv)));
  }
  // Runs after the slots, so a place named in both lists ends up showing its line and not the
  // level at which it opens.
  for (const auto& line : core.baptize_list) {
    const std::string label = concat("attrLab", line->posi);
    if (!list.find(label)) continue;
    list.setActive(label, true);
    list.setText(label, coreLineText(*line, isFixed));
  }
}

void showCoreMainLine(View& box, const proto_magic_info& core) {
  const auto& values = core.now_magic_info ? core.now_magic_info : core.next_magic_info;
  if (!values) return;
  const auto lines = IncClass::getCoreAttribInfo(values);
  // Without attributes both labels keep what they showed.
  if (lines.empty()) return;
  box.setText("nowAttrLab", lines.front().eff_name);
  box.setText("nowAttrNumLab", lines.front().eff_str);
}

}  // namespace pelundo
