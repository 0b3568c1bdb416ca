// The guild contest: it starts 30 s after the first look and runs for two minutes. A taken task is done a few
// seconds later; its score goes to the player and the guild, a new task takes its place, and at the end the goods of
// the tiers reached wait to be collected.

#include <algorithm>
#include <map>

#include "app/constants/goods.h"
#include "protocol/162_guild_competition.h"
#include "standin/guild_roster.h"
#include "standin/jobs.h"
#include "standin/rules.h"
#include "standin/rules/guild.h"
#include "tables/log_type_config.h"

namespace pelundo::standin {
namespace {

constexpr int kSecondsUntilStart = 30;
constexpr int kSecondsOfContest = 120;
constexpr int kSecondsToFinishTask = 5;
constexpr int kTaskTimeLimit = 3600;
constexpr int kCoolDownAfterGivingUp = 30;
constexpr int kMyMaxScore = 600, kGuildMaxScore = 10000;
constexpr int kFirstScore = 120;

struct Offer {
  int taskId;
  int sort;
  int need;
  int score;
  int honor;
};

constexpr Offer kOffers[] = {{6201, 4, 3, 60, 50}, {6202, 13, 5, 40, 30}, {6203, 19, 3, 80, 60},
                             {6204, 3, 4, 60, 50}, {6205, 41, 2, 40, 40}, {6206, 16, 6, 50, 40}};
constexpr int kShown = 4;

/// A member who has scored in the contest, by id.
struct Rival {
  std::int64_t id;
  int score;
};

/// What a guild whose roster the server keeps has scored so far: the guild's whole and its members who score.
struct Standing {
  std::int64_t guildId;
  int guildScore;
  std::initializer_list<Rival> rivals;
};

/// The fixture's guild, "@my_guild", first.
const Standing kStandings[] = {
    {100501, 1850, {{100603, 420}, {100601, 380}, {100103, 260}, {100606, 140}, {100607, 90}}},
    {kOpenGuildId, 2340, {{100811, 510}, {100833, 360}, {100831, 300}, {100837, 180}, {100843, 110}, {100840, 60}}},
};

/// The guild's score and the player's in it: a guild that he has just joined or founded counts nothing of his yet.
struct Score {
  int mine = 0;
  int guild = 0;
};

/// The guild's standing, or none for a guild that nobody has scored in yet.
const Standing* standingOf(std::int64_t guildId) {
  const auto found = std::ranges::find_if(kStandings, [&](const Standing& each) { return each.guildId == guildId; });
  return found != std::end(kStandings) ? &*found : nullptr;
}

struct Contest {
  explicit Contest(Game& game) : game(game) {
    beginAt = now() + kSecondsUntilStart;
    endAt = beginAt + kSecondsOfContest;
    for (int index = 0; index < kShown; ++index) offered.push_back(task(kOffers[index]));
    game.jobs.after(kSecondsUntilStart + kSecondsOfContest, [this] { finish(); });
  }

  static Ref<proto_task_info> task(const Offer& offer) {
    return makeRef<proto_task_info>(proto_task_info{.need_num = offer.need,
                                                    .task_id = offer.taskId,
                                                    .task_sort_id = static_cast<std::int16_t>(offer.sort),
                                                    .task_type_id = 6,
                                                    .goods_list = {makeGoods(GoodsSort::LeagueHonor, 0, offer.honor)},
                                                    .active_num = offer.score,
                                                    .last_time = kTaskTimeLimit});
  }

  /// The scores of the player's guild now.
  Score& score() {
    const std::int64_t guildId = game.player().user.short_guild_info->guild_id;
    const auto [found, isNew] = scores.try_emplace(guildId);
    const Standing* standing = standingOf(guildId);
    if (isNew && standing) {
      found->second.guild = standing->guildScore;
      // The player has scored in the guild that he starts in.
      if (standing == std::begin(kStandings)) found->second.mine = kFirstScore;
    }
    return found->second;
  }

  bool isRunning() const { return now() >= beginAt && now() < endAt; }

  Ref<proto_task_info> taken() const {
    return offered.find([](const auto& each) { return each->is_accept; });
  }

  /// The tasks as the player sees them now, with the time left of the taken one.
  List<Ref<proto_task_info>> shown() const {
    List<Ref<proto_task_info>> tasks;
    for (const auto& each : offered) {
      auto copy = makeRef(*each);
      if (copy->is_accept) copy->last_time = std::max(0, takenUntil - now());
      tasks.push_back(copy);
    }
    return tasks;
  }

  void finish() {
    ended = true;
    List<Ref<proto_goods_info>> goods;
    const int reached = score().guild;
    for (const auto& tier : tiers()) {
      if (reached >= tier->need_score) goods.append(tier->goods_list);
    }
    waiting = goods;
    game.send(recv_get_guild_task_end_goods_list{.goods_list = goods});
  }

  static List<Ref<proto_guild_task_reward_info>> tiers() {
    const auto tier = [](int need, List<Ref<proto_goods_info>> goods) {
      return makeRef<proto_guild_task_reward_info>(
          proto_guild_task_reward_info{.need_score = need, .goods_list = std::move(goods)});
    };
    return {tier(5000, {makeGoods(GoodsSort::Item, 71, 1), makeGoods(GoodsSort::LeagueHonor, 0, 300)}),
            tier(2000, {makeGoods(GoodsSort::Item, 70, 1), makeGoods(GoodsSort::GameMoney, 0, 20000)}),
            tier(9000, {makeGoods(GoodsSort::Item, 72, 1), makeGoods(GoodsSort::Money, 0, 100)})};
  }

