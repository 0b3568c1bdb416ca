#pragma once

#include <cstddef>

namespace pelundo::platform {

/// Gives every block of memory of 512 KiB or more a mapping of its own, which goes back to the system as soon as it is
/// freed. Pictures are large and come and go; in the heap, their room would stay with the process. Smaller blocks,
/// which come and go in every frame, stay in the heap.
void returnLargeBlocks();
/// Has every thread take its memory from the main thread's heap. Done as the program starts, in any program that
/// holds this file's code.
void shareOneHeap();

/// Room freed within the heap below this is left resident: what a few frames take and give back again.
inline constexpr std::size_t kFreeRoomKept = 2 << 20;
/// Gives the system back the pages of the heap's free room, wherever in the heap that room lies, once at least `least`
/// bytes more of it have been freed than there was when it was last given back; tells whether it did. The heap keeps
/// the room, and a later block that lands there has its pages mapped and cleared anew. Takes up to a millisecond: for
/// a frame that has nothing else to do.
bool giveBackFreeRoom(std::size_t least = kFreeRoomKept);

}  // namespace pelundo::platform
