#pragma once

#include "app/contracts/galaxy.h"
#include "app/window.h"
#include "protocol/proto_explore_area_info.h"

namespace pelundo {

struct recv_receive_unlock_goods;

/// What a locked area of the galaxy asks before it opens to explorers: its unlock tasks with their progress and the
/// rewards of unlocking it. Once every task is done the player claims the unlock.
class CivilizationTravelWin final : public Window<CivilizationTravelWin>, public ICivilizationTravelWin {
 public:
  void requestData(const ServerData& frame) override;
  /// Asks for the record of the area shown on the world map.
  void initData() override;
  void initData(Ref<proto_explore_area_info> record);

  Ref<proto_explore_area_info> dataVo;

 private:
  void created() override;
  void started() override;
  void getReward();
  void rewardBack(const recv_receive_unlock_goods& reply);
};

}  // namespace pelundo
