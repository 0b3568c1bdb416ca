#pragma once

#include "hud/bag/bag_rows.h"

namespace pelundo {

/// Lets the player pick what a choice gift gives, and how many of them to open.
class ChoiceBox final : public View {
 public:
  void showUseChooseItem(const GoodsCell& gift);

 private:
  void onCreate() override;
  void clickChooseItem(GoodsCell& cell);
  void changeUseChooseNum(int amount);
  void sendUseChooseItem();

  Ref<Goods> giftVo;
  Handle<GoodsCell> chosen;
  int nowUseNum = 1;
};

}  // namespace pelundo
