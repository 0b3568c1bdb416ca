#pragma once

// The windows that the ways to get goods lead to. The goods details and the resource tip share most routes; each
// handles the ways that lead to the map by itself.

namespace pelundo {

class WindowBase;

/// Each follows a way and closes `from`, unless a closed function bars it.
void followDetailsWay(int wayType, WindowBase& from);
void followResourceTipWay(int wayType, WindowBase& from);

}  // namespace pelundo
