#pragma once

namespace pelundo::platform {

/// A short buzz on a phone. Other devices stay still.
void vibrate();

}  // namespace pelundo::platform
