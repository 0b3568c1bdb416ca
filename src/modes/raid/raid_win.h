#pragma once

#include <array>

#include "app/contracts/dispatch.h"
#include "app/window.h"

namespace pelundo {

struct proto_fb_hard_info;
struct proto_fb_info;
struct recv_get_fb_list;
struct recv_ref_fb_info;

/// The single raids: up to four kinds of five levels each, with the attempts left today, the booty and best clears of
/// the chosen level, and either the way into a new fight (through the dispatch window) or back into a running one.
class RaidWin final : public Window<RaidWin>, public IRaidWin {
 public:
  static constexpr int kButtons = 4;
  static constexpr int kHardest = 4;

  void requestData(const ServerData& frame) override;

  /// Steps the difficulty down, or else up, and shows it.
  void changeHard(bool isDown);

 private:
  /// What a raid button stands for, once the list has given it a kind.
  struct RaidButton {
    bool isSet = false;
    int id = 0;  ///< The kind, `fb_type_id`.
    int num = 0;
    std::int64_t battleId = 0;
    /// The last kind of the list that took the button.
    Ref<proto_fb_info> kind;
  };

  void started() override;
  void clickCloseWin() override;

  void showList(const recv_get_fb_list& reply);
  void refreshKind(const recv_ref_fb_info& push);
  void chooseRaid(int button);
  void showHard();
  void switchAutoBattle();
  void attack();
  void buyAttempt(bool thenAttack);
  void enterRunningFight();
  void showReplays();
  void watchReplay(int box);
  void showBattleButtons(bool isRunning);
  /// Absent when the kind lacks the level.
  Ref<proto_fb_hard_info> chosenLevel() const;
  std::string autoBattleKey() const;

  List<Ref<proto_fb_info>> raidVos;
  Ref<proto_fb_info> raidVo;
  List<Ref<proto_fb_hard_info>> hardList;
  int raidIndex = 1;
  std::int64_t battleId = 0;
  std::array<RaidButton, kButtons> buttons{};
  /// The button chosen, from 1; 0 before any.
  int nowButton = 0;
  int buyNeedMoney = 0;
  bool isHaveBattle = false;
  bool isInit = true;
};

}  // namespace pelundo
