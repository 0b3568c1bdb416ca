#pragma once

#include <cstdint>
#include <string>

#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

struct proto_pay_info;

/// One product of the platform's store.
struct ProductVo {
  int payGameId = 0;  ///< Its pay_game_config row.
  std::string productId;
  std::string productName;
  float price = 0;
  std::string priceStr;  ///< As the store writes it; empty until the host reports it.
};

/// The store's products and the purchase under way.
namespace Common {

inline List<ProductVo> productIdList;
inline List<Ref<proto_pay_info>> limitPayVos;  ///< Time-limited packs.
inline float discount = 1;                     ///< The factor on shop prices.
inline int payType = 0;

inline bool isPaying = false;
inline int payGameId = 0;
inline float payPrice = 0;
inline std::string productId;
inline std::string productName;
inline std::string receipt;
inline int64_t orderId = 0;

}  // namespace Common
}  // namespace pelundo
