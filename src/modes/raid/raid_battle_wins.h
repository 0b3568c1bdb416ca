#pragma once

#include "app/contracts/modes.h"
#include "app/window.h"

namespace pelundo {

struct proto_mystery_user_info;

/// The battle skills of a running invasion, bought with the player's energy. The battle hands it the list and the
/// energy; buying goes to the server, and the new energy comes back through the battle.
class RaidInvadeSkillWin final : public Window<RaidInvadeSkillWin>, public IRaidInvadeSkillWin {
 public:
  RaidInvadeSkillWin() { isCreatedAtMapSizeOne = true; }

  void showBuyBuffBox(const List<Ref<proto_battle_skill_info>>& skills) override;
  void setMp(int energy) override;

 private:
  void started() override;
};

/// Each invader's score, share of the group's score, and share of the currency of each goal.
class RaidRewardWin final : public Window<RaidRewardWin>, public IRaidRewardWin {
 public:
  RaidRewardWin() { isCreatedAtMapSizeOne = true; }

  void sendInvade() override;
  void showRewardBox(const List<Ref<proto_invade_user_info>>& players,
                     const List<Ref<proto_fb_score_info>>& steps) override;
  /// The board's form: its seats, of which the empty ones are null and make no row.
  void showRewardBox(const List<Ref<proto_mystery_user_info>>& seats, const List<Ref<proto_fb_score_info>>& steps);
};

/// How an invasion is fought. A tap anywhere closes it.
class RaidHelpWin final : public Window<RaidHelpWin> {
  void started() override;
};

}  // namespace pelundo
