#pragma once

#include "app/view.h"
#include "protocol/records.h"
#include "support/ref.h"

namespace pelundo {

/// One ship of a scouted fleet. The player's own can be repaired where they stand.
class ItemNpcInfoWinUserNearList final : public View {
 public:
  /// The fleet that the ship is part of.
  struct Fleet {
    std::int64_t teamId = 0;
    std::int64_t userId = 0;
    int mapSortId = 0;
    int mapAreaId = 0;
  };

  void initData(Ref<proto_rig_info> ship, const Fleet& fleet);
  void initData(Ref<proto_rig_info> ship);

  Ref<proto_rig_info> dataVo;

 private:
  void showRepair();
  void showCost(std::string_view path, int need, int held);
  void repairRig();
  void sendRepair() const;
  bool isOwn() const;

  Fleet fleet_;
  int needItemNum = 0;
  int needMetal = 0;
};

/// Writes a ship's hit points into a bar and a label.
void showHitPoints(View& row, const proto_rig_info& ship, std::string_view barPath, std::string_view labelPath);

}  // namespace pelundo
