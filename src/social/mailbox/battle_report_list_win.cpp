/*
 * Opens the mailbox on the right tab, switches between its three tabs and routes the server's
 * replies to them. started binds the controls and picks the first tab; chooseBox then shows that
 * tab's box and requests its list where needed, and requestData hands each reply to the method
 * that fills the rows. shownTab, which chooseBox sets first, tells those methods whether their tab
 * is still up when a reply comes.
 */
#include "social/mailbox/battle_report_list_win.h"

#include "app/constants/battle.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/windows.h"
#include "protocol/114_mail.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

struct TabLook {
  std::string_view button;
  std::string_view box;
};

// Must stay in the order of Tab's enumerators, because an index into this table is cast to Tab and
// back.
constexpr TabLook kTabs[] = {{"mailBt", "mailBox"}, {"reportBt", "reportBox"}, {"leagueReportBt", "leagueReportBox"}};

}  // namespace

void BattleReportListWin::started() {
  for (std::size_t index = 0; index < std::size(kTabs); ++index) {
    onTap(kTabs[index].button, [this, index] { chooseBox(static_cast<Tab>(index)); });
  }
  bindMailControls();
  bindReportControls();
  for (const auto tips : {"mailBox/noTips", "reportBox/noTips", "leagueReportBox/noTips", "shareBox"}) {
    setActive(tips, false);
  }
  setActive("leagueReportBt", Common::userVo->short_guild_info->guild_id > 0);

  // viewBattle leaves the kind of replay here, so the mailbox reopens on the tab the replay came
  // from. Reading it resets it to 0, so one replay does not steer a second opening.
  const int opener = std::exchange(Common::battleTypeClient, 0);
  chooseBox(opener == BattleType::ReplayReportPVP   ? Tab::Reports
            : opener == BattleType::ReplayReportGVG ? Tab::LeagueReports
                                                    : Tab::Mails);
}

void BattleReportListWin::chooseBox(Tab tab) {
  shownTab = tab;
  for (std::size_t index = 0; index < std::size(kTabs); ++index) {
    const bool isChosen = static_cast<Tab>(index) == tab;
    setOn(kTabs[index].button, isChosen);
    setActive(kTabs[index].box, isChosen);
  }
  setText("winNameLab", get<Label>(concat(kTabs[static_cast<int>(tab)].button, "/titleLab"))->text());

  switch (tab) {
    case Tab::Mails:
      get("mailBox/mailListBox/mailGridBox/mailList")->destroyChildren();
      for (const auto button : {"mailBox/pickAllBt", "mailBox/mailInfoBox/deleteBt", "mailBox/mailInfoBox/pickBt"}) {
        setActive(button, false);
      }
      // Mails are requested on each visit, while the report tabs ask only as long as they hold no
      // rows.
      Net::send(send_get_mail_list{});
      break;
    // Until a report of the tab is shown its panel stays hidden, so that share and replay never act on the report of
    // the other tab.
    case Tab::Reports:
      setActive("reportBox/reportInfoBox", bool(nowChooseReportListItem));
      // Showing the kept report again also points shareBattleId and shareIsIndex back at it, since
      // both report tabs share these fields.
      if (nowChooseReportListItem) showMyBattleReportInfo(nowChooseReportListItem);
      if (reportVos.empty()) Net::send(send_get_battle_report_list{});
      break;
    case Tab::LeagueReports:
      setActive("leagueReportBox/leagueReportInfoBox", bool(nowChooseLeagueReportListItem));
      if (nowChooseLeagueReportListItem) showLeagueReportInfo(nowChooseLeagueReportListItem);
      if (leagueReportVos.empty()) Net::send(send_guild_report_list{});
      break;
  }
}

void BattleReportListWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_mail_list& reply) { getMailList(reply); },
      [this](const recv_get_battle_report_list& reply) { getBattleReportList(reply); },
      [this](const recv_guild_report_list& reply) { getLeagueReportList(reply); });
}

}  // namespace pelundo
