#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelundo::platform {

/// Gives every block of memory of 512 KiB or more a mapping of its own, which goes back to the system as soon as it is
/// freed. Pictures are large and come and go; in the heap, their room would stay with the process. Smaller blocks,
/// which come and go in every frame, stay in the heap.
void returnLargeBlocks();
/// Has every thread take its memory from the main thread's heap. Done as the program starts, in any program that
/// holds this file's code.
void shareOneHeap();

/// Starts the program afresh, with the same arguments, so that its heap lies on the system's large pages where the
/// system gives them only to what asks for them. The C library reads how to keep the heap only as a program starts, so
/// this comes first in `main`, before any thread. Where the system gives large pages to all or none, where the program
/// runs with the address sanitizer, or where the heap's settings name large pages already (as
/// `GLIBC_TUNABLES=glibc.malloc.hugetlb=0` does, for a tool that follows no new start), it goes on as it is.
void restartOnLargePages(char** argv);
/// The settings of the heap to start afresh with, from those of this start and the system's choice of large pages (as
/// its settings file reads, "always [madvise] never"); none where a new start would change nothing.
std::optional<std::string> largePageTunables(const char* tunables, std::string_view pageChoice);

}  // namespace pelundo::platform
