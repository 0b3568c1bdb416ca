#pragma once

namespace pelundo {

/// The one list of everything that the client is made of.
void registerFeatures();

}  // namespace pelundo