  Game& game;
  List<Ref<proto_task_info>> offered;
  List<Ref<proto_goods_info>> waiting;
  int beginAt = 0, endAt = 0, takenUntil = 0, coolUntil = 0;
  /// By guild: the player may have scored in one that he has left.
  std::map<std::int64_t, Score> scores;
  int nextOffer = kShown;
  bool ended = false;
};

void getContest(Game& game, const send_get_user_guild_task_list&) {
  auto& contest = game.state<Contest>();
  game.send(recv_get_user_guild_task_list{.task_list = contest.ended ? List<Ref<proto_task_info>>{} : contest.shown(),
                                          .begin_time = contest.beginAt,
                                          .end_time = contest.endAt,
                                          .next_need_time = kSecondsUntilStart,
                                          .my_score = contest.score().mine,
                                          .my_max_score = kMyMaxScore,
                                          .guild_score = contest.score().guild,
                                          .guild_max_score = kGuildMaxScore,
                                          .cool_time = std::max(0, contest.coolUntil - now())});
  // Once it has ended, its goods wait for the player however late he looks, as they did when it ended.
  if (contest.ended && !contest.waiting.empty()) {
    game.send(recv_get_guild_task_end_goods_list{.goods_list = contest.waiting});
  }
}

/// Taking a task: only while the contest runs, with no task taken and no cool-down. The task is done a moment later.
void acceptTask(Game& game, const send_accept_guild_task& request) {
  auto& contest = game.state<Contest>();
  if (!contest.isRunning() || contest.taken() || contest.coolUntil > now()) return;
  const auto task = contest.offered.find([&](const auto& each) { return each->task_id == request.task_id; });
  if (!task) return;
  task->is_accept = true;
  contest.takenUntil = now() + kTaskTimeLimit;
  game.send(recv_ref_user_guild_task_info{.task_info = task});
  game.jobs.after(kSecondsToFinishTask, [&game, task] {
    if (!task->is_accept) return;
    task->now_num = task->need_num;
    task->is_finish = true;
    game.send(recv_ref_user_guild_task_info{.task_info = task});
  });
}

/// Collecting the score of a finished task, or of one whose time is up, which scores nothing.
void collectTask(Game& game, const send_receive_guild_task& request) {
  auto& contest = game.state<Contest>();
  const auto task = contest.taken();
  if (!task || task->task_id != request.task_id) return;
  if (task->is_finish) {
    Score& score = contest.score();
    score.mine = std::min(kMyMaxScore, score.mine + task->active_num);
    score.guild += task->active_num * 3;
    game.player().gain(task->goods_list, log_type_config_lib::guild_task);
  }
  contest.offered.remove(task);
  const auto next = Contest::task(kOffers[contest.nextOffer++ % std::size(kOffers)]);
  contest.offered.push_back(next);
  game.send(recv_ref_user_guild_task_info{.task_info = next});
}

void giveUpTask(Game& game, const send_cancel_guild_task& request) {
  auto& contest = game.state<Contest>();
  const auto task = contest.taken();
  if (!task || task->task_id != request.task_id) return game.send(recv_cancel_guild_task{.result = 2815});
  task->is_accept = false;
  task->now_num = 0;
  task->is_finish = false;
  contest.coolUntil = now() + kCoolDownAfterGivingUp;
  game.send(recv_cancel_guild_task{});
}

void getTiers(Game& game, const send_get_guild_task_reward&) {
  game.send(
      recv_get_guild_task_reward{.reward_list = Contest::tiers(), .guild_score = game.state<Contest>().score().guild});
}

void getRanking(Game& game, const send_get_user_score_list&) {
  struct Entry {
    Ref<proto_short_user_name> name;
    int score;
    std::int64_t id;
  };
  List<Entry> entries{{game.player().shortName(), game.state<Contest>().score().mine, game.player().user.user_id}};
  if (const Standing* standing = standingOf(game.player().user.short_guild_info->guild_id)) {
    for (const Rival& rival : standing->rivals) {
      // One who has been removed from the guild since is no rival of its members.
      const Guildmate* mate = findGuildPerson(game, rival.id);
      if (!mate || !guildMembers(game).any([&](const auto& member) { return member->user_id == rival.id; })) continue;
      entries.push_back({shortNameOf(*mate), rival.score, rival.id});
    }
  }
  entries.sortByDescending([](const Entry& each) { return each.score; });
  recv_get_user_score_list reply;
  int rank = 0;
  for (const Entry& each : entries) {
    reply.score_list.push_back(makeRef<proto_guild_task_user_score_info>(proto_guild_task_user_score_info{
        .score = each.score, .short_user_name = each.name, .rank = ++rank, .user_id = each.id}));
  }
  game.send(reply);
}

void collectGoods(Game& game, const send_receive_guild_goods&) {
  auto& contest = game.state<Contest>();
  game.player().gain(contest.waiting, log_type_config_lib::guild_task);
  contest.waiting.clear();
}

void leaveContest(Game&, const send_out_guild_task&) {}

const Rules kRules{getContest, acceptTask, collectTask, giveUpTask, getTiers, getRanking, collectGoods, leaveContest};

}  // namespace
}  // namespace pelundo::standin
