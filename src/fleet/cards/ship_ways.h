#pragma once

namespace pelundo {

/// Opens the ways to get a ship of this type: those of the first ship of its first sort. The window stays empty when
/// the tables know no such ship.
void openShipWays(int rigTypeId);

}  // namespace pelundo
