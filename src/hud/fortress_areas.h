#pragma once

namespace pelundo {

/// Whether camps can build fortresses in the area that is shown.
bool areaHasFortresses();

}  // namespace pelundo
