#pragma once

namespace pelundo::standin {

class Game;

/// A claimed task may be the one that a civil research waited for: that research opens.
void unlockSciencesOf(Game& game, int taskId);

}  // namespace pelundo::standin
