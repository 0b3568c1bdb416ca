#pragma once

// Moving the role to another server: by the player's wish, or because its server is closing.

#include "app/window.h"
#include "protocol/148_server_transfer.h"

namespace pelundo {

/// Counts down to the closing of this server, and offers the way to one that goes on.
class ServerCountdownWin final : public Window<ServerCountdownWin> {
  void started() override;
  void requestData(const ServerData& frame) override;
  void destroyTimer();
  void showBox(std::string_view box, const std::string& info, int secondsLeft);
  void getServerList(const recv_get_transfer_server_list& reply);
};

/// A server that the role may move to.
class ItemServerTransferWinServerList final : public View {
 public:
  void initData(Ref<proto_transfer_server_info> server);
  void choose(bool isChoose);

  Ref<proto_transfer_server_info> dataVo;
};

/// Lists the servers that the role may move to, and what that costs.
class ServerTransferWin final : public Window<ServerTransferWin> {
 public:
  void chooseItem(ItemServerTransferWinServerList& item);

 private:
  void started() override;
  void requestData(const ServerData& frame) override;
  void getServerList(const recv_get_transfer_server_list& reply);
  bool showCost(const proto_goods_info& cost);
  void confirmTransfer();

  bool isMyFree = false;
  Handle<ItemServerTransferWinServerList> nowItem;
};

/// Waits for the transfer, and then goes to the login, which enters the new server by itself.
class ServerTransferWaitWin final : public Window<ServerTransferWaitWin> {
  static constexpr int NeedTime = 30;

  void started() override;
  void requestData(const ServerData& frame) override;
  void timer();
  void transferBack(const recv_transfer_server& reply);
  void closeTimer();
  void showGameTip();

  int needTimeNum = NeedTime;
  int timeNum = 0;  ///< Seconds until the return to the login.
  int tipIndex = 0;
};

}  // namespace pelundo
