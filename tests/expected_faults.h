#pragma once

#include <string>
#include <vector>

namespace pelundo {

/// The faults reported since the last call, as "kind: detail". Those that a test leaves untaken fail it.
std::vector<std::string> takeFaults();

}  // namespace pelundo
