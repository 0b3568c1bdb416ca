// The donation box and the guild log of the guild window.

#include <fmt/format.h>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/common.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/text_utils.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "guild/league_win.h"
#include "protocol/present.h"
#include "texts/guild/league_records.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

using Common::userVo;

constexpr std::string_view kDonateBt = "giveLeagueMoneyBox/donateBt";
constexpr std::string_view kDonateTimer = "giveLeagueMoneyBox/donateTimerLab";
constexpr std::string_view kLog = "recordBox/noteCutBox/noteCutGridListBox/noteInfo";

std::string dayOf(int time) {
  const DateTime date = IncClass::LiunxTimeToDateTime(time);
  return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

/// An entry's parameters as its line shows them. The sum of a donation is written with the language's thousands
/// apart; the names, which players typed, stay as they are, even one of digits alone.
List<std::string> logParameters(const proto_guild_log_info& entry) {
  auto parameters = IncClass::getParameterList(entry.parameter_list);
  constexpr int kDonatedSum = 1;
  if (entry.key_id == text::LogDonated && parameters.size() > kDonatedSum) {
    if (const auto sum = tryParseLong(parameters[kDonatedSum])) parameters[kDonatedSum] = IncClass::showGrouped(*sum);
  }
  return parameters;
}

}  // namespace

void LeagueWin::bindRecords() {
  onClick("AnchorRight/funList/donateBt", [this] { showGiveMoneyBox(); });
  onTap(kDonateBt, [this] { sendGiveMoney(); });
  onTap("AnchorLeft/mainInfoBox/miniFunList/recordBt", [this] { showRecordBox(); });
}

void LeagueWin::showGiveMoneyBox() {
  if (!myLeagueInfoVo) return;
  setActive("giveLeagueMoneyBox", true);
  showDonation();
  auto grid = get("giveLeagueMoneyBox/goodsList");
  grid->destroyChildren();
  for (const auto& goods : present(myLeagueInfoVo->donate_goods_list)) {
    addTemplate("ItemGoods", *grid)->attach<ItemGoods>()->initData(goods);
  }
}

/// The donate button, the donations left and the cool-down; also at every refresh of the panel.
void LeagueWin::showDonation() {
  const auto& record = *myLeagueInfoVo;
  get<Button>(kDonateBt)->setEnabled(record.donate_time < 1 && record.donate_num < record.donate_num_max);
  setActive(kDonateBt, record.donate_time < 1);
  setText("giveLeagueMoneyBox/donateNumLab",
          Inter(text::DonationsLeft, concat(record.donate_num_max - record.donate_num, "/", record.donate_num_max)));
  setActive(kDonateTimer, record.donate_time > 0);
  if (record.donate_time > 0 && !isTimerPending("doNateTimer")) every("doNateTimer", 0, 1, [this] { doNateTimer(); });
}

void LeagueWin::doNateTimer() {
  auto& record = *myLeagueInfoVo;
  if (record.donate_time < 1) {
    cancelTimer("doNateTimer");
    get<Button>(kDonateBt)->setEnabled(record.donate_num < record.donate_num_max);
    setActive(kDonateTimer, false);
    setActive(kDonateBt, true);
    return;
  }
  setText(kDonateTimer, Inter(text::DonateAgainIn, IncClass::secondToTime(record.donate_time)));
  record.donate_time -= 1;
  setActive(kDonateTimer, record.donate_num > 0);
}

void LeagueWin::sendGiveMoney() {
  const auto& record = *myLeagueInfoVo;
  if (record.donate_num >= record.donate_num_max) return IncClass::tipTextWin(Inter(text::NoDonationsLeft));
  Net::send(send_guild_donate{.game_money = giveGameToleagueHonor});
}

void LeagueWin::showRecordBox() {
  setActive("recordBox", true);
  if (!myLeagueInfoVo) return;
  setText(kLog, "");
  // Entries that the record or its pushes hold absent are dropped, and the rest kept newest first.
  auto& logs = myLeagueInfoVo->log_list;
  logs = present(logs);
  logs.sortByDescending([](const auto& entry) { return entry->time; });
  // Days in the order of their newest entry, each entry under its day, newest first.
  List<std::string> days;
  std::map<std::string, std::string> lines;
  for (const auto& entry : logs) {
    const std::string day = dayOf(entry->time);
    if (!lines.contains(day)) days.push_back(day);
    lines[day] += IncClass::stringFormat(Inter(entry->key_id), logParameters(*entry)) + "\n";
  }
  std::string text;
  for (const std::string& day : days) {
    text += concat("[FFFF00]---------------------------------", day, "----------------------------------[-]\n");
    text += lines[day];
  }
  setText(kLog, text);
}

}  // namespace pelundo
