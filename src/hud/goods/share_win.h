#pragma once

#include "app/window.h"

namespace pelundo {

struct recv_get_share_info;

/// Shares the game's page, and hands out the gifts that a number of shares earns.
class ShareWin final : public Window<ShareWin> {
  void started() override;
  void requestData(const ServerData& frame) override;
  void getGoodsList(const recv_get_share_info& reply);
};

}  // namespace pelundo
