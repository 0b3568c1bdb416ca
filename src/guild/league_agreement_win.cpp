/*
 * Shows the agreements between the player's guild and others, and lets members with the right post
 * propose, withdraw, accept or refuse them. started() asks for the list, and allAgreementVos keeps
 * it with the invitations, which have no row in the main list and appear in the invited box
 * instead. Pushes go through refreshAgreement(), which updates that list first and the rows after
 * it. The terms offered to another guild are kept in agreementIdVos: the edit box rewrites them,
 * and each invitation sends them. Rows reach the window through its Instance.
 */
#include "guild/league_agreement_win.h"

#include "app/common.h"
#include "app/constants/guild.h"
#include "app/names.h"
#include "app/rules.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "protocol/present.h"
#include "tables/guild_agreement_config.h"
#include "texts/guild/league_agreement_win.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

using Common::userVo;

constexpr std::string_view kAgreements = "agreementListBox/agreementListGridBox/agreementList";
constexpr std::string_view kLookList = "lookBox/lookListBox/lookListGridBox/lookList";
constexpr std::string_view kEditList = "editBox/editListBox/editListGridBox/editList";
constexpr std::string_view kInvitationList = "invitationBox/invitationListBox/invitationListGridBox/invitationList";
constexpr std::string_view kLeagueList = "invitedBox/leagueListBox/leagueListGridBox/leagueList";
constexpr std::string_view kInvitedList = "invitedBox/invitedListBox/invitedListGridBox/invitedList";

// The states of an agreement. One in force counts down to its end_time, a proposed one shows a
// waiting text and can be withdrawn, and an invited one waits for this guild's answer.
constexpr int kInForce = 1, kProposed = 2, kInvited = 3;

// Callers pass false when they decide what to show and true when the player tries to act.
bool mayAgree(bool isTip) { return IncClass::checkLeaguePower(userVo->guild_post, LeaguePower::Agreement, isTip); }

// Agreement end times are compared with this clock, not with that of the device.
int serverTime() { return userVo->system_time; }

/// Every term of the table, those of the agreement first (the last of them on top), then the others in order.
void fillTerms(Node& grid, std::string_view rowTemplate, const List<int>& included) {
  grid.destroyChildren();
  for (const auto term : guild_agreement_config::GetList()) {
    const bool yes = included.contains(term->Id);
    const auto row = addRowFrom<ItemLeagueAgreementWinInvitedList>(rowTemplate, grid, term->Id, yes);
    // With terms 1 to 4 in the table and 2 and 4 included, the order grows as 1; 2, 1; 2, 1, 3;
    // and ends as 4, 2, 1, 3.
    if (yes) {
      row->node().setSiblingIndex(0);
    } else {
      row->node().setSiblingIndex(static_cast<int>(grid.children().size()) - 1);
    }
  }
}

}  // namespace

void LeagueAgreementWin::created() {
  for (const std::string_view box : {"lookBox", "editBox", "invitationBox", "invitedBox"}) {
    const auto button = get(concat(box, "/closeBt"));
    onClick(*button, [button] { IncClass::closeMiniWin(*button); });
  }
  onTap("editBox/confirmBt", [this] { confirmEditAgreement(); });
  onTap("invitationBt", [this] { showInvitationBox(); });
  onTap("editBt", [this] { showEditBox(); });
  onTap("invitedBt", [this] { showInvitedBox(true); });
  onTap("invitedBox/refuseBt", [this] { refuseAgreement(); });
  onTap("invitedBox/acceptBt", [this] { acceptAgreement(); });
}

void LeagueAgreementWin::started() {
  for (const std::string_view box : {"lookBox", "editBox", "invitationBox", "invitedBox"}) setActive(box, false);
  agreementIdVos.clear();
  // A fresh window offers every term of the table. A choice made in the edit box lasts until
  // started() runs again.
  for (const auto term : guild_agreement_config::GetList()) agreementIdVos.push_back(term->Id);
  const bool mayOffer = mayAgree(false);
  // Members without the right do not see these buttons. The actions check again, since a post can
  // change while the window is open.
  for (const std::string_view button : {"invitationBt", "editBt", "invitedBt"}) setActive(button, mayOffer);
  Net::send(send_get_guild_agreement_list{});
}

void LeagueAgreementWin::closing() { Net::send(send_guild_agreement_out{}); }

void LeagueAgreementWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_agreement_guild_list& reply) { getLeagueList(reply); },
      [this](const recv_ref_guild_agreement_list& push) { refreshAgreement(push); },
      [this](const recv_get_guild_agreement_list& reply) { getAgreementList(reply); });
}

