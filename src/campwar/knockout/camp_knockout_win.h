#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/rows.h"
#include "app/window.h"
#include "support/ref.h"

namespace pelundo {

class ItemRigHero;
class CampKnockoutWin;
struct proto_guild_member_sign_up_info;
struct proto_guild_sign_up_info;
struct proto_hero_info;
struct proto_report_info;
struct recv_get_guild_sign_up_list;
struct recv_get_world_camp_sign_up_list;
struct recv_guild_sign_up;
struct recv_ref_world_camp_sign_up_list;
struct recv_support_world_camp;
struct recv_world_camp_report_list;

/// What the slot rows of the challenge and of the support share: the slot shown, whether anyone holds it, and its
/// holder's box.
class KnockoutSlotRow : public View {
 public:
  /// Shows the empty state; the record stays.
  void clearData();

  Ref<proto_guild_sign_up_info> dataVo;
  bool isEmpty = false;

 protected:
  /// Keeps the slot, and shows the box of its holder with the name and emblem, or the empty one.
  void showHolder(const Ref<proto_guild_sign_up_info>& slot);
  /// "myBox" when the player's guild holds the slot, else "otherBox".
  std::string holderBox() const;

  CampKnockoutWin* window = nullptr;
};

/// A slot of the challenge: who holds it, the way to take it or to watch its fight, and its battle records.
class ItemCampKnockoutWinChallengeGuildList final : public KnockoutSlotRow {
 public:
  void setUp(CampKnockoutWin& owner);
  void initData(const Ref<proto_guild_sign_up_info>& slot);

 private:
  void readyBattle();
  void showReportBox();
};

/// A slot of the support phase: its holder, how many support it, and the way to join them.
class ItemCampKnockoutWinSupportGuildList final : public KnockoutSlotRow {
 public:
  void setUp(CampKnockoutWin& owner);
  void initData(const Ref<proto_guild_sign_up_info>& slot);

 private:
  void openWarWin();
};

/// A guildmate who has signed up a fleet, with its fire power.
class ItemCampKnockoutWinMemberList final : public View {
 public:
  void initData(const Ref<proto_guild_member_sign_up_info>& member);

  Ref<proto_guild_member_sign_up_info> dataVo;
};

/// One fight for a slot: when it was, the two guilds with who won, and its replay.
class ItemCampKnockoutWinRecordList final : public View {
 public:
  void initData(const Ref<proto_report_info>& report);

  Ref<proto_report_info> dataVo;

 private:
  void replayer();
};

/// A guild's place in the bracket.
class ItemCampKnockoutWinPosition final : public View {
 public:
  void setUp(int slotNumber);
  void initData(const Ref<proto_guild_sign_up_info>& slot);
  void clearData();

  Ref<proto_guild_sign_up_info> dataVo;
  std::int8_t position = 0;
  bool isEmpty = false;
};

/// The knockout of the guilds of the player's camp. The server runs it in four phases, one panel each: the members
/// sign up their fleets; the signed-up guilds fight for eight slots; the guilds without one support a holder; the
/// eight holders fight a bracket of three rounds. Every fight leaves a record with its replay.
class CampKnockoutWin final : public Window<CampKnockoutWin> {
 public:
  CampKnockoutWin() { isCreatedAtMapSizeOne = true; }

  /// The phases, by the server's event types.
  static constexpr int kSignUp = 22;
  static constexpr int kChallenge = 18;
  static constexpr int kSupport = 19;
  static constexpr int kWar = 20;
  static constexpr int kTeamCards = 5;
  /// The rounds of the bracket, and the slots that fight it.
  static constexpr int kRounds = 3;
  static constexpr int kSlots = 8;

  /// Asks for the slots and the phase.
  void refreshData() override;
  void requestData(const ServerData& frame) override;
  void showMyRigList(const List<Ref<proto_hero_info>>& captains, bool isShowBox);
  /// Draws the lines, replay buttons and winner of the bracket from the slots' records.
  void refreshFireOrReplay();

  Ref<recv_get_world_camp_sign_up_list> infoVo;
  int activeType = 0;
  int beginTime = 0;
  int endTime = 0;
  bool isMyGuildSign = false;
  bool isHaveMyGuild = false;
  bool isMyJoined = false;

  List<Handle<ItemRigHero>> myTeamItemList;
  List<Handle<ItemCampKnockoutWinChallengeGuildList>> challengeGuildItemList;
  List<Handle<ItemCampKnockoutWinSupportGuildList>> supportGuildItemList;
  List<Handle<ItemCampKnockoutWinPosition>> positionItemList;

 private:
  void created() override;
  void started() override;
  void clickCloseWin() override;
  void closing() override;

  // The phase and its panel (camp_knockout_win.cpp).
  void getPositionList(const Ref<recv_get_world_camp_sign_up_list>& reply);
  void showPanel();
  void showStages();
  void timer();
  void refreshPosition(const recv_ref_world_camp_sign_up_list& push);

  // The sign-up (knockout_sign_box.cpp).
  void bindSignBox();
  void showAdjustBox(bool isClicked);
  void openWarWin();
  void signUpBack(const recv_guild_sign_up& reply);
  void showJoinBox();
  void getMemberList(const recv_get_guild_sign_up_list& reply);

  // The challenge and the support (knockout_slots.cpp).
  void showChallenge();
  void showSupport();
  void supportBack(const recv_support_world_camp& reply);

  // The battle records (knockout_records.cpp).
  void getBattleReportList(const recv_world_camp_report_list& reply);

  // The bracket (knockout_bracket.cpp).
  void setUpBracket();
  void showWar();
  /// The line of each round that the slot's holder has reached, lit while it is still in.
  void lightLines(const proto_guild_sign_up_info& slot, int position);
  void showWinner(const proto_guild_sign_up_info& winner);
  void viewReplay(Node& button);

  /// The time of the last request that a passed end time made, so that a phase that the server has not yet moved on
  /// is asked about at most once a second.
  std::int64_t lastOverdueAsk = -1;
};

}  // namespace pelundo
