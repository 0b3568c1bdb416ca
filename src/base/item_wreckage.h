#pragma once

#include "app/view.h"
#include "support/ref.h"

namespace pelundo {

struct proto_wreckage_info;

/// A piece of wreckage that drifts by the base. A tap holds a beam on it until it is salvaged.
class ItemWreckage final : public View {
 public:
  void initData(Ref<proto_wreckage_info> piece);

 private:
  void onCreate() override;
  void startCollecting();
  void collectStep();
  void showBeam(bool isShown);

  Ref<proto_wreckage_info> dataVo;
  int stepsDone = 0;
};

}  // namespace pelundo