void LeagueAgreementWin::getAgreementList(const recv_get_guild_agreement_list& reply) {
  // Agreements that the list holds absent are left out.
  allAgreementVos = present(reply.guild_agreement_tlist);
  setActive("noTips", allAgreementVos.empty());
  get(kAgreements)->destroyChildren();
  for (const auto& agreement : allAgreementVos) {
    // An invitation is kept in allAgreementVos without a row, and showInvitedBox() picks it out by
    // its state.
    if (agreement->state != kInvited) addAgreementRow(agreement);
  }
}

Handle<ItemLeagueAgreementWinAgreementList> LeagueAgreementWin::addAgreementRow(
    const Ref<proto_guild_agreement_info>& agreement) {
  return addRow<ItemLeagueAgreementWinAgreementList>(get(kAgreements), agreement);
}

/// A pushed agreement that the window has not seen is kept too, so that a new invitation can be answered; as in the
/// list, an invitation has no row of its own.
void LeagueAgreementWin::refreshAgreement(const recv_ref_guild_agreement_list& push) {
  for (const auto& pushed : present(push.guild_agreement_list)) {
    if (const auto known = allAgreementVos.find([&](const auto& each) { return each->id == pushed->id; })) {
      // A negative end_time means the agreement is gone: a known one is removed, and an unknown
      // one is not added.
      if (pushed->end_time < 0) {
        allAgreementVos.remove(known);
      } else {
        // The fields are copied into the object already kept, because the rows of the invited box
        // hold a Ref to the same one and would otherwise show old data.
        known->start_time = pushed->start_time;
        known->agreement_id_list = pushed->agreement_id_list;
        known->end_time = pushed->end_time;
        known->state = pushed->state;
        known->tshort_guild_info = pushed->tshort_guild_info;
      }
    } else if (pushed->end_time >= 0) {
      allAgreementVos.push_back(pushed);
    }
    bool hadRow = false;
    for (const auto& row : rowsOf<ItemLeagueAgreementWinAgreementList>(get(kAgreements))) {
      if (row->dataVo->id != pushed->id) continue;
      hadRow = true;
      if (pushed->end_time < 1 || pushed->state == kInvited) {
        row->node().destroy();
      } else {
        // The row now holds the pushed object and no longer the one in allAgreementVos, so the two
        // must be matched by id, as dropAgreement() does.
        row->initData(pushed);
      }
    }
    // Covers new agreements and also an invitation that has come into force: it had no row before,
    // and acceptAgreement() does not add one.
    if (!hadRow && pushed->end_time >= 1 && pushed->state != kInvited) addAgreementRow(pushed);
  }
}

void LeagueAgreementWin::dropAgreement(std::int64_t id) {
  allAgreementVos.removeIf([&](const auto& each) { return each->id == id; });
}

void LeagueAgreementWin::showAgreementInfo(ItemLeagueAgreementWinAgreementList& row) {
  // infoTimer() reads the agreement through this handle, so it is set before the countdown starts.
  nowChooseAgreementItem = Handle<ItemLeagueAgreementWinAgreementList>(row);
  setActive("lookBox", true);
  const auto& mine = userVo->short_guild_info;
  setSprite("lookBox/mainLeague/leagueIcon", concat("league", mine->guild_icon_id));
  setText("lookBox/mainLeague/leagueNameLab", IncClass::getGuildName(mine));
  const auto& agreement = *row.dataVo;
  setSprite("lookBox/joinLeague/leagueIcon", concat("league", agreement.tshort_guild_info->guild_icon_id));
  setText("lookBox/joinLeague/leagueNameLab", IncClass::getGuildName(agreement.tshort_guild_info));
  fillTerms(*get(kLookList), "ItemLeagueAgreementWinLookList", agreement.agreement_id_list);
  if (agreement.state == kProposed) {
    setText("lookBox/timeLab", Inter(text::AgreementWaiting));
  } else if (agreement.state == kInForce) {
    setText("lookBox/timeLab", IncClass::secondToDayTime(agreement.end_time - serverTime()));
    // The earlier countdown is stopped first, so looking at one agreement after another does not
    // leave several running.
    cancelTimer("infoTimer");
    every("infoTimer", 0, 1, [this] { infoTimer(); });
  }
}

