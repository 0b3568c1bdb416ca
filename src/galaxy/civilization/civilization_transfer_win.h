#pragma once

#include "app/window.h"

namespace pelundo {

struct recv_up_civilization;

/// The wait while the server moves an ascending account to the next civilization's server. It counts the server's
/// estimate down and shows game tips; once the server names the new server it counts 15 seconds and returns to the
/// login, which enters the new server by itself. When the estimate runs out first, the player may return by hand.
class CivilizationTransferWin final : public Window<CivilizationTransferWin> {
 public:
  void requestData(const ServerData& frame) override;

 private:
  void created() override;
  void started() override;
  void tick();
  void closeTick();
  void showGameTip();
  void upBack(const recv_up_civilization& reply);

  int _needTimeNum = 0;
  int _timeNum = 0;
  List<std::string> _gameTipStrArr;
  int _tipIndex = 0;
};

}  // namespace pelundo
