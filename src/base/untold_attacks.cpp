/*
 * Keeps raid reports in one shared record until they are taken: the first is held as it is, later
 * ones are merged into it.
 */
#include "base/untold_attacks.h"

#include <utility>

#include "app/state/raids.h"
#include "protocol/103_buildings.h"
#include "support/numbers.h"

namespace pelundo::UntoldAttacks {

void hold(Ref<recv_get_user_atk_info> attacks) {
  Ref<recv_get_user_atk_info>& held = Common::untoldAttacks;
  if (!held) {
    held = std::move(attacks);
    return;
  }
  recv_get_user_atk_info& all = *held;
  all.report_list.append(attacks->report_list);
  // Adding in 64 bits keeps two large 32-bit sums from overflowing before the result is clamped.
  const auto add = [](std::int32_t& sum, std::int32_t more) { sum = clampToInt(std::int64_t{sum} + more); };
  add(all.particle_num, attacks->particle_num);
  add(all.metal_num, attacks->metal_num);
  add(all.game_money_num, attacks->game_money_num);
  all.is_repair = all.is_repair || attacks->is_repair;
}

Ref<recv_get_user_atk_info> take() { return std::exchange(Common::untoldAttacks, {}); }

}  // namespace pelundo::UntoldAttacks
