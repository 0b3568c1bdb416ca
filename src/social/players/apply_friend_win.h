#pragma once

#include "app/contracts/social.h"
#include "app/item_data.h"
#include "app/window.h"

namespace pelundo {

/// A request of friendship, to accept or decline.
class ApplyFriendWin final : public Window<ApplyFriendWin>, public IApplyFriendWin {
 public:
  void initData(const ItemData& asker) override;

 private:
  void created() override;
  void answer(bool isOk);

  std::int64_t userId = 0;
};

}  // namespace pelundo
