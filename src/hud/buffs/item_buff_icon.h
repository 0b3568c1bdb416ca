#pragma once

#include "app/view.h"
#include "support/ref.h"

namespace pelundo {

struct proto_goods_info;

/// The HUD's icon of one effect. It goes when its time is up.
class ItemBuffIcon final : public View {
 public:
  /// A guild buff, which counts its own time.
  void initData(Ref<proto_goods_info> buff);
  /// The exile, whose time the HUD counts.
  void initData(int secondsLeft);

  bool isExile() const { return !dataVo; }

  Ref<proto_goods_info> dataVo;
  int timeNum = 0;  ///< Seconds left.

 private:
  void setTime(int secondsLeft);
};

}  // namespace pelundo
