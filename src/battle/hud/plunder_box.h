#pragma once

#include <array>

#include "app/view.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

class Battle;
class Rig;
struct proto_battle_user_info;
struct proto_goods_info;
struct recv_get_battle_goods_list;

/// What the player has won so far: the running counters, and the box of goods. It sits on the HUD's root.
class PlunderBox final : public View {
 public:
  /// Game money, particles and metal, in this order.
  template <class T>
  using PerResource = std::array<T, 3>;

  explicit PlunderBox(Battle& battle) : battle(battle) {}

  void reset();
  void startFrom(const proto_battle_user_info& player);
  void showCounters(bool isShown);
  /// Only writes the labels.
  void showResNums(PerResource<int> amounts);
  /// Fractions add up from hit to hit. Now and then an icon jumps out of `target`.
  void getRewardRes(PerResource<float> amounts, Handle<Rig> target);
  void getRewardInfo(const recv_get_battle_goods_list& reply);

 private:
  struct Counter {
    int shown = 0;
    float fraction = 0;
    float towardsIcon = 0;
  };

  void onCreate() override;
  void add(std::size_t resource, float amount, Handle<Rig> target);
  void showRewardBox();
  void fillRewardBox(const List<Ref<proto_goods_info>>& goods);

  Battle& battle;
  PerResource<Counter> counters;
};

}  // namespace pelundo
