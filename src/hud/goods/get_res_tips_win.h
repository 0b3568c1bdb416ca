#pragma once

#include "app/contracts/hud.h"
#include "app/window.h"

namespace pelundo {

/// Says which resource or kind of ship is lacking, and offers the ways to get it.
class GetResTipsWin final : public Window<GetResTipsWin>, public IGetResTipsWin {
 public:
  void initData(int goodsSortId, bool isTip, int goodsId) override;
  void refresData() override;

  void gotoGet(int wayType);

 private:
  Ref<Goods> goodsVo;
};

}  // namespace pelundo
