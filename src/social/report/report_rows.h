#pragma once

// The rows of the battle report window.

#include "app/rows.h"
#include "protocol/proto_report_info.h"

namespace pelundo {

/// The three resources in a list of goods, each summed up.
struct ResourceTotals {
  static ResourceTotals of(const List<Ref<proto_goods_info>>& goods);

  int gameMoney = 0;
  int particle = 0;
  int metal = 0;
};

/// The damage that all of a player's ships dealt.
std::int64_t harmDealtBy(const Ref<proto_user_report_info>& player);

/// One guild or one player of a battle.
class ItemGvgReportList final : public View {
 public:
  void initData(const Ref<proto_guild_report_rig_info>& guild, const proto_report_info& report);
  void initData(const Ref<proto_user_report_info>& player, const proto_report_info& report);

  bool isWin = false;
  /// The line is the player's, or of the player's guild.
  bool isOwn = false;

 private:
  template <class Side>
  void showResult(const Side& side, std::int64_t camp, const proto_report_info& report);
  void showEmblem(const proto_short_guild_info& guild);
  void showName(const std::string& name, bool isFriendly);
};

/// The damage of one player. The window binds its "lookBt".
class ItemBattleReportWinDamageList final : public View {
 public:
  void initData(const Ref<proto_user_report_info>& player, int rank);
};

/// The damage that one ship dealt and took.
class ItemBattleReportWinDamageInfoList final : public View {
 public:
  void initData(const Ref<proto_report_rig_info>& ship);
};

/// The experience of one captain, as a bar that fills.
class ItemBattleReportWinHeroExpList final : public View {
 public:
  void initData(const Ref<proto_report_hero_info>& captain);

 private:
  void lvUpMovie(const proto_report_hero_info& captain);
};

/// How many enemy ships of one kind were destroyed.
class ItemBattleReportWinKillArmyList final : public View {
 public:
  void initData(const Ref<proto_report_rig_info>& ships);
};

/// What one player plundered.
class ItemBattleReportWinResourceList final : public View {
 public:
  void initData(const Ref<proto_user_report_info>& player, int rank);
};

}  // namespace pelundo
