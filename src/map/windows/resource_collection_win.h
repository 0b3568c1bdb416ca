#pragma once

#include "app/window.h"
#include "protocol/records.h"

namespace pelundo {

/// A resource point: how much is left in it, and the way to send a fleet to gather there.
class ResourceCollectionWin final : public Window<ResourceCollectionWin> {
 public:
  void requestData(const ServerData& frame) override;

 private:
  void started() override;
  void openWarWin();
  void gotoMap();

  Ref<proto_map_info> dataVo;
};

}  // namespace pelundo
