/*
 * Answers which tactics exist, which of them a formation holds and how many copies are left to
 * use. Tactics are rows of the material table; those of one kind share MiniSortId and differ in
 * Lv. The counts rest on formationVos and nowFormationVo, which the window has to keep current.
 * Free copies decide on fusing and upgrading, allowed copies on loading into the shown formation.
 */
#include "dispatch/formation/tactics.h"

#include "app/attributes.h"
#include "app/constants/goods.h"
#include "app/goods_counts.h"
#include "app/state/data.h"
#include "app/state/player.h"
#include "protocol/proto_user_info.h"

namespace pelundo {

List<Tactic> allTactics() {
  return material_config::findAll([](const auto& row) { return row.MaterialSortId == MaterialSort::Formation; });
}

// Also absent when the table has no row for the id.
Tactic tacticAt(const proto_formation_posi_info& position) {
  return position.goods_info ? material_config::find(position.goods_info->goods_id) : Tactic{};
}

// Needs a tactic. For one of level 4 it looks for the row of the same kind with level 5.
Tactic nextLevelOf(Tactic tactic) {
  return allTactics().find(
      [&](Tactic row) { return row->MiniSortId == tactic->MiniSortId && row->Lv == tactic->Lv + 1; });
}

List<Tactic> ownedTactics() {
  // The filter makes a list of its own, so sorting it does not reorder the bag.
  auto entries = Data::userBagGoodsVos.filter([](const auto& entry) {
    return entry->goods_sort_id == GoodsSort::Material && entry->sort_id == MaterialSort::Formation;
  });
  entries.sortBy([](const auto& entry) { return entry->order; });
  List<Tactic> tactics;
  for (const auto& entry : entries) {
    if (const Tactic tactic = material_config::find(entry->goods_id)) tactics.push_back(tactic);
  }
  return tactics;
}

// Only the first attribute line counts.
EquipEff effectOf(Tactic tactic) {
  const auto lines = tactic ? IncClass::getAttribByFormation(tactic->Id) : List<EquipEff>{};
  return lines.empty() ? EquipEff{.eff_name = "-", .eff_str = "-"} : lines.front();
}

// Reads each place without a check, which relies on keepOnBoard having removed the absent ones.
int timesLoaded(const proto_formation_info& formation, int goodsId) {
  const auto holdsIt = [&](const auto& place) { return place->goods_info && place->goods_info->goods_id == goodsId; };
  return formation.posi_list.filter(holdsIt).size();
}

TacticGroup largestGroup(const proto_formation_info& formation) {
  List<Tactic> loaded;
  for (const auto& position : formation.posi_list) {
    if (const Tactic tactic = tacticAt(*position)) loaded.push_back(tactic);
  }
  TacticGroup largest;
  for (const Tactic& tactic : loaded) {
    const int count = loaded.filter([&](Tactic other) { return other->MiniSortId == tactic->MiniSortId; }).size();
    // On a tie the kind met first stays: kinds A, B, B, A, C give A with 2. An empty formation
    // gives no tactic and 0.
    if (count > largest.count) largest = {tactic, count};
  }
  return largest;
}

int Formations::getFormationItemFreeNum(int goodsId) const {
  int bound = 0;
  // The maximum and not the sum, as one copy serves several formations. With 4 held, 2 in one
  // formation and 1 in another, 2 are bound and 2 are free.
  for (const auto& formation : formationVos) bound = std::max(bound, timesLoaded(*formation, goodsId));
  return IncClass::getHeldNum(GoodsSort::Material, goodsId) - bound;
}

int Formations::getFormationItemAllowUseNum(int goodsId) const {
  return IncClass::getHeldNum(GoodsSort::Material, goodsId) -
         (nowFormationVo ? timesLoaded(*nowFormationVo, goodsId) : 0);
}

int Formations::maxLv = 15;

void Formations::findMaxLv() {
  // Starts from 0, so that the table alone sets the limit and the initial 15 does not linger.
  maxLv = 0;
  for (const Tactic& tactic : allTactics()) maxLv = std::max(maxLv, tactic->Lv);
}

bool Formations::canPay(std::int64_t fusions) const { return Common::userVo->game_money >= fusions * upNeedGameMoney; }

// The price checked is that of a single fusion.
bool Formations::canFuse(Tactic tactic) const {
  return getFormationItemFreeNum(tactic->Id) >= 2 && nextLevelOf(tactic) && canPay();
}

// One free copy is enough, because the loaded one is the other half of the pair: with 2 held and 1
// loaded, 1 is free.
bool Formations::isAllowUp(Tactic loaded) const {
  return loaded && loaded->Lv < maxLv && getFormationItemFreeNum(loaded->Id) >= 1 && canPay();
}

bool Formations::isHaveBetter(Tactic loaded) const {
  return ownedTactics().any([&](Tactic owned) {
    // An empty position takes any kind, and copies that other formations hold count too. A filled
    // one asks for a higher level of its kind with a free copy.
    if (!loaded) return getFormationItemAllowUseNum(owned->Id) >= 1;
    return owned->MiniSortId == loaded->MiniSortId && owned->Lv > loaded->Lv && getFormationItemFreeNum(owned->Id) >= 1;
  });
}

// Changes the formation itself, so everyone who holds the reference sees the shorter list.
void keepOnBoard(const Ref<proto_formation_info>& formation) {
  if (!formation) return;
  formation->posi_list = formation->posi_list.filter(
      [](const auto& place) { return place && place->position >= 0 && place->position < kPositionCount; });
}

}  // namespace pelundo
