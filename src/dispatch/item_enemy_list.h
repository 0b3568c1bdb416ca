#pragma once

#include "app/view.h"
#include "support/ref.h"

namespace pelundo {

struct proto_rig_num_info;
struct proto_rig_posi_info;

/// One kind of ship in the preview of an enemy fleet.
class ItemEnemyList final : public View {
 public:
  void initData(const Ref<proto_rig_num_info>& ships, bool isShowName);
  /// A single ship, without count and rank.
  void initData(const Ref<proto_rig_posi_info>& ship);
};

}  // namespace pelundo
