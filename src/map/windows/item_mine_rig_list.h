#pragma once

#include "app/view.h"
#include "protocol/records.h"
#include "support/ref.h"

namespace pelundo {

/// A captain and ship at a resource point. No window lists these yet.
class ItemMineRigList final : public View {
 public:
  void initData(const Ref<proto_hero_info>& captain);
};

}  // namespace pelundo
