#pragma once

#include <string_view>

#include "app/window.h"
#include "support/ref.h"

namespace pelundo {

struct proto_world_camp_fort_detailed_info;
struct proto_world_camp_fort_info;
struct recv_get_world_camp_fort_info;

/// One camp fortress of the map: where it stands, its army level, hull and army countdown, the value that runs down
/// every second, and the fortress it is at war with. The server's figures are counted on here between its replies.
class FortressInfoWin final : public Window<FortressInfoWin> {
 public:
  FortressInfoWin() { isCreatedAtMapSizeOne = true; }

  void refreshData() override;
  void requestData(const ServerData& frame) override;

  /// The fortress shown; absent until the first reply.
  Ref<proto_world_camp_fort_detailed_info> infoVo;

 private:
  void created() override;
  void started() override;
  void getFortressInfo(const Ref<proto_world_camp_fort_detailed_info>& info);
  void askFor(int areaId, int campId);
  void showTFortressInfo();
  /// The fortress's place for the position link, and the nearest of its task posts for a box's join button.
  void gotoMap(std::string_view box);
  void timer();
  void tickArmyLevel(proto_world_camp_fort_detailed_info& info);
  void tickArmyCountdown(proto_world_camp_fort_detailed_info& info);
  /// False once the fortress has nothing left, and the window closes.
  bool tickValue(proto_world_camp_fort_info& fort);
};

}  // namespace pelundo
