/*
 * Looks up the product of the current order in the shared list and builds the text that travels
 * with a payment. It works from the ids in Common, which must be set before any of these calls.
 */
#include "login/bridges/order.h"

#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "support/strings.h"

namespace pelundo {
namespace {

bool isOrderedRow(const ProductVo& product) { return product.payGameId == Common::payGameId; }
bool isOrderedProduct(const ProductVo& product) { return product.productId == Common::productId; }

std::optional<ProductVo> productAt(int index) {
  // A negative index is how findIndex reports no match; it becomes a tip and an empty result.
  if (index >= 0) return Common::productIdList[index];
  IncClass::tipTextWin("ProductId error");
  return std::nullopt;
}

}  // namespace

std::optional<ProductVo> orderedProduct() {
  // Several rows may share a store product, so the row of the order comes first.
  const int row =
      Common::productIdList.findIndex([](const auto& each) { return isOrderedProduct(each) && isOrderedRow(each); });
  return productAt(row >= 0 ? row : Common::productIdList.findIndex(isOrderedProduct));
}

std::optional<ProductVo> orderedRow() { return productAt(Common::productIdList.findIndex(isOrderedRow)); }

std::string orderAttachment() {
  // Order 1205 of user 88 on server 3 gives "3,1205,88," and then the app key. The parts carry no
  // names, so their order matters.
  return concat(Common::serverId, ",", Common::orderId, ",", Common::userId, ",", Common::AppKeyId);
}

}  // namespace pelundo
