#pragma once

#include "app/view.h"
#include "protocol/156_invasion.h"

namespace pelundo {

class Battle;
struct proto_battle_info;

/// What an invasion adds to the HUD: the wave and its time, the player's energy and score, and a sliding box with the
/// group's score steps. It sits on the HUD's root.
class InvasionPanel final : public View {
 public:
  explicit InvasionPanel(Battle& battle) : battle(battle) {}

  void reset();
  void setRounds(const proto_battle_info& info);
  /// Only the first call of a battle counts.
  void open();
  void stopRoundTimer();

  void getInvadeInfo(const recv_get_invade_user_list& reply);
  void getInvadeScience(const recv_get_battle_skill& reply);
  void refreshInvadeRigInfo(const recv_get_invade_army_info& reply);
  void refreshInvadeInfo(const recv_ref_invade_user_list& push);
  void refreshInvadeCoolTime(const recv_ref_battle_army_cooltime& push);

 private:
  void onCreate() override;
  void slideToolBox(bool isOpen);
  void showInvadeSkillWin();
  void loadInvadeProgress();
  void invadeRoundTimer();
  Ref<proto_invade_user_info> findUser(std::int64_t userId) const;

  Battle& battle;
  List<Ref<proto_invade_user_info>> invadeUserVos;
  int roundNum = 0;
  int roundMaxNum = 0;
  int roundLastTimeNum = 0;
  bool isFirstLoadInvade = true;
};

}  // namespace pelundo
