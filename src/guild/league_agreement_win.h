#pragma once

#include "app/rows.h"
#include "app/window.h"
#include "protocol/138_guild_agreements.h"

namespace pelundo {

class ItemLeagueAgreementWinAgreementList;
class ItemLeagueAgreementWinLeagueList;

/// The guild's agreements with other guilds: those in force and proposed, the terms to offer, the invitations to make
/// and to answer.
class LeagueAgreementWin final : public Window<LeagueAgreementWin> {
 public:
  void requestData(const ServerData& frame) override;

  void showAgreementInfo(ItemLeagueAgreementWinAgreementList& row);
  void chooseInvitation(ItemLeagueAgreementWinLeagueList& row);
  /// An agreement whose time is up leaves the records.
  void dropAgreement(std::int64_t id);

  List<Ref<proto_guild_agreement_info>> allAgreementVos;
  List<int> agreementIdVos;

 private:
  void created() override;
  void started() override;
  void closing() override;

  void getAgreementList(const recv_get_guild_agreement_list& reply);
  void refreshAgreement(const recv_ref_guild_agreement_list& push);
  void getLeagueList(const recv_get_agreement_guild_list& reply);
  Handle<ItemLeagueAgreementWinAgreementList> addAgreementRow(const Ref<proto_guild_agreement_info>& agreement);
  void infoTimer();
  void showEditBox();
  void confirmEditAgreement();
  void showInvitationBox();
  void showInvitedBox(bool fromButton);
  void acceptAgreement();
  void refuseAgreement();

  Handle<ItemLeagueAgreementWinAgreementList> nowChooseAgreementItem;
  Handle<ItemLeagueAgreementWinLeagueList> nowChooseLeagueItem;
};

/// An agreement in force or proposed.
class ItemLeagueAgreementWinAgreementList final : public View {
 public:
  void initData(Ref<proto_guild_agreement_info> agreement);

  Ref<proto_guild_agreement_info> dataVo;

 private:
  void timer();
};

/// A term to offer, switched on or off.
class ItemLeagueAgreementWinEditList final : public View {
 public:
  void initData(int termId, bool yes);

  int dataVo = 0;
  bool isYes = true;

 private:
  void draw();
};

/// A guild that may be invited.
class ItemLeagueAgreementWinInvitationList final : public View {
 public:
  void initData(Ref<proto_user_guild_info> guild);

  Ref<proto_user_guild_info> dataVo;
};

/// A term of an agreement, with whether the agreement holds it.
class ItemLeagueAgreementWinInvitedList final : public View {
 public:
  void initData(int termId, bool yes);

  int dataVo = 0;
  bool isYes = false;
};

/// A guild that invites this one.
class ItemLeagueAgreementWinLeagueList final : public View {
 public:
  void initData(Ref<proto_guild_agreement_info> invitation);
  void choose(bool isChosen) { setActive("chooseImg", isChosen); }

  Ref<proto_guild_agreement_info> dataVo;
};

}  // namespace pelundo
