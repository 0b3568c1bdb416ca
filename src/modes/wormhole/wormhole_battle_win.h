#pragma once

#include "app/window.h"

namespace pelundo {

struct recv_get_convey_battle_info;
struct recv_collect_convey_info;

/// The wormhole raid: a few a day against bases that the server picks. The entry view shows the raids left and the
/// way in (a search, or skipping the cool-down for gems); the target view shows the base, its towers, the side to
/// attack from, and a minute before the attack goes by itself.
class WormholeBattleWin final : public Window<WormholeBattleWin> {
 public:
  static constexpr int kDirections = 8;
  static constexpr int kAttackSeconds = 60;

  void requestData(const ServerData& frame) override;

  int atkDirAngleNum = 90;
  bool isUseMoney = false;

 private:
  void started() override;
  void closing() override;

  void showEntry();
  void showTarget();
  void showInfo(const recv_get_convey_battle_info& reply);
  void tickCool();
  void search();
  void skipCool();
  void goToFleet(bool withMoney);
  void showBase(const recv_collect_convey_info& reply);
  void tickAttack();
  void chooseDirection(int button);
  void changeTarget();
  void attack();
  bool canPaySearch() const;

  int searchTargetNeedParticle = 0;
  int coolNeedMoney = 0;
  int coolTimeNum = 0;
  int beginWarTimeNum = 0;
};

}  // namespace pelundo
