#pragma once

#include <cstdint>

#include "app/equip_eff.h"
#include "protocol/155_formations.h"
#include "tables/material_config.h"

namespace pelundo {

/// The positions of a formation's board, from 0.
constexpr int kPositionCount = 5;

/// A tactic is a material that raises one attribute of the ships on a formation's position.
using Tactic = RowRef<material_config>;

List<Tactic> allTactics();
/// Absent for an empty position.
Tactic tacticAt(const proto_formation_posi_info& position);
/// Absent at the highest level.
Tactic nextLevelOf(Tactic tactic);
/// The tactics in the bag, in the bag's order.
List<Tactic> ownedTactics();
/// Shows a dash where there is no tactic or no effect.
EquipEff effectOf(Tactic tactic);
int timesLoaded(const proto_formation_info& formation, int goodsId);

/// Leaves out the places of a formation that are absent or off the board, which no position can show.
void keepOnBoard(const Ref<proto_formation_info>& formation);

/// The kind that a formation holds most of.
struct TacticGroup {
  Tactic first;
  int count = 0;
};
TacticGroup largestGroup(const proto_formation_info& formation);

/// The player's formations, and what they leave of the bag. One copy may serve in several formations at once.
struct Formations {
  /// The copies that no formation binds.
  int getFormationItemFreeNum(int goodsId) const;
  /// The copies that the shown formation can still take.
  int getFormationItemAllowUseNum(int goodsId) const;
  bool canPay(std::int64_t fusions = 1) const;
  /// The highest level that any tactic reaches; a loaded tactic below it may rise.
  static int maxLv;
  static void findMaxLv();
  /// Two free copies make one of the next level.
  bool canFuse(Tactic tactic) const;
  /// A loaded tactic takes one free copy to rise where it is.
  bool isAllowUp(Tactic loaded) const;
  bool isHaveBetter(Tactic loaded) const;

  List<Ref<proto_formation_info>> formationVos;
  Ref<proto_formation_info> nowFormationVo;
  int upNeedGameMoney = 5000;
};

}  // namespace pelundo
