#pragma once

#include "protocol/proto_task_info.h"

namespace pelundo::standin {

class Game;

/// A task that counts what the player holds now (his fire power, his captains) counts it again; another is left.
void countFromPlayer(Game& game, proto_task_info& task);

/// A building's level has changed: a main task that asks for it counts again, and the client hears of it.
void recountMainTasks(Game& game);

}  // namespace pelundo::standin
