// The guild's gifts: three in the bag at the start, one of them expiring soon, another arriving later; each opened
// one fills the chest of the player's guild, which he claims once it is full, and raises its gift level. Each guild
// keeps its own level and chest.

#include <map>

#include "app/constants/goods.h"
#include "protocol/171_guild_gifts.h"
#include "standin/guild_roster.h"
#include "standin/jobs.h"
#include "standin/rules.h"
#include "standin/rules/guild.h"
#include "tables/log_type_config.h"
#include "texts/results/guild.h"

namespace pelundo::standin {
namespace {

constexpr int kSupplyGift = 130, kBattleGift = 131, kBanquetGift = 132, kGrandChest = 133;
constexpr int kSecondsUntilExpiry = 20;
constexpr int kSecondsUntilNewGift = 40;
constexpr int kScoreToChest = 600;
constexpr int kExpToLevel = 1000;

struct Gift {
  int itemId;
  int score;
  int credits;
};

constexpr Gift kGifts[] = {{kSupplyGift, 20, 5000}, {kBattleGift, 60, 12000}, {kBanquetGift, 40, 8000}};

/// A guild's gift level and its progress, and the score of its chest, which the player claims once.
struct Chest {
  int level = 1, exp = 0, score = 0;
  bool claimed = false;
};

struct Gifts {
  explicit Gifts(Game& game) : game(game) {
    // The guilds whose rosters the server keeps have opened gifts before; a guild just founded starts afresh.
    chests[game.named<proto_short_guild_info>("@my_guild")->guild_id] = {.level = 4, .exp = 620, .score = 480};
    chests[kOpenGuildId] = {.level = 3, .exp = 410, .score = 200};
    give(kSupplyGift, 0);
    give(kBattleGift, now() + kSecondsUntilExpiry);
    give(kBanquetGift, now() + 6 * 3600);
    game.jobs.after(kSecondsUntilNewGift, [this] { give(kSupplyGift, 0); });
  }

  void give(int itemId, int expiresAt) {
    game.player().gain({GoodsSort::Item, itemId, 1});
    expiry[itemId] = expiresAt;
  }

  static const Gift& kindOf(int itemId) {
    for (const Gift& each : kGifts) {
      if (each.itemId == itemId) return each;
    }
    return kGifts[0];
  }

  /// The unopened gifts, as the bag holds them: one line for each one of them.
  List<Ref<proto_goods_info>> unopened() const {
    List<Ref<proto_goods_info>> gifts;
    for (const auto& entry : game.player().bag()) {
      if (entry->goods_sort_id != GoodsSort::Item || !expiry.contains(entry->goods_id)) continue;
      const int expiresAt = expiry.at(entry->goods_id);
      if (expiresAt != 0 && expiresAt <= now()) continue;
      for (int copy = 0; copy < entry->num; ++copy) {
        auto gift = makeRef(*entry);
        gift->num = 1;
        gift->del_time = expiresAt;
        const Gift& kind = kindOf(entry->goods_id);
        gift->goods_list = {makeGoods(GoodsSort::LeagueGiftIngegral, 0, kind.score),
                            makeGoods(GoodsSort::GameMoney, 0, kind.credits)};
        gifts.push_back(gift);
      }
    }
    return gifts;
  }

  /// Opens one gift: its credits to the player, its score to the chest. Gives the refusal, or 0.
  int open(const Ref<proto_goods_info>& gift) {
    if (const int refusal = game.player().spend({{GoodsSort::Item, gift->goods_id, 1}}, log_type_config_lib::UseItem))
      return refusal;
    const Gift& kind = kindOf(gift->goods_id);
    game.player().gain({GoodsSort::GameMoney, 0, kind.credits}, log_type_config_lib::UseItem);
    Chest& own = chest();
    own.score = std::min(kScoreToChest, own.score + kind.score);
    own.exp += kind.score;
    if (own.exp >= kExpToLevel) {
      own.exp -= kExpToLevel;
      own.level += 1;
    }
    return 0;
  }

  /// The chest of the player's guild now.
  Chest& chest() { return chests[game.player().user.short_guild_info->guild_id]; }

  recv_ref_guild_gift_info header() {
    const Chest& own = chest();
    return {.gift_lv = own.level,
            .gift_exp = own.exp,
            .gift_max_exp = kExpToLevel,
            .gift_score = own.score,
            .gift_max_score = kScoreToChest,
            .is_receive = own.claimed};
  }

  Game& game;
  std::map<int, int> expiry;
  std::map<std::int64_t, Chest> chests;
};

void getGifts(Game& game, const send_get_guild_gift_info&) {
  auto& gifts = game.state<Gifts>();
  const auto header = gifts.header();
  game.send(recv_get_guild_gift_info{.goods_info = makeGoods(GoodsSort::Item, kGrandChest, 1),
                                     .gift_lv = header.gift_lv,
                                     .gift_exp = header.gift_exp,
                                     .gift_max_exp = header.gift_max_exp,
                                     .gift_score = header.gift_score,
                                     .gift_max_score = header.gift_max_score,
                                     .is_receive = header.is_receive,
                                     .goods_list = gifts.unopened()});
}

/// One gift by its place in the bag, or all of them with 0; an expired one cannot be opened, nor any by a player of no
/// guild, whose gifts would have no chest to fill.
void openGift(Game& game, const send_receive_guild_gift& request) {
  const auto reply = [&](int result) {
    game.send(recv_receive_guild_gift{.result = result, .guild_gift_id = request.guild_gift_id});
  };
  if (!isInGuild(game)) return reply(text::NotInGuild);
  auto& gifts = game.state<Gifts>();
  const auto unopened = gifts.unopened();
  List<Ref<proto_goods_info>> chosen = unopened;
  if (request.guild_gift_id != 0) {
    const auto one = unopened.find([&](const auto& each) { return each->user_bag_id == request.guild_gift_id; });
    chosen = one ? List<Ref<proto_goods_info>>{one} : List<Ref<proto_goods_info>>{};
  }
  if (chosen.empty()) return reply(text::GuildGiftGone);
  for (const auto& gift : chosen) {
    if (const int refusal = gifts.open(gift)) return reply(refusal);
  }
  reply(0);
  game.send(gifts.header());
}

void claimChest(Game& game, const send_receive_guild_score_gift&) {
  if (!isInGuild(game)) return game.send(recv_receive_guild_score_gift{.result = text::NotInGuild});
  auto& gifts = game.state<Gifts>();
  Chest& chest = gifts.chest();
  if (chest.claimed) return game.send(recv_receive_guild_score_gift{.result = text::GuildChestClaimed});
  if (chest.score < kScoreToChest) return game.send(recv_receive_guild_score_gift{.result = text::GuildChestNotFull});
  chest.claimed = true;
  game.player().gain({GoodsSort::Item, 70, 1});
  game.send(recv_receive_guild_score_gift{});
  game.send(gifts.header());
}

void closeGifts(Game&, const send_close_guild_gift_info&) {}

const Rules kRules{getGifts, openGift, claimChest, closeGifts};

}  // namespace
}  // namespace pelundo::standin
