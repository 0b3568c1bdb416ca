#pragma once

#include "app/view.h"
#include "engine/task.h"
#include "protocol/proto_lv_info.h"

namespace pelundo {

struct recv_get_lv_info;

/// A step of the level ladder: three free goods, and a gold one for holders of the honor pass.
class ItemActivityWinCivilizationBoxRewardList final : public View {
 public:
  void initData(const Ref<proto_lv_info>& level);
  /// Claims the step, and shows it taken before the server answers.
  void getReward();

  Ref<proto_lv_info> dataVo;
  bool _isBuyHonor = false;
  /// Something of this step can be claimed now.
  bool _isReadyReward = false;
};

/// The first step that still gives something to a player of `exp` decides where the ladder scrolls: steps lie this far
/// apart, and the ladder goes no further than its last full screen.
inline constexpr float kLadderStep = 125;
inline constexpr float kLadderFurthest = -11750;
float ladderTarget(const List<Ref<proto_lv_info>>& ordered, int exp, bool isBuyHonor);

/// The level rewards: the ladder, the take-all button and the honor pass.
class LevelBox final : public View {
 public:
  void prepare();
  void draw(const recv_get_lv_info& reply);

  List<Handle<ItemActivityWinCivilizationBoxRewardList>> allRewardItemVos;

 private:
  Task addRows(List<Ref<proto_lv_info>> levels, bool isBuyHonor);
  void rewardAllCivilizationGift();
  void buyCivilizationGift();

  int _payGameId = 0;
};

}  // namespace pelundo
