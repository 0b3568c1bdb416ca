#pragma once

namespace pelundo::standin {

class Game;

/// A building's level has changed: a main task that asks for it counts again, and the client hears of it.
void recountMainTasks(Game& game);

}  // namespace pelundo::standin
