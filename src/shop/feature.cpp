#include "shop/feature.h"

#include "shop/receipts.h"

namespace pelundo {

void registerShop() { registerReceipts(); }

}  // namespace pelundo
