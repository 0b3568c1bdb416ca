#pragma once

namespace pelundo::standin {

/// What the web login knows of the player's role.
struct Role {
  int serverId = 0;  ///< Where it plays; 0 before the first game login.
  /// The role has moved on to the next civilization's server, which knows it by the server it came from.
  bool hasAscended = false;
};

}  // namespace pelundo::standin