void LeagueAgreementWin::infoTimer() {
  // With the box closed a tick does nothing, but the timer itself goes on.
  if (!get("lookBox")->active() || !nowChooseAgreementItem) return;
  const auto& agreement = *nowChooseAgreementItem->dataVo;
  // With an end_time of 1000 and a server time of 990 the label shows ten seconds; at 1000 the box
  // closes and the countdown stops.
  if (serverTime() < agreement.end_time) {
    setText("lookBox/timeLab", IncClass::secondToDayTime(agreement.end_time - serverTime()));
    return;
  }
  setActive("lookBox", false);
  cancelTimer("infoTimer");
}

void LeagueAgreementWin::showEditBox() {
  if (!mayAgree(true)) return;
  setActive("editBox", true);
  auto grid = get(kEditList);
  grid->destroyChildren();
  for (const auto term : guild_agreement_config::GetList()) {
    // Each row starts from the terms now offered. Taps change only the row, and agreementIdVos
    // stays as it was until the player confirms.
    addRow<ItemLeagueAgreementWinEditList>(grid, term->Id, agreementIdVos.contains(term->Id));
  }
}

void LeagueAgreementWin::confirmEditAgreement() {
  // The list is built anew from the rows, so it follows their order. It may end up empty if every
  // term is set to no.
  agreementIdVos.clear();
  for (const auto& row : rowsOf<ItemLeagueAgreementWinEditList>(get(kEditList))) {
    if (row->isYes) agreementIdVos.push_back(row->dataVo);
  }
  setActive("editBox", false);
}

void LeagueAgreementWin::showInvitationBox() {
  if (!mayAgree(true)) return;
  setActive("invitationBox", true);
  // The box opens at once and is filled when getLeagueList() gets the reply.
  Net::send(send_get_agreement_guild_list{});
}

void LeagueAgreementWin::getLeagueList(const recv_get_agreement_guild_list& reply) {
  const auto guilds = present(reply.guild_list);
  setActive("invitationBox/noTips", guilds.empty());
  fillRows<ItemLeagueAgreementWinInvitationList>(get(kInvitationList), guilds);
}

void LeagueAgreementWin::showInvitedBox(bool fromButton) {
  const auto invitations = allAgreementVos.filter([](const auto& each) { return each->state == kInvited; });
  if (invitations.empty()) {
    // A tap on the button with nothing to answer gives a tip. After an answer the same case just
    // closes the box without one.
    if (fromButton) return IncClass::tipTextWin(Inter(text::NoAgreementInvitation));
    return setActive("invitedBox", false);
  }
  if (!mayAgree(true)) return;
  setActive("invitedBox", true);
  // fillRows() is about to replace the rows, so the old choice is dropped before
  // chooseInvitation() makes a new one.
  nowChooseLeagueItem = {};
  const auto rows = fillRows<ItemLeagueAgreementWinLeagueList>(get(kLeagueList), invitations);
  // There is a first row, because an empty list of invitations has already returned above.
  chooseInvitation(*rows.front());
}

void LeagueAgreementWin::chooseInvitation(ItemLeagueAgreementWinLeagueList& row) {
  chooseRow(nowChooseLeagueItem, row);
  fillTerms(*get(kInvitedList), "ItemLeagueAgreementWinInvitedList", row.dataVo->agreement_id_list);
}

void LeagueAgreementWin::acceptAgreement() {
  if (!nowChooseLeagueItem || !mayAgree(true)) return;
  // The id is copied out because showInvitedBox() rebuilds the rows and clears the choice.
  const std::int64_t id = nowChooseLeagueItem->dataVo->id;
  Net::send(send_guild_agreement_answer{.id = id, .is_ok = true});
  if (const auto known = allAgreementVos.find([&](const auto& each) { return each->id == id; })) {
    // Changed without waiting for the server, so the filter in showInvitedBox() passes over this
    // invitation. With two invitations the other one is then shown; with one the box closes.
    known->state = kInForce;
  }
  showInvitedBox(false);
}

void LeagueAgreementWin::refuseAgreement() {
  if (!nowChooseLeagueItem || !mayAgree(true)) return;
  Net::send(send_guild_agreement_answer{.id = nowChooseLeagueItem->dataVo->id, .is_ok = false});
  showInvitedBox(false);
}

// Rows.

