/*
 * Fills a small window with a skill's icon, name and description, and closes it on a tap on
 * clickBox.
 */
#include "fleet/ship_info/special_skill_win.h"

#include "app/skill_info.h"
#include "protocol/proto_baptize_info.h"
#include "tables/skill_config.h"

namespace pelundo {

void SpecialSkillWin::created() {
  onClick("clickBox", [this] { closeWin(); });
}

void SpecialSkillWin::initData(Ref<proto_baptize_info> skill) {
  const auto row = skill_config::GetObj(skill->skill_id);
  // The row gives the name, but the description is made from the ship's own skill record.
  initData(row->Id, row->Name(), describeSkill(*skill));
}

void SpecialSkillWin::initData(int skillId, const std::string& name, const std::string& info) {
  setSprite("iconImg", concat("skill_", skillId));
  setText("skillNameLab", name);
  setText("skillInfoLab", info);
}

}  // namespace pelundo
