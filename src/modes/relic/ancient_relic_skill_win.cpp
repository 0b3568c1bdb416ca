/*
 * Shows the relic's energy against the prices of its three skills and sends the use of two of
 * them. Opening the window wires the buttons and asks for the prices, which getSkillInfo keeps in
 * the ItemData of each box. refreshMp reads them back whenever it is given the energy, so a new
 * price appears on its next call rather than when the reply arrives.
 */
#include "modes/relic/ancient_relic_skill_win.h"

#include "app/item_data.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "app/windows.h"
#include "map/item/map_item.h"
#include "modes/relic/ancient_relic_sys_win.h"
#include "protocol/194_event_huds.h"
#include "protocol/200_main.h"
#include "protocol/present.h"
#include "protocol/proto_ancient_skill_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_map_team_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "tables/ancient_skill_config.h"
#include "texts/shop/active_center_win.h"
#include "ui/button.h"

namespace pelundo {
namespace {

constexpr char kInfoBox[] = "skillInfoBox";
/// The box of each skill, by id: 1 the speed-up, 2 the shield, 3 the reinforcements.
constexpr const char* kBoxes[] = {"speedBox", "safeBox", "shipsBox"};

// The inverse of kBoxes: a box's id is its index there plus one. Any other name falls through to
// 1, which is how speedBox gets its id.
int skillOfBox(std::string_view box) {
  if (box == "safeBox") return 2;
  if (box == "shipsBox") return 3;
  return 1;
}

}  // namespace

void AncientRelicSkillWin::started() {
  for (const char* closer : {"skillInfoBox/clickBox", "skillInfoBox/closeBt"}) {
    onClick(closer, [button = get(closer)] { IncClass::closeMiniWin(*button); });
  }
  for (const char* box : kBoxes) {
    get(box)->ensure<ItemData>();
    const int id = skillOfBox(box);
    onClick(concat(box, "/infoBt"), [this, id] { showInfo(id); });
    if (const auto row = ancient_skill_config::find(id)) setText(concat(box, "/nameLab"), row->Name());
  }
  onClick("speedBox/useBt", [this] { useSkill(1); });
  onClick("safeBox/useBt", [this] { useSkill(2); });
  setActive(kInfoBox, false);
  setFill("powerImg", 0);
  Net::send(send_get_ancient_skill_list{});
}

void AncientRelicSkillWin::getSkillInfo(const recv_get_ancient_skill_list& reply) {
  // Each price names its own box, so a price the list holds absent leaves its box as it was.
  for (const auto& skill : present(reply.ancient_skill_list)) {
    // The id less one indexes kBoxes, so an id outside 1 to 3 would read past the array.
    if (skill->id < 1 || skill->id > 3) continue;
    get(kBoxes[skill->id - 1])->ensure<ItemData>()->num = skill->need_mp;
  }
}

void AncientRelicSkillWin::refreshMp(float nowMp) {
  const int most = Common::ancientRelicVo->mp_max;
  // The label drops the fraction: 59.8 shows as 59. The buttons compare the full value, and
  // against a price of 60 both say it is not enough.
  const int energy = static_cast<int>(nowMp);
  setFill("powerImg", most > 0 ? nowMp / static_cast<float>(most) : 0);
  setText("powerImg/numLab", energy);
  for (const char* box : kBoxes) {
    const int price = get(box)->ensure<ItemData>()->num;
    setText(concat(box, "/needNumLab"), concat(energy, "/", price));
    // The reinforcements' box is passed over because this window wires no use button for it.
    if (skillOfBox(box) != 3) get<Button>(concat(box, "/useBt"))->setEnabled(nowMp >= static_cast<float>(price));
  }
  const auto* hud = opened<AncientRelicSysWin>();
  // The prices are already written by now, so without fleet data they simply stay.
  if (!hud || !hud->myTeam || !hud->myTeam->dataVo || !hud->myTeam->dataVo->team_info) return;
  const proto_map_team_info& team = *hud->myTeam->dataVo->team_info;
  const int now = Common::userVo->system_time;
  // speed_time is an end time on the clock of system_time: 1030 against 1000 leaves 30. While time
  // remains, it replaces the price written above; the button still follows the energy.
  if (team.speed_time - now > 0) {
    setText("speedBox/needNumLab", Inter(text::EventEndsIn, IncClass::secondToTime2(team.speed_time - now)));
  }
  if (team.shield_time - now > 0) {
    setText("safeBox/needNumLab", Inter(text::EventEndsIn, IncClass::secondToTime2(team.shield_time - now)));
  }
}

void AncientRelicSkillWin::showInfo(int skillId) {
  playButtonSound();
  setActive(kInfoBox, true);
  const auto row = ancient_skill_config::find(skillId);
  // The box is already open here, so an id without a table row shows the texts it last held.
  if (!row) return;
  setText(concat(kInfoBox, "/nameLab"), row->Name());
  setText(concat(kInfoBox, "/infoLab"), row->Info());
}

void AncientRelicSkillWin::useSkill(int skillId) {
  playButtonSound();
  Net::send(send_use_ancient_skill{.id = skillId, .battle_id = 0});
  closeWin();
}

}  // namespace pelundo
