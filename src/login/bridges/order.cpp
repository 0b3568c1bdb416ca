#include "login/bridges/order.h"

#include "app/common.h"
#include "app/dialogs.h"
#include "support/strings.h"

namespace pelundo {

std::optional<ProductVo> orderedProduct() {
  // Several rows may share a store product, so the row of the order comes first.
  for (const bool byRow : {true, false}) {
    for (const ProductVo& product : Common::productIdList) {
      if (product.productId == Common::productId && (!byRow || product.payGameId == Common::payGameId)) return product;
    }
  }
  IncClass::tipTextWin("ProductId error");
  return std::nullopt;
}

std::string orderAttachment() {
  return concat(Common::serverId, ",", Common::orderId, ",", Common::userId, ",", Common::AppKeyId);
}

}  // namespace pelundo
