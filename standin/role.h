#pragma once

namespace pelundo::standin {

/// What the web login knows of the player's role.
struct Role {
  int serverId = 0;  ///< Where it plays; 0 before the first game login.
};

}  // namespace pelundo::standin
