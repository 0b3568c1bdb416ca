#pragma once

namespace pelundo {

/// The looks of a control that is off, on (chosen, lit, ticked) or locked. A layout names a picture for each: `image`
/// for off, `on` and `locked`.
enum class LookState : char { Off, On, Locked };

}  // namespace pelundo
