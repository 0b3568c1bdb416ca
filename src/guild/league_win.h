#pragma once

#include "app/contracts/guild.h"
#include "app/window.h"
#include "protocol/122_guild.h"
#include "tables/guild_post_config.h"
#include "ui/button.h"

namespace pelundo {

class ItemLeagueWinMemberList;
class ItemLeagueWinSetJobBt;
class ItemLeagueWinShopList;
struct Goods;
struct proto_planet_info;

/// The home window of the player's guild: its panel and notice, and the boxes of members, posts and applications.
class LeagueWin final : public Window<LeagueWin>, public ILeagueWin {
 public:
  void transBack(const recv_chat_translate& reply) override;
  void requestData(const ServerData& frame) override;
  void refreshData() override;

  /// The post of the player changed by a push: the record follows, so that no refresh puts the old one back.
  void takePost(int post);

  void showJobSetBox(ItemLeagueWinMemberList& row);
  void chooseSetJob(ItemLeagueWinSetJobBt& button);
  void delMemberItem(ItemLeagueWinMemberList& row);
  void sendGetApplyList();
  void showBuyInfo(ItemLeagueWinShopList& row);
  void showMemberList();
  void showRecordBox();

  Ref<proto_user_guild_info> myLeagueInfoVo;
  bool isLoadOver = false;

 private:
  void created() override;
  void started() override;
  void closing() override;

  // The panel, notice and recruit note.
  void bindNotes();
  void getLeagueInfo(const recv_get_guild_info& reply);
  void refreshLeagueInfo(const recv_ref_guild_info& push);
  void showCivilization();
  void showNotes(bool intoEditors);
  void editLeagueNote();
  void onInputChangeNoteEdit(std::string_view path);
  void changeConditionEdit(int chosen);
  void showCondition();
  void openProfile(int type);

  // The fort battle.
  void showLeagueBaseBattle();
  void openBaseBattle();
  void enterBaseBattle();

  // The donation box and the log.
  void bindRecords();
  void showGiveMoneyBox();
  void showDonation();
  void doNateTimer();
  void sendGiveMoney();

  // The shop, the planets and the move to the leader.
  void bindShop();
  void showLeagueShop();
  void getShopList(const recv_get_exchange_list& reply);
  void addNum(int step);
  void buyItem();
  void refreshShopRow(int result, const Ref<proto_shop_info>& entry);
  void openManorWin();
  void getManorList(const recv_get_guild_planet_list& reply);
  void sendTransport();
  void useItem();

  // Members, posts and applications.
  void bindMembers();
  Task loadMembers();
  void sortMembers(int rising, int falling, std::string_view button, std::string_view other, bool byWeekHonor);
  void refreshLeagueMemberList(const recv_ref_guild_member_list& push);
  void sendSetJob();
  void showApplyList();
  void getMemberApplyList(const recv_get_user_guild_app_list& reply);
  void refreshApplyList(const recv_update_user_guild_app& reply);
  void getUserCityInfo(const recv_get_user_city_info& reply);
  /// The rows already shown follow a new post of the player: what it no longer allows goes away.
  void showPowersOnRows();

  std::int8_t condition = 0;
  /// The notice shows its translation.
  bool _isTrans = false;
  int leaderMapAreaId = 0;
  /// The civilization figure's colour below its warnings: the layout's, as the funds beside it have.
  Color plainCivilizationColor;
  /// The player's post as the last refresh left it.
  int seenPost = 0;
  /// The texts that the notice and recruit editors were last filled from, to tell whether the player changed them.
  std::string shownInfo, shownInfoDes;

  Handle<ItemLeagueWinMemberList> nowChooseMemberItem;
  List<Handle<ItemLeagueWinMemberList>> allMemberItemVos;
  int _memberSortType = 0;
  /// What each donation gives, whatever the record says it costs.
  static constexpr int giveGameToleagueHonor = 10000;
  Handle<ItemLeagueWinSetJobBt> nowSetJobBtItem;
  Handle<ItemLeagueWinShopList> nowShopItem;
};

/// A member in the member box, with what the player's post allows on it.
class ItemLeagueWinMemberList final : public View {
 public:
  void initData(Ref<proto_guild_member_info> member);

  Ref<proto_guild_member_info> dataVo;
  RowRef<guild_post_config> guildPostConfigVo;

 private:
  void onCreate() override;
  void gotoMap();
  void doLeave();
};

/// One post of the appointing box.
class ItemLeagueWinSetJobBt final : public View {
 public:
  void initData(RowRef<guild_post_config> post);
  void choose(bool isChosen) { setOn("", isChosen); }
  bool mayChoose() const;

  RowRef<guild_post_config> guildPostConfigVo;
};

/// An entry of the guild shop, paid in the member's guild honour or in the guild's funds.
class ItemLeagueWinShopList final : public View {
 public:
  void initData(Ref<proto_shop_info> entry);
  bool isPaidByGuild() const;

  Ref<proto_shop_info> dataVo;
  Ref<Goods> goodsVo;
};

/// A planet that the guild holds.
class ItemLeagueWinManorList final : public View {
 public:
  void initData(Ref<proto_planet_info> planet);

  Ref<proto_planet_info> dataVo;
};

/// An application to join.
class ItemLeagueWinMemberApplyList final : public View {
 public:
  void initData(Ref<proto_guild_app_info> application);
  void showAnswers();

  std::int64_t _id = 0;
};

}  // namespace pelundo