void ItemLeagueAgreementWinAgreementList::initData(Ref<proto_guild_agreement_info> agreement) {
  dataVo = std::move(agreement);
  const auto& data = *dataVo;
  setSprite("iconImg", concat("league", data.tshort_guild_info->guild_icon_id));
  setText("nameLab", IncClass::getGuildName(data.tshort_guild_info));
  // Only a proposal still waiting can be withdrawn from its row.
  setActive("delBt", mayAgree(false) && data.state == kProposed);
  onTap("lookBt", [this] {
    if (LeagueAgreementWin::Instance) LeagueAgreementWin::Instance->showAgreementInfo(*this);
  });
  onTap("delBt", [this] {
    // Withdrawing uses the same message as a refusal. The row is not removed here; it goes when a
    // push with an end_time below 1 reaches refreshAgreement().
    if (mayAgree(true)) Net::send(send_guild_agreement_answer{.id = dataVo->id, .is_ok = false});
  });
  if (data.state == kProposed) {
    cancelTimer("timer");
    setText("timeLab", Inter(text::AgreementWaiting));
  } else if (data.state == kInForce) {
    // initData() runs again for each push about this agreement, so the old countdown is stopped
    // before a new one starts. A proposed agreement stops it too, or a tick would write over the
    // waiting text.
    cancelTimer("timer");
    every("timer", 0, 1, [this] { timer(); });
  }
}

void ItemLeagueAgreementWinAgreementList::timer() {
  if (serverTime() < dataVo->end_time) {
    setText("timeLab", Inter(text::AgreementEndsIn, IncClass::secondToDayTime(dataVo->end_time - serverTime())));
    return;
  }
  // The row is hidden rather than destroyed, so dataVo can still give its id to dropAgreement()
  // below.
  node().setActive(false);
  cancelTimer("timer");
  if (LeagueAgreementWin::Instance) LeagueAgreementWin::Instance->dropAgreement(dataVo->id);
}

void ItemLeagueAgreementWinEditList::initData(int termId, bool yes) {
  // The choice lives in the row, and confirmEditAgreement() collects isYes and the term id from
  // here.
  dataVo = termId;
  isYes = yes;
  // The id must be in the table, as the result is used without a test; showEditBox() takes its ids
  // from that table.
  setText("infoLab", guild_agreement_config::GetObj(termId)->Name());
  onTap("yesBt", [this] {
    isYes = true;
    draw();
  });
  onTap("noBt", [this] {
    isYes = false;
    draw();
  });
  draw();
}

void ItemLeagueAgreementWinEditList::draw() {
  // The first digit names the button, 1 for yes and 0 for no, and the second tells whether it is
  // the chosen one. A yes gives State_1_1 and State_0_0, a no State_1_0 and State_0_1.
  setSprite("yesBt", isYes ? "State_1_1" : "State_1_0");
  setSprite("noBt", isYes ? "State_0_0" : "State_0_1");
}

void ItemLeagueAgreementWinInvitationList::initData(Ref<proto_user_guild_info> guild) {
  dataVo = std::move(guild);
  setText("invitationBt/btLab", Inter(text::AgreementInvite));
  setSprite("leagueIcon", concat("league", dataVo->icon_id));
  setText("leagueNameLab", IncClass::getGuildName(dataVo->short_guild_name));
  // The leader's name is escaped before it goes into the text, so markup typed into a name is not
  // taken as formatting.
  setText("leaderNameLab", Inter(text::AgreementLeader, escapeMarkup(IncClass::getUserName(dataVo->short_user_name))));
  onTap("invitationBt", [this] {
    // The post may have changed since the box was opened.
    if (!mayAgree(true)) return;
    // The terms are read at the tap, not when the row is made, so the latest confirmed choice is
    // sent.
    List<int> terms;
    if (LeagueAgreementWin::Instance) terms = LeagueAgreementWin::Instance->agreementIdVos;
    Net::send(send_guild_agreement_invitation{.guild_id = dataVo->id, .agreement_id_list = terms});
    // Keeps the same row from sending a second invitation. Opening the box again brings new rows,
    // with the button back.
    setActive("invitationBt", false);
  });
}

void ItemLeagueAgreementWinInvitedList::initData(int termId, bool yes) {
  dataVo = termId;
  isYes = yes;
  setSprite("stateImg", yes ? "State_1_1" : "State_0_1");
  // fillTerms() passes ids straight from the table, so the lookup finds its term.
  setText("infoLab", guild_agreement_config::GetObj(termId)->Name());
}

void ItemLeagueAgreementWinLeagueList::initData(Ref<proto_guild_agreement_info> invitation) {
  dataVo = std::move(invitation);
  setSprite("leagueIcon", concat("league", dataVo->tshort_guild_info->guild_icon_id));
  setText("leagueNameLab", IncClass::getGuildName(dataVo->tshort_guild_info));
  // A row starts unmarked; chooseInvitation() marks the chosen one after the rows are built.
  choose(false);
  onTap("", [this] {
    if (LeagueAgreementWin::Instance) LeagueAgreementWin::Instance->chooseInvitation(*this);
  });
}

}  // namespace pelundo
