#pragma once

#include <functional>

#include "protocol/189_raid_end.h"
#include "protocol/proto_room_user_info.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo::standin {

class Game;

/// Starts the mystery board of a room: its players are the room's, and `onEnd` gets the report when the game's time is
/// up.
void startMystery(Game& game, std::int64_t toolId, int fbId, const List<Ref<proto_room_user_info>>& users,
                  std::function<void(Ref<recv_get_index_fb_over_info>)> onEnd);

}  // namespace pelundo::standin
