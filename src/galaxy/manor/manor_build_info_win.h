#pragma once

#include <cstdint>

#include "app/window.h"
#include "tables/map_res_config.h"

namespace pelundo {

struct proto_map_info;
struct recv_map_ui_probe_map_info;

/// A guild building that stands on the map: its level, hit points, attributes, what the next level brings and costs,
/// and what it holds. From here it is attacked, torn down, raised or hurried.
class ManorBuildInfoWin final : public Window<ManorBuildInfoWin> {
 public:
  void requestData(const ServerData& frame) override;

  Ref<proto_map_info> dataVo;
  RowRef<map_res_config> mapResConfigVo;
  int _mapAreaId = 0;
  std::int64_t _mapGoodsId = 0;
  int _lastTime = 0;
  int _needTime = 0;
  int _nowManorMoney = 0;
  int _upNeedManorMoney = 0;

 private:
  void created() override;
  void started() override;
  void sendProbe();
  void showTitle(int level);
  void showProbe(const recv_map_ui_probe_map_info& reply);
  void showStock(const recv_map_ui_probe_map_info& reply);
  void feedSpeedUp();
  void attack();
  void demolish();
  void upgrade();
  void speedUp();
  bool isOwnArea() const;
};

}  // namespace pelundo
