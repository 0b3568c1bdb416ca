#pragma once

#include "app/view.h"
#include "protocol/proto_report_info.h"

namespace pelundo {

/// One report of a fight between guilds: its kind, whether the player's guild won, its ships and kills, the other
/// guilds, the report's age and a replay button.
class ItemLeagueBattleList final : public View {
 public:
  /// From this many guilds on, the row shows that its list of other guilds scrolls.
  static constexpr int kArrowFromGuilds = 5;

  void initData(const Ref<proto_report_info>& report);
  void viewBattle();

  std::int64_t battleId = 0;
  bool isVideo = false;
};

}  // namespace pelundo
