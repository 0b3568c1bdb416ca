#pragma once

namespace pelundo {

/// Puts Common and Data back as they were when the program started.
void resetSharedState();

}  // namespace pelundo
