#pragma once

namespace pelundo::platform {

/// Gives every block of memory of 512 KiB or more a mapping of its own, which goes back to the system as soon as it is
/// freed. Pictures are large and come and go; in the heap, their room would stay with the process. Smaller blocks,
/// which come and go in every frame, stay in the heap.
void returnLargeBlocks();
/// Has every thread take its memory from the main thread's heap. Done as the program starts, in any program that
/// holds this file's code.
void shareOneHeap();

}  // namespace pelundo::platform
