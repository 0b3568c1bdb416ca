// VIP: the pages of the levels, whose free gift a player of the level claims once, and VIP exp once a day.

#include "standin/rules/vip.h"

#include "protocol/130_vip.h"
#include "protocol/proto_vip_info.h"
#include "standin/rules.h"
#include "tables/log_type_config.h"
#include "tables/vip_function_config.h"
#include "texts/results/shop.h"

namespace pelundo::standin {

void raiseVip(proto_user_info& user, int exp) {
  user.now_vip_exp += exp;
  int level = 0;
  int next = 0;
  for (const auto row : vip_function_config::GetList()) {
    if (row->Exp <= user.now_vip_exp) {
      level = std::max(level, row->VipLv);
    } else if (next == 0 || row->Exp < next) {
      next = row->Exp;
    }
  }
  user.vip_lv = static_cast<std::int16_t>(level);
  user.next_vip_exp = next == 0 ? user.now_vip_exp : next;
}

namespace {

/// VIP exp of the daily claim, which grows with the days in a row.
constexpr int kDayExpBase = 50;
constexpr int kDayExpStep = 10;
constexpr int kDayExpMost = 200;
constexpr int kSecondsADay = 86400;

struct VipDay {
  int claimedOn = -1;
};

int dayExp(int loginDay) { return std::min(kDayExpMost, kDayExpBase + kDayExpStep * (loginDay - 1)); }
int today() { return static_cast<int>(now() / kSecondsADay); }

recv_get_vip_info& pages(Game& game) {
  auto& info = game.kept<recv_get_vip_info>();
  const auto& user = game.player().user;
  info.vip_lv = user.vip_lv;
  info.vip_exp = user.now_vip_exp;
  info.is_receive_day_vip = game.state<VipDay>().claimedOn == today();
  // Today's claim counts today among the days in a row, so tomorrow's is the next day's whether or not it was made.
  info.next_day_vip_exp = dayExp(info.login_day + 1);
  return info;
}

void sendPages(Game& game, const send_get_vip_info&) { game.send(pages(game)); }

void claimGift(Game& game, const send_re_vip_goods& request) {
  const auto page = pages(game).vip_list.find([&](const auto& each) { return each->vip_lv == request.vip_lv; });
  if (!page || page->vip_lv > game.player().user.vip_lv || page->is_receive) {
    return game.send(recv_re_vip_goods{.result = text::SaleLimitReached});
  }
  page->is_receive = true;
  game.player().gain(page->goods_list, log_type_config_lib::VipDay);
  game.send(recv_re_vip_goods{});
}

void claimDayExp(Game& game, const send_get_day_vip&) {
  auto& info = pages(game);
  if (info.is_receive_day_vip) return game.send(recv_get_day_vip{.login_day = info.login_day});
  const int oldLv = game.player().user.vip_lv;
  const int exp = dayExp(info.login_day);
  game.state<VipDay>().claimedOn = today();
  raiseVip(game.player().user, exp);
  game.send(recv_get_day_vip{.day_vip_exp = exp,
                             .login_day = info.login_day,
                             .next_day_vip_exp = dayExp(info.login_day + 1),
                             .old_vip_lv = oldLv,
                             .new_vip_lv = game.player().user.vip_lv});
}

const Rules kRules{sendPages, claimGift, claimDayExp};

}  // namespace
}  // namespace pelundo::standin
