#pragma once

#include "app/contracts/social.h"
#include "app/window.h"

namespace pelundo {

/// What the raids on the base cost, and who came: the first two attackers and the last.
class UnderAttackWin final : public Window<UnderAttackWin>, public IUnderAttackWin {
 public:
  void initData(Ref<recv_get_user_atk_info> attacks) override;

 private:
  void created() override;
};

}  // namespace pelundo
