// The battle records of a slot: when each fight was, the two guilds with who won, and the way to its replay.

#include "app/constants/battle.h"
#include "app/names.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "campwar/knockout/camp_knockout_win.h"
#include "campwar/knockout/knockout_paths.h"
#include "protocol/142_camp_knockout.h"
#include "protocol/present.h"
#include "protocol/proto_guild_report_rig_info.h"
#include "protocol/proto_report_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "texts/social/mailbox.h"
#include "ui/grid.h"

namespace pelundo {

using namespace knockout;

void CampKnockoutWin::getBattleReportList(const recv_world_camp_report_list& reply) {
  setActive(kRecordBox, true);
  // Records that the list holds absent are left out.
  const auto reports = present(reply.report_list);
  setActive(concat(kRecordBox, "/noTips"), reports.empty());
  const auto list = get<Grid>(kRecordList);
  fillRows<ItemCampKnockoutWinRecordList>(*list, reports);
  list->reposition();
}

void ItemCampKnockoutWinRecordList::initData(const Ref<proto_report_info>& report) {
  dataVo = report;
  setActive("replayerBt", report->is_video);
  showAge("timeLab", report->time);
  setText("numLab", Inter(text::ReportNumber, report->battle_id));
  if (report->guild_list.size() == 2) {
    const char* boxes[] = {"leftInfoBox", "rightInfoBox"};
    for (int side = 0; side < 2; ++side) {
      // A side that the record holds absent leaves its box as it is.
      if (!report->guild_list[side]) continue;
      const auto& guild = report->guild_list[side]->short_guild_info;
      const std::string box = boxes[side];
      setSprite(box + "/leagueIcon", concat("league", guild->guild_icon_id));
      setSprite(box + "/stateImg", report->win_guild_id == guild->guild_id ? "BattleVictory" : "BattleDefeat");
      setText(box + "/leagueNameLab", IncClass::getGuildName(guild));
    }
  }
  onClick("replayerBt", [this] { replayer(); });
}

void ItemCampKnockoutWinRecordList::replayer() {
  SoundAction::PlayUISound(SoundName::AllButton);
  Common::battleTypeClient = BattleType::CampKnockout;
  Common::battleId = dataVo->battle_id;
  Common::isIndex = dataVo->is_index;
  Common::openBattleType = 2;
  openScene("Battle");
}

}  // namespace pelundo
