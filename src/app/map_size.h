#pragma once

#include <functional>

namespace pelundo {

/// Applies Common::mapSize to the battle view while it is the active scene, else to the world map when it is open.
void applyMapSize();

/// Runs `find` with the map camera at size 1: the zoom is kept in `preMapSize`, set to 1 and applied, then put back
/// and applied again, also when `find` fails.
void atMapSizeOne(float& preMapSize, const std::function<void()>& find);

}  // namespace pelundo
