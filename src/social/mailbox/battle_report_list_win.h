#pragma once

#include "app/window.h"
#include "protocol/records.h"
#include "support/callback.h"

namespace pelundo {

struct proto_mail_info;
struct proto_report_info;
struct recv_get_battle_report_list;
struct recv_get_mail_list;
struct recv_guild_report_list;

/// One mail in the list: its kind, title, age, and whether it is unread or carries goods not yet taken.
class ItemBattleReportListWinMailList final : public View {
 public:
  void initData(Ref<proto_mail_info> mail);
  /// Opens the mail in the window.
  void clickChoose();
  void choose(bool isChosen);

  Ref<proto_mail_info> dataVo;
  std::string title;
  std::string info;
};

/// One battle report in the list of either report tab.
class ItemBattleReportListWinReportList : public View {
 public:
  void initData(Ref<proto_report_info> report);
  /// Opens the report in its tab's panel.
  void clickChoose();
  void choose(bool isChosen);
  /// The report's age at this moment, which the list brings up to date whenever a report of its tab is shown.
  void showAge();

  Ref<proto_report_info> dataVo;
  bool isWin = false;

 protected:
  virtual bool isWon(const proto_report_info& report) const;
};

/// A report of the player's guild: won when the guild won.
class ItemBattleReportListWinLeagueReportList final : public ItemBattleReportListWinReportList {
  bool isWon(const proto_report_info& report) const override;
};

/// The mailbox: the player's mails, his battle reports and those of his guild, each report to share or replay.
class BattleReportListWin final : public Window<BattleReportListWin> {
 public:
  void requestData(const ServerData& frame) override;

  void chooseMail(ItemBattleReportListWinMailList& item);
  void showMyBattleReportInfo(ItemBattleReportListWinReportList& item);
  void showLeagueReportInfo(ItemBattleReportListWinReportList& item);

 private:
  enum class Tab { Mails, Reports, LeagueReports };

  void started() override;
  void bindMailControls();
  void bindReportControls();
  void chooseBox(Tab tab);

  // Mails
  void getMailList(const recv_get_mail_list& reply);
  void showMail(ItemBattleReportListWinMailList& item);
  void receiveMail();
  void doReceiveMail();
  void pickAllMail();
  void doReceiveAllMail();
  void deleteMail();
  void deleteAllMail();
  void openFirstMail();
  void showPickAll();
  void showMailCount();
  /// Asks first when the goods would fill a resource past its cap.
  void receiveUnlessFull(const List<Ref<proto_goods_info>>& goods, Callback<> receive);

  // Reports
  void getBattleReportList(const recv_get_battle_report_list& reply);
  void getLeagueReportList(const recv_guild_report_list& reply);
  template <class Row>
  void listReports(std::string_view box, std::string_view panel, const List<Ref<proto_report_info>>& reports,
                   List<Handle<ItemBattleReportListWinReportList>>& kept,
                   Handle<ItemBattleReportListWinReportList>& chosen, Tab tab);
  void sendShareReport(int chatSort);
  void viewBattle(int battleTypeClient);

  List<Handle<ItemBattleReportListWinMailList>> mailVos;
  List<Handle<ItemBattleReportListWinReportList>> reportVos;
  List<Handle<ItemBattleReportListWinReportList>> leagueReportVos;
  Handle<ItemBattleReportListWinMailList> nowChooseMailItem;
  Handle<ItemBattleReportListWinReportList> nowChooseReportListItem;
  Handle<ItemBattleReportListWinReportList> nowChooseLeagueReportListItem;
  std::int64_t shareBattleId = 0;  ///< The report shown in the tab that is up, to share or replay.
  bool shareIsIndex = false;
  Tab shownTab = Tab::Mails;
};

}  // namespace pelundo
