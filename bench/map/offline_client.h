#pragma once

#include "app/main.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "main/client.h"
#include "platform/http.h"
#include "protocol/proto_user_info.h"

namespace pelundo {

/// The whole client with no server behind it: started, its windows closed and its clock's tasks stopped, so that a
/// benchmark sets up the scene it measures by itself. The player is user 1.
inline void takeOffline(Client& client) {
  platform::http().answerer = [](const auto&) { return platform::HttpResponse{.status = 200, .body = "[]"}; };
  client.loop().runFor(1);
  for (const auto& window : rowsOf<WindowBase>(*Main::Instance)) window->node().destroy();
  Main::Instance->stopTasks();
  Net::hooks.showWaitConnectWin = [] {};
  Common::userId = Common::userVo->user_id = 1;
}

}  // namespace pelundo
