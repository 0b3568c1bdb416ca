#pragma once

#include "protocol/proto_room_user_info.h"
#include "standin/game.h"

namespace pelundo::standin {

/// Who sits in the player's raid room, the host first; nothing while he sits in none.
List<Ref<proto_room_user_info>> raidRoomUsers(Game& game);

}  // namespace pelundo::standin
