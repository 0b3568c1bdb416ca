#pragma once

#include "app/window.h"
#include "protocol/proto_civilization_type_info.h"
#include "protocol/proto_guild_up_member_info.h"
#include "tables/civilization_type_config.h"

namespace pelundo {

struct recv_get_civilization_type_list;
struct recv_look_guild_up_info;

/// One source of civilization experience, with what it has given so far.
class ItemCivilizationWinAccessBoxList final : public View {
 public:
  void initData(Ref<proto_civilization_type_info> source);

  Ref<proto_civilization_type_info> dataVo;
  RowRef<civilization_type_config> civilizationTypeConfigVo;
};

/// A member of the guild, and what of them stands in the way of the guild's ascension.
class ItemCivilizationWinMemberList final : public View {
 public:
  void initData(Ref<proto_guild_up_member_info> member, int needExp, bool isLeader);

  Ref<proto_guild_up_member_info> dataVo;
  int needExp = 0;
  bool isLeader = false;

 private:
  void kickOut();
};

/// Ascension to the next civilization: the player's experience and its sources, and the two ways to ascend, alone
/// or with the whole guild. Either moves the account to the next civilization's server; the server tells of it by the
/// player record's estimate, which opens the transfer wait.
class CivilizationWin final : public Window<CivilizationWin> {
 public:
  void requestData(const ServerData& frame) override;
  /// Opens the detail of an experience source beside its row.
  void showExpInfo(const ItemCivilizationWinAccessBoxList& row);

 private:
  void created() override;
  void started() override;
  void getInfo(const recv_get_civilization_type_list& reply);
  void getMemberList(const recv_look_guild_up_info& reply);
  void joinUpBack(int result);
  void kickOutBack(std::int64_t userId);
  void showTab(bool isExplain);
  void singleUp();
  void guildUp();

  int _upNeedExp = 0;
  bool _isMyFree = false;
  bool _isLeader = false;
  bool _isGuildFree = false;
  List<Handle<ItemCivilizationWinMemberList>> allMemberItemVos;
};

/// The conditions of an ascension as the window lists them: each met one green, each other red.
struct AscendCondition {
  int textId;
  bool isMet;
  bool endsLine = true;
};
std::string conditionList(const List<AscendCondition>& conditions);

/// The order in which the guild's members are listed: busy first, then signed up, then the player.
List<Ref<proto_guild_up_member_info>> orderMembers(List<Ref<proto_guild_up_member_info>> members, std::int64_t userId);

}  // namespace pelundo
