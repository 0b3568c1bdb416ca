#pragma once

namespace pelundo {

/// Makes this folder's windows, scenes, pushes and services known to the shell.
void registerMap();

}  // namespace pelundo
