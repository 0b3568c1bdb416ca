// Deleting the account, and moving to another server, which is this one again.

#include "protocol/148_server_transfer.h"
#include "protocol/153_account_deletion.h"
#include "standin/role.h"
#include "standin/rules.h"

namespace pelundo::standin {
namespace {

constexpr int kDeletionWaitSeconds = 15 * 24 * 3600;

// Sets the time 1,296,000 seconds ahead, or back to 0 when `is_log_out` is false. The kept info
// and the reply get the same value.
void scheduleDeletion(Game& game, const send_user_log_out& request) {
  const int time = request.is_log_out ? now() + kDeletionWaitSeconds : 0;
  game.kept<recv_get_user_log_out_info>().log_out_time = time;
  game.send(recv_user_log_out{.log_out_time = time});
}

void transfer(Game& game, const send_transfer_server& request) {
  // Read even when the request names a server, so the kept list must never be empty. A requested
  // id of 0 or less falls back to this one.
  const int anyServer = game.kept<recv_get_transfer_server_list>().server_list.front()->server_id;
  const int serverId = game.state<Role>().serverId = request.server_id > 0 ? request.server_id : anyServer;
  game.send(recv_transfer_server{.ip = "127.0.0.1", .service_port = game.port, .service_id = serverId});
}

const Rules kRules{scheduleDeletion, transfer};

}  // namespace
}  // namespace pelundo::standin
