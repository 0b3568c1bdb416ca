/*
 * Holds the rules that the defence windows share: which tower kinds are listed, how many towers
 * count, and when an upgrade may be requested.
 */
#include "base/towers/towers.h"

#include "app/constants/goods.h"
#include "app/navigation.h"
#include "app/state/base.h"
#include "app/tips.h"
#include "base/build.h"
#include "base/build_rules.h"
#include "net/net.h"
#include "protocol/103_buildings.h"
#include "protocol/proto_build_posi_info.h"
#include "texts/results/base.h"

namespace pelundo {

List<Ref<proto_build_info>> sortedTowerKinds() {
  // This reorders the shared list itself; only the filtering below yields a separate list.
  Common::buildFortressVos.sortBy([](const auto& kind) { return kind->build_id; });
  return Common::buildFortressVos.filter([](const auto& kind) { return !kind->equip_id_list.empty(); });
}

int countTowers() {
  int count = 0;
  for (const Ref<proto_build_info>& kind : Common::buildFortressVos) {
    // A place with 0 hit points still counts while it has a mission; with neither, it is free.
    count +=
        kind->posi_list.filter([](const auto& place) { return place->now_hp >= 1 || place->mission_id > 0; }).size();
  }
  return count;
}

void countTowerUpgradeDown() {
  for (const Ref<proto_build_info>& kind : Common::buildFortressVos) {
    if (kind->need_time > 0) --kind->need_time;
  }
}

// The record must have equipment, since the first id is read unchecked. sortedTowerKinds returns
// only such kinds.
Ref<Goods> equipmentOf(const proto_build_info& record) {
  return IncClass::getGoodsVo(GoodsSort::Equip, record.equip_id_list.front());
}

// With the defence building at level 5, a record at 4 may rise and one at 5 may not.
bool isAtDefenceLevel(const proto_build_info& record) {
  const IBuild* defence = IncClass::findBuild(BuildId::CityDef);
  return defence && record.lv >= defence->lv;
}

void requestDefenceUpgrade(const proto_build_info& record) {
  if (isAtDefenceLevel(record)) return IncClass::tipTextWin(text::BuildingLevelTooLow);
  if (checkUpgradeCost(record)) Net::send(send_build_up{.build_id = record.build_id});
}

bool goToDefenceBuilding() { return goToBuilding(BuildId::CityDef); }

}  // namespace pelundo
