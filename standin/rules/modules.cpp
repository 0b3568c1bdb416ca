// The modules that the fort's slots can hold.

#include "app/constants/goods.h"
#include "protocol/104_fort_modules.h"
#include "standin/base/base.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "tables/build_config.h"

namespace pelundo::standin {
namespace {

constexpr int kReplacementPrice = 50;
/// A module's rows are numbered by level within its hundred.
constexpr int kLevelsPerLine = 100;

/// Every line of module that no slot holds, at the level of the slot in question.
void listCandidates(Game& game, const send_get_fort_replace_info& request) {
  const Base& base = game.state<Base>();
  const Base::Building slot = base.withId(request.user_build_id);
  recv_get_fort_replace_info reply;
  for (const auto row : build_config::GetList()) {
    const auto holdsIt = [&](const Base::Building& each) {
      return !each->equip_id_list.empty() &&
             each->equip_id_list.front() / kLevelsPerLine == row->EquipId / kLevelsPerLine;
    };
    if (row->BuildSortId != Base::kModuleSort || base.buildings.any(holdsIt)) continue;
    reply.equip_list.push_back(makeGoods(GoodsSort::Equip, row->EquipId + std::max(slot ? slot->lv : 1, 1) - 1, 1));
  }
  game.send(reply);
}

void install(Game& game, const send_lock_fort_equip& request) {
  Base& base = game.state<Base>();
  const Base::Building slot = base.withBuildId(request.build_id);
  if (!slot->equip_id_list.empty() && game.player().spend({{GoodsSort::Money, 0, slot->inherit_need_money}}) != 0)
    return;
  slot->equip_id_list = {request.equip_id};
  slot->inherit_need_money = kReplacementPrice;
  base.publish(slot);
}

const Rules kRules{listCandidates, install};

}  // namespace
}  // namespace pelundo::standin
