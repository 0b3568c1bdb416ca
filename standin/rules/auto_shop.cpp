// The credit lottery: twelve prizes by weight, a free draw every six hours and paid draws for credits, a few a day.

#include "app/constants/goods.h"
#include "protocol/109_lottery.h"
#include "protocol/proto_goods_info.h"
#include "standin/goods.h"
#include "standin/jobs.h"
#include "standin/rules.h"
#include "tables/log_type_config.h"
#include "texts/results/shop.h"

namespace pelundo::standin {
namespace {

constexpr int kFreeDrawSeconds = 6 * 3600;

/// The weight of each prize of the list, in its order.
constexpr int kWeights[] = {20, 16, 14, 12, 10, 8, 6, 5, 4, 3, 1, 1};

void drawForCredits(Game& game, const send_lottery_prize_game_money& request) {
  auto& player = game.player();
  auto& user = player.user;
  const auto refuse = [&](int result) { game.send(recv_lottery_prize_game_money{.result = result}); };
  if (request.is_free) {
    if (user.card_game_ref_time > now()) return refuse(text::SaleNotOpen);
    user.card_game_ref_time = static_cast<int>(now()) + kFreeDrawSeconds;
  } else {
    if (user.card_game_now_num >= user.card_game_max_num) return refuse(text::NoPurchasesLeft);
    if (const int result = player.spend({{GoodsSort::GameMoney, 0, user.card_game_money}})) return refuse(result);
    ++user.card_game_now_num;
  }
  const auto& prizes = game.kept<recv_lottery_get_prize_list>().goods_list;
  int total = 0;
  for (int i = 0; i < prizes.size() && i < std::ssize(kWeights); ++i) total += kWeights[i];
  int roll = game.random.range(0, total);
  int chosen = 0;
  while (chosen + 1 < prizes.size() && (roll -= kWeights[chosen]) >= 0) ++chosen;
  const auto& prize = prizes[chosen];
  // The window lights the prize and announces it itself: the reason of credit draws keeps the client from doing so
  // again.
  player.gain({prize->goods_sort_id, prize->goods_id, prize->num}, log_type_config_lib::Prize_GameMoney);
  game.send(recv_lottery_prize_game_money{.goods_list = {prize}});
}

const Rules kRules{drawForCredits};

}  // namespace
}  // namespace pelundo::standin
