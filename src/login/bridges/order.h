#pragma once

// The order under way, as every way of paying describes it.

#include <optional>
#include <string>

#include "app/state/payment.h"

namespace pelundo {

/// The product being bought. When the product list lacks it, the player is told.
std::optional<ProductVo> orderedProduct();
/// The same for a channel, which knows no store products and goes by the game's own id.
std::optional<ProductVo> orderedRow();

/// What a payment carries so that the web server can tell whose order it is.
std::string orderAttachment();

}  // namespace pelundo
