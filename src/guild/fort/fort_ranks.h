#pragma once

#include "app/view.h"
#include "protocol/proto_guild_rank_info.h"

namespace pelundo {

/// A row of the fortress map's honour ranks: a player, or a guild.
class ItemBaseBattleRankList final : public View {
 public:
  void initUserRank(const Ref<proto_guild_rank_info>& entry);
  void initLeagueRank(const Ref<proto_guild_rank_info>& entry);

 private:
  /// The first three ranks show their medal in place of the number.
  void showRank(Node& box, int rank);
};

/// A row of the guild fort battle's honour ranks: a player with the server he comes from.
class ItemLeagueBaseWinRankList final : public View {
 public:
  void initData(Ref<proto_guild_rank_info> entry);

  Ref<proto_guild_rank_info> dataVo;
};

}  // namespace pelundo
