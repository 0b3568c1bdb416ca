#pragma once

namespace pelundo::platform {

/// Gives every large block of memory a mapping of its own, which goes back to the system as soon as it is freed.
/// Pictures are large and come and go; in the heap, their room would stay with the process.
void returnLargeBlocks();

}  // namespace pelundo::platform
