#pragma once

#include "app/window.h"

namespace pelundo {

class ItemChangeUserHeadWinHeadList;
struct recv_get_user_pic;

/// Chooses the player's portrait among those that the server lists, and tells what the locked ones need.
class ChangeUserHeadWin final : public Window<ChangeUserHeadWin> {
 public:
  void requestData(const ServerData& frame) override;

 private:
  void started() override;
  void getHeadList(const recv_get_user_pic& reply);
  void chooseHead(Handle<ItemChangeUserHeadWinHeadList> row);
  void sendChangeHead();

  Handle<ItemChangeUserHeadWinHeadList> nowHeadItem;
};

}  // namespace pelundo
