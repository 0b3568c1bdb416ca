// The guild planets: the planet window's record and pushes, lords and owners, yields and planet money, the shop, the
// defence, business tasks, garrisons and the planet's own army. Each planet is one record of `GuildPlanets`, which
// the star map and the planet buildings read too.

#include "standin/world/planets.h"

#include <algorithm>
#include <span>
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/guild.h"
#include "protocol/128_map_info.h"
#include "protocol/164_manors.h"
#include "protocol/200_main.h"
#include "standin/guild_roster.h"
#include "standin/jobs.h"
#include "standin/rules.h"
#include "standin/rules/guild.h"
#include "standin/rules/other_guilds.h"
#include "standin/world/marches.h"
#include "tables/guild_post_config.h"
#include "tables/log_type_config.h"
#include "tables/planet_config.h"
#include "tables/rig_config.h"
#include "texts/results/general.h"
#include "texts/results/planets.h"

namespace pelundo::standin {
namespace {

// One donation takes 5000 game money from the player, puts 150 progress into the chosen piece and
// gives him 50 league honor. The price and the honor also go to the client in `defenceOf`, so the
// box and `donate` share these values.
constexpr int kDonationCost = 5000;
constexpr int kDonationProgress = 150;
constexpr int kDonationHonor = 50;
// Counted from the last donation. `donate` stores the end of this wait, and both pushes of a
// changed piece carry the full 45 seconds.
constexpr int kSecondsBetweenDonations = 45;
// Runs from the moment the defence box is listed. Closing the box or listing it again cancels the
// wait.
constexpr int kSecondsUntilMemberDonates = 8;
// An accepted task turns finished this many seconds later, with no further request from the
// client.
constexpr int kSecondsToEscort = 20;
constexpr int kRerollPrice = 20;
// A task of this rank is left out of a reroll. It is also the upper end of the random range, so a
// reroll can reach it.
constexpr int kHighestTaskRank = 5;

/// The officer of the planet's guild who gives to its defence beside the player: its general when he is online, else
/// the first officer online below its head; absent for a guild whose roster the server does not keep.
const Guildmate* donorOf(std::span<const Guildmate> roster) {
  // The head and plain members are left out, so of those online just the posts between them
  // remain.
  const auto serves = [](const Guildmate& mate) {
    return mate.online && mate.post != LeaguePost::Head && mate.post != LeaguePost::Member;
  };
  // The general is looked for through the whole roster first. Taking the first serving officer at
  // once would let the order of the roster decide over his post.
  const auto general = std::ranges::find_if(
      roster, [&](const Guildmate& mate) { return serves(mate) && mate.post == LeaguePost::General; });
  if (general != roster.end()) return &*general;
  const auto officer = std::ranges::find_if(roster, serves);
  return officer != roster.end() ? &*officer : nullptr;
}

/// The first member of a roster who holds that post; absent where none does.
const Guildmate* holderOf(std::span<const Guildmate> roster, int post) {
  // The roster's order decides between two holders of one post. Being online plays no part here,
  // unlike in `donorOf`.
  const auto found = std::ranges::find_if(roster, [&](const Guildmate& mate) { return mate.post == post; });
  return found != roster.end() ? &*found : nullptr;
}

// One state object for each game, shared by all handlers below. It holds the planets, the id of
// the one being viewed and the player's count and cool-down of donations, so those two are not
// kept per planet.
GuildPlanets& planets(Game& game) { return game.state<GuildPlanets>(); }

/// The planet that a request names; a request about no guild planet gets the reply's refusal.
GuildPlanet* planetOf(Game& game, std::int64_t id) { return planets(game).find(id); }

// Asks the player's guild post for one of two rights: `Manor_Money` to send guild money to a
// planet, `Manor_App` to set lords and let planets go. A post without a row in the table has
// neither right.
bool mayGovern(Game& game, bool money) {
  const auto post = guild_post_config::find(game.player().user.guild_post);
  return post && (money ? post->Manor_Money : post->Manor_App);
}

void publish(Game& game, const GuildPlanet& planet) { planets(game).publish(planet); }

// The planet window

void showPlanet(Game& game, const send_map_planet_info& request) {
  // The id comes from the client, so the lookup may give null, and the handlers test for that
  // before they use the planet.
  GuildPlanet* planet = planetOf(game, request.map_goods_id);
  if (!planet) return game.send(recv_map_planet_info{});
  // Remembered beyond this reply: `pushArmy` and the timed donation of `listDefence` send their
  // news only while this id is the planet's.
  planets(game).viewed = planet->info->id;
  const bool ours = planets(game).isOurs(*planet);
  // The guild's funds are told for its own planets. For another guild's planet the client gets 0.
  game.send(recv_map_planet_info{.planet_info = planet->info, .league_money = ours ? guildFunds(game) : 0});
}

// With 0 here no planet counts as viewed, so army changes are still counted but no longer pushed,
// and a pending officer's donation lapses.
void closePlanet(Game& game, const send_close_map_planet_info&) { planets(game).viewed = 0; }

// Lord, transfer and give-up

/// The guild's members as a planet's lord sees them: who governs where, and their cool-downs.
void listMembers(Game& game, const send_get_planet_member_list&) {
  recv_get_planet_member_list reply;
  int index = 0;
  for (const auto& member : guildMembers(game)) {
    // The planet fields are filled into an entry made for this reply, after the member's own data.
    auto entry = makeRef(*member);
    entry->planet_map_area_id = planets(game).governedArea(entry->user_id);
    // Lies 30 seconds in the past, so this time has already run out when the client reads it.
    entry->recall_time = now() - 30;
    // One officer was dismissed lately and may not govern again for a while.
    entry->set_planet_cool_time = ++index == 4 ? now() + 2 * 86400 + 3 * 3600 : 0;
    reply.member_list.push_back(entry);
  }
  game.send(reply);
}

// A user id of 0 dismisses the lord; any other id appoints that guild member. A refused request
// gets no reply: the client learns of a change through the pushes at the end.
void setLord(Game& game, const send_set_planet_chief& request) {
  GuildPlanet* planet = planetOf(game, request.planet_id);
  if (!planet || !planets(game).isOurs(*planet) || !mayGovern(game, false)) return;
  if (request.tuser_id == 0) {
    planet->dismissLord();
  } else {
    const auto member = guildMembers(game).find([&](const auto& each) { return each->user_id == request.tuser_id; });
    // A planet that has a lord must lose him first, by a request with id 0, before another can be
    // named.
    if (!member || planet->hasLord()) return;
    // The record keeps the lord's id, name and picture together, so the three must change together
    // or the window would show one man's name with another's picture.
    planet->info->user_id = member->user_id;
    planet->info->short_user_name = member->short_user_name;
    planet->info->user_pic = member->user_pic;
  }
  // Both pushes follow a change of either kind: the planet's record for its window and the map,
  // then the titles, which depend on who governs.
  publish(game, *planet);
  pushPlanetTitles(game);
}

/// The guilds that recruit may take a planet, as the guild list shows them, with the planets that the map gives each.
void listTransferGuilds(Game& game, const send_get_transfer_guild_list&) {
  recv_get_transfer_guild_list reply;
  for (const OtherGuild& each : kOtherGuilds) {
    if (!each.listed) continue;
    auto guild = userGuildOf(each);
    // Counted from the planets as they stand now, so a planet handed over by `transferPlanet`
    // shows in the next list.
    guild->planet_num = static_cast<std::int16_t>(planets(game).heldBy(each.id).size());
    showCivilization(*guild, each);
    reply.guild_list.push_back(guild);
  }
  game.send(reply);
}

/// Why the guild may not let the planet go: it is not the player's to decide, or it still has a lord. 0 when it may.
int refusalToLetGo(Game& game, GuildPlanet* planet) {
  // The null test comes first because the two other calls need a planet. A missing planet thus
  // gets the same refusal as one that is not the guild's.
  if (!planet || !planets(game).isOurs(*planet) || !mayGovern(game, false)) return text::PlanetNotYours;
  // Tested after the ownership, so that a stranger to the planet is told that it is not his,
  // whether or not it has a lord.
  return planet->hasLord() ? text::PlanetHasLord : 0;
}

// The first refusal found wins: the right to decide and the lord, then the waiting time, then the
// taker. Nothing changes until all of them have passed.
void transferPlanet(Game& game, const send_transfer_planet& request) {
  GuildPlanet* planet = planetOf(game, request.planet_id);
  int result = refusalToLetGo(game, planet);
  // `time` is the moment from which the planet may be handed over. With `time` 100 seconds ahead
  // of `now()` the request is refused; once they are equal it passes.
  if (result == 0 && planet->info->time > now()) result = text::PlanetTransferLater;
  // It goes to one of the guilds that may take a planet, under the name that every list gives it.
  const OtherGuild* taker = findOtherGuild(request.user_guild_id);
  // This test also guards the dereference of `taker` below: a result of 0 after it means that the
  // guild was found and is listed.
  if (result == 0 && (!taker || !taker->listed)) result = text::BadRequest;
  if (result != 0) return game.send(recv_transfer_planet{.result = result});
  planets(game).changeOwner(*planet, shortGuildOf(*taker));
  game.send(recv_transfer_planet{});
}

// Shares the checks of `refusalToLetGo` with a transfer. The null owner passed to `changeOwner`
// leaves the planet with no guild.
void giveUpPlanet(Game& game, const send_give_up_planet& request) {
  GuildPlanet* planet = planetOf(game, request.planet_id);
  if (const int result = refusalToLetGo(game, planet)) return game.send(recv_give_up_planet{.result = result});
  planets(game).changeOwner(*planet, nullptr);
  game.send(recv_give_up_planet{});
}

// Yields, planet money and the shop

void pickUpYield(Game& game, const send_receive_planet_day& request) {
  GuildPlanet* planet = planetOf(game, request.planet_id);
  if (!planet || !planets(game).isLord(*planet))
    return game.send(recv_receive_planet_day{.result = text::PlanetNotLord});
  // A reference into the planet's record, so the assignment further down empties the yield for
  // everyone who reads the planet.
  auto& wage = planet->info->goods_list_wage;
  // One request collects a whole sort of goods: all entries of that sort are paid out together,
  // and the other sorts stay for later requests.
  const auto picked = wage.filter([&](const auto& each) { return each->goods_sort_id == request.goods_sort_id; });
  if (picked.empty()) return game.send(recv_receive_planet_day{.result = text::PlanetNothingToCollect});
  game.player().gain(picked, log_type_config_lib::receive_planet_day);
  // Without this the same yield could be collected again. `picked` was taken before, as a list of
  // its own, so it does not lose its goods here.
  wage = wage.filter([&](const auto& each) { return each->goods_sort_id != request.goods_sort_id; });
  game.send(recv_receive_planet_day{});
  // The record changed, so it goes out again after the reply; the window then shows the yield that
  // is left.
  publish(game, *planet);
}

// The lord pays money of his own and the planet's treasury grows. A refusal sends nothing, and
// success shows as the published record.
void buyPlanetMoney(Game& game, const send_buy_planet_money& request) {
  GuildPlanet* planet = planetOf(game, request.planet_id);
  if (!planet || !planets(game).isLord(*planet) || !planet->info->buy_league_money_info) return;
  auto& terms = *planet->info->buy_league_money_info;
  // With 3 purchases allowed, the third request finds `now_num` at 2 and passes; the fourth finds
  // 3 and stops here.
  if (terms.now_num >= terms.max_num) return;
  // `spend` gives 0 when it has taken the price. It stands after the other checks, since nothing
  // below gives the money back.
  if (game.player().spend({{GoodsSort::Money, 0, terms.need_money}}) != 0) return;
  ++terms.now_num;
  planet->info->league_money += terms.have_league_money;
  publish(game, *planet);
}

// Moves guild funds into a planet's treasury. It needs the money right of the player's post, not
// the lordship, so an officer can supply a planet that someone else governs.
void sendPlanetMoney(Game& game, const send_send_planet_money& request) {
  GuildPlanet* planet = planetOf(game, request.planet_id);
  // A reference, so the subtraction below changes the guild's funds themselves.
  int& funds = guildFunds(game);
  if (!planet || !planets(game).isOurs(*planet) || !mayGovern(game, true)) return;
  // Amounts below 1 are refused as well as those above the funds: a negative amount would
  // otherwise draw money out of the planet into the guild.
  if (request.money < 1 || request.money > funds) return;
  funds -= request.money;
  planet->info->league_money += request.money;
  publish(game, *planet);
}

// An unknown planet gets an empty list. Any other planet shows its goods with the allowance and
// what is spent of it, whoever owns it; the lordship is asked for on buying.
void listShop(Game& game, const send_planet_shop_list& request) {
  GuildPlanet* planet = planetOf(game, request.planet_id);
  if (!planet) return game.send(recv_planet_shop_list{});
  game.send(recv_planet_shop_list{
      .goods_list = planet->shop, .max_buy_money = planet->shopAllowance, .now_buy_money = planet->shopSpent});
}

// Goods are paid from the planet's treasury but go to the lord himself. Two limits hold: the price
// must fit in the rest of the shop allowance and in the treasury.
void buyFromShop(Game& game, const send_planet_buy_goods& request) {
  GuildPlanet* planet = planetOf(game, request.planet_id);
  if (!planet || !planets(game).isLord(*planet)) return game.send(recv_planet_buy_goods{.result = text::PlanetNotLord});
  const auto entry = planet->shop.find([&](const auto& each) { return each->id == request.planet_goods_id; });
  int result = 0;
  // The order matters: the price can be read once the entry is known to exist. For the allowance,
  // 10000 with 8000 spent leaves 2000, so goods at 3000 are refused even if the treasury holds
  // more.
  if (!entry)
    result = text::PlanetShopNoSuchGoods;
  else if (planet->shopAllowance - planet->shopSpent < entry->need_game_money)
    result = text::PlanetShopAllowance;
  else if (planet->info->league_money < entry->need_game_money)
    result = text::PlanetMoneyShort;
  // A refusal tells the amount spent too, so the client's figure stays right after a failed
  // purchase.
  if (result != 0) return game.send(recv_planet_buy_goods{.result = result, .now_buy_money = planet->shopSpent});
  // The treasury and the allowance move by the same price. Changing one without the other would
  // let the lord pass the limit or lose planet money for nothing.
  planet->info->league_money -= entry->need_game_money;
  planet->shopSpent += entry->need_game_money;
  game.player().gain({entry->goods_sort_id, entry->goods_id, entry->num}, log_type_config_lib::buy_planet_money);
  game.send(recv_planet_buy_goods{.now_buy_money = planet->shopSpent});
  publish(game, *planet);
}

// Defence

recv_get_planet_equip_list defenceOf(Game& game, const GuildPlanet& planet) {
  // Joins the planet's own pieces with the player's donation state, which is the same for
  // whichever planet he opens. The end of the cool-down is turned into seconds left, held at 0
  // once it has passed.
  const GuildPlanets& all = planets(game);
  return recv_get_planet_equip_list{.equip_list = planet.equipment,
                                    .last_time = std::max(0, all.donationCoolEnd - now()),
                                    .now_num = all.donationsMade,
                                    .max_num = all.donationsAllowed,
                                    .need_game_money = kDonationCost,
                                    .goods_list = {makeGoods(GoodsSort::LeagueHonor, 0, kDonationHonor)}};
}

/// Adds a donation's progress to a piece, which rises a level when it is full.
void advance(proto_goods_info& piece) {
  // A need below 1 marks a piece at its top level, which takes no more progress.
  if (piece.need_game_money < 1) return;
  // What is over the need carries on. At level 3 the need is 300 * 3 + 200 = 1100: a piece with
  // 1000 rises to 1150, becomes level 4 with 50 left, and then needs 1400.
  piece.num += kDonationProgress;
  if (piece.num < piece.need_game_money) return;
  piece.num -= piece.need_game_money;
  ++piece.lv;
  // The goods id moves up by one with the level, so the two must change in the same step.
  piece.goods_id = static_cast<std::int16_t>(piece.goods_id + 1);
  const bool isTop = piece.lv >= 10;
  // Worked out from the new level. At level 10 the need becomes 0, which is the mark of the top
  // that `donate` and the first line here test, and the leftover progress is dropped.
  piece.need_game_money = isTop ? 0 : 300 * piece.lv + 200;
  if (isTop) piece.num = 0;
}

// Keeps the id of the officer's pending donation between requests, so that listing or closing the
// box can cancel it.
struct MemberDonation {
  Jobs::Id job = 0;
};

void listDefence(Game& game, const send_get_planet_equip_list& request) {
  GuildPlanet* planet = planetOf(game, request.map_goods_id);
  if (!planet) return game.send(recv_get_planet_equip_list{});
  game.send(defenceOf(game, *planet));
  // Another officer gives to the first piece soon after, which the box shows as it happens.
  auto& pending = game.state<MemberDonation>();
  // Opening the box twice within 8 seconds would otherwise leave two jobs running, and the officer
  // would give twice.
  game.jobs.cancel(pending.job);
  // The job takes the id and looks the planet up again when it runs, since it must not rely on a
  // pointer from this request.
  const int planetId = planet->info->id;
  pending.job = game.jobs.after(kSecondsUntilMemberDonates, [&game, planetId] {
    GuildPlanet* held = planets(game).find(planetId);
    // The player may have closed the planet's window or opened another one during the wait; the
    // donation then does not happen at all.
    if (!held || planets(game).viewed != planetId) return;
    const Guildmate* donor = donorOf(planets(game).rosterOf(*held));
    if (!donor) return;
    const auto& piece = held->equipment[0];
    // The piece itself is raised before the push, so later listings of this planet agree with what
    // the box showed. The player's own count and cool-down are untouched.
    advance(*piece);
    game.send(recv_ref_planet_equip{.equip_list = {piece},
                                    .last_time = kSecondsBetweenDonations,
                                    .user_id = donor->id,
                                    .now_num = 3,
                                    .max_num = 5});
  });
}

// The checks run from the planet to the piece to the player's limits, and the payment comes last,
// so a refused donation costs nothing. On success the player gets the reply first, then a push of
// the changed piece.
void donate(Game& game, const send_up_planet_equip& request) {
  GuildPlanet* planet = planetOf(game, request.map_goods_id);
  GuildPlanets& all = planets(game);
  // Null both for an unknown planet and for a position without a piece; the two are told apart
  // below.
  const auto piece =
      planet ? planet->equipment.find([&](const auto& each) { return each->position == request.posi; }) : nullptr;
  int result = 0;
  if (!planet || !all.isOurs(*planet))
    result = text::PlanetNotYours;
  else if (!piece)
    result = text::PlanetShopNoSuchGoods;
  else if (piece->need_game_money < 1)
    result = text::PlanetPieceAtTop;
  else if (all.donationCoolEnd > now())
    result = text::PlanetDonationCooling;
  else if (all.donationsMade >= all.donationsAllowed)
    result = text::PlanetNoDonationsLeft;
  // A refusal from `spend` is passed to the client as it is, which is why the result is tested
  // once more after this line.
  if (result == 0) result = game.player().spend({{GoodsSort::GameMoney, 0, kDonationCost}});
  if (result != 0) return game.send(recv_up_planet_equip{.result = result});
  game.player().gain({GoodsSort::LeagueHonor, 0, kDonationHonor}, log_type_config_lib::up_stargate_equip);
  advance(*piece);
  ++all.donationsMade;
  // Set after the payment, so the next donation is refused for 45 seconds on whichever planet it
  // is made.
  all.donationCoolEnd = now() + kSecondsBetweenDonations;
  game.send(recv_up_planet_equip{});
  game.send(recv_ref_planet_equip{.equip_list = {piece},
                                  .last_time = kSecondsBetweenDonations,
                                  .user_id = game.player().user.user_id,
                                  .now_num = all.donationsMade,
                                  .max_num = all.donationsAllowed});
}

// Stops the officer's donation that `listDefence` set going, so no push arrives for a closed box.
void closeDefence(Game& game, const send_planet_close_equip&) { game.jobs.cancel(game.state<MemberDonation>().job); }

// Business tasks

void listTasks(Game& game, const send_get_planet_shop_info& request) {
  // Tasks are shown to the owning guild alone. Anyone else gets an empty reply rather than an
  // error.
  GuildPlanet* planet = planetOf(game, request.map_goods_id);
  if (!planet || !planets(game).isOurs(*planet)) return game.send(recv_get_planet_shop_info{});
  game.send(recv_get_planet_shop_info{.task_list = planet->tasks, .need_money = kRerollPrice});
}

void rerollTasks(Game& game, const send_ref_planet_task_list& request) {
  GuildPlanet* planet = planetOf(game, request.map_goods_id);
  if (!planet) return game.send(recv_ref_planet_task_list{});
  const int count = planet->tasks.filter([](const auto& each) { return each->rank < kHighestTaskRank; }).size();
  // When no task is below the top rank the first half stops the test, so nothing is spent. That
  // case and a failed payment both answer with the list as it is.
  if (count == 0 || game.player().spend({{GoodsSort::Money, 0, count * kRerollPrice}}) != 0) {
    return game.send(recv_ref_planet_task_list{.task_list = planet->tasks});
  }
  for (const auto& task : planet->tasks) {
    // A task of the top rank, or one that has been accepted, keeps its rank and goods.
    if (task->rank >= kHighestTaskRank || task->now_num > 0) continue;
    // The rank sets all the rest. Rank 3 gives an `active_num` of 30000 and goods of 18000 game
    // money, 120 league honor and 3 of item 201; rank 2 gives 2 of item 200 instead.
    task->rank = static_cast<std::int8_t>(game.random.range(1, kHighestTaskRank));
    task->active_num = 9000 * task->rank + 3000;
    task->goods_list = {makeGoods(GoodsSort::GameMoney, 0, 6000 * task->rank),
                        makeGoods(GoodsSort::LeagueHonor, 0, 40 * task->rank),
                        makeGoods(GoodsSort::Item, task->rank < 3 ? 200 : 201, task->rank)};
  }
  game.send(recv_ref_planet_task_list{.task_list = planet->tasks});
}

// Marks the task as taken by `now_num` of 1 and sets the job that finishes it. The task stays
// taken until `collectTask` puts the number back to 0, so a second acceptance is refused.
void acceptTask(Game& game, const send_planet_acc_task& request) {
  GuildPlanet* planet = planetOf(game, request.map_goods_id);
  const auto task =
      planet ? planet->tasks.find([&](const auto& each) { return each->tool_id == request.posi; }) : nullptr;
  if (!task || task->now_num > 0) return game.send(recv_planet_acc_task{.result = text::PlanetTaskTaken});
  task->now_num = 1;
  game.send(recv_planet_acc_task{});
  const int planetId = planet->info->id;
  // The job holds the task itself but looks the planet up by id. The task is finished in either
  // case; the count of finished tasks rises and is published if the planet is found.
  game.jobs.after(kSecondsToEscort, [&game, planetId, task] {
    task->is_finish = true;
    if (GuildPlanet* held = planets(game).find(planetId)) {
      ++held->info->shop_task_num;
      publish(game, *held);
    }
  });
}

// Pays a finished task and frees its slot. The entry stays in the list with the same rank and
// goods, and can be accepted again.
void collectTask(Game& game, const send_planet_finsh_task& request) {
  GuildPlanet* planet = planetOf(game, request.map_goods_id);
  const auto task =
      planet ? planet->tasks.find([&](const auto& each) { return each->tool_id == request.posi; }) : nullptr;
  if (!task || !task->is_finish) return game.send(recv_planet_finsh_task{.result = text::PlanetTaskNotDone});
  game.player().gain(task->goods_list, log_type_config_lib::planet_finsh_task);
  // A fresh errand takes the slot.
  task->is_finish = false;
  task->now_num = 0;
  // Takes back the one that the finishing job added, and stops at 0 if the count is already there.
  planet->info->shop_task_num = std::max(0, planet->info->shop_task_num - 1);
  game.send(recv_planet_finsh_task{});
  publish(game, *planet);
}

// Garrisons

void listGarrisons(Game& game, const send_get_planet_user_team& request) {
  GuildPlanet* planet = planetOf(game, request.map_goods_id);
  recv_get_planet_user_team reply;
  if (!planet) return game.send(reply);
  // The captain's id also sets the second argument: `captainWith(3, 304)` calls `makeCaptain(3,
  // 23)` and gives him the ship of `makeShip(304, 2)`.
  const auto captainWith = [](int heroId, int rigId) {
    auto captain = makeCaptain(heroId, 20 + heroId);
    captain->user_rig_info = makeShip(rigId, 2);
    return captain;
  };
  const int area = planet->areaId();
  // The head and the general of the planet's guild keep fleets there.
  const std::span<const Guildmate> roster = planets(game).rosterOf(*planet);
  // A guild without a head or a general in its roster has no such entry here. With an empty roster
  // the player's own fleets are all that can be listed.
  if (const Guildmate* head = holderOf(roster, LeaguePost::Head)) {
    reply.user_list.push_back(makeRef(proto_user_team_info{
        .team_list = {makeRef(proto_team_info{
            .team_id = 730001,
            .map_area_id = area,
            .hero_list = {captainWith(3, 304), captainWith(5, 503), captainWith(8, 802), captainWith(2, 203)}})},
        .short_user_name = shortNameOf(*head),
        .user_pic = head->pic,
        .user_id = head->id}));
  }
  if (const Guildmate* general = holderOf(roster, LeaguePost::General)) {
    reply.user_list.push_back(makeRef(proto_user_team_info{
        .team_list =
            {makeRef(proto_team_info{
                 .team_id = 730002, .map_area_id = area, .hero_list = {captainWith(11, 1103), captainWith(6, 604)}}),
             makeRef(proto_team_info{.team_id = 730003, .map_area_id = area, .hero_list = {captainWith(9, 905)}})},
        .short_user_name = shortNameOf(*general),
        .user_pic = general->pic,
        .user_id = general->id}));
  }
  // The player's own fleets that stand at the planet.
  const Player& player = game.player();
  proto_user_team_info own{.short_user_name = player.shortName(), .user_id = player.user.user_id};
  for (const auto& march : game.state<Marches>().all()) {
    // Skips marches without a target, those to another place and those already on their way back.
    if (!march->target || march->target->id != planet->info->id || march->fleet->state == ArmyState::Back) continue;
    auto team = makeRef(proto_team_info{.team_id = march->fleet->id, .map_area_id = area});
    for (const auto id : march->captainIds) {
      // An id that no longer finds a captain is left out, and the rest of the team is still shown.
      if (const auto captain = player.captain(id)) team->hero_list.push_back(player.withShip(captain));
    }
    own.team_list.push_back(team);
  }
  // The player gets an entry only when a fleet of his stands here.
  if (!own.team_list.empty()) reply.user_list.push_back(makeRef(own));
  game.send(reply);
}

// The planet's army

Ref<proto_rig_info> armyShip(GuildPlanet& planet, std::int64_t id) {
  return planet.army.find([&](const auto& each) { return each->user_rig_id == id; });
}

// Called after changes to the army. The count is renewed even when nobody looks, since the
// planet's record carries it; the ship list goes out just to the window that shows this planet.
void pushArmy(Game& game, GuildPlanet& planet) {
  GuildPlanets::countArmy(planet);
  if (planets(game).viewed == planet.info->id) game.send(recv_ref_planet_army{.rig_list = planet.army});
}

/// The repairs that were under way before the client first looked end in their time.
struct SeededRepairs {
  bool started = false;
};

// Declared early because `showArmy` sets jobs that call it.
void finishRepair(Game& game, int planetId, std::int64_t shipId);

void showArmy(Game& game, const send_get_planet_army& request) {
  GuildPlanet* planet = planetOf(game, request.map_goods_id);
  if (!planet) return game.send(recv_get_planet_army{});
  // The flag keeps a second look from setting these jobs again. A job left over from a repeated
  // look could end a later repair of the same ship too soon.
  if (auto& seeded = game.state<SeededRepairs>(); !seeded.started) {
    seeded.started = true;
    for (const auto& ship : planet->army) {
      if (!ship->repair_info->is_repair) continue;
      const int planetId = planet->info->id;
      const std::int64_t shipId = ship->user_rig_id;
      // The time left of the repair is the delay, and ids are captured so that `finishRepair`
      // finds the planet and ship afresh.
      game.jobs.after(ship->repair_info->rig_time, [&game, planetId, shipId] { finishRepair(game, planetId, shipId); });
    }
  }
  game.send(recv_get_planet_army{.rig_list = planet->army, .is_auto_repair = planet->autoRepair});
}

void setAutoRepair(Game& game, const send_set_planet_auto_repair& request) {
  GuildPlanet* planet = planetOf(game, request.map_goods_id);
  if (!planet || !planets(game).isLord(*planet))
    return game.send(recv_set_planet_auto_repair{.result = text::PlanetNotLord});
  planet->autoRepair = request.is_auto_repair;
  game.send(recv_set_planet_auto_repair{});
}

// Runs from a job, so the planet or the ship may be gone by then, and it does nothing in that
// case. Otherwise the ship gets full health and a fresh repair record, which ends its repair
// state.
void finishRepair(Game& game, int planetId, std::int64_t shipId) {
  GuildPlanet* planet = planets(game).find(planetId);
  const auto ship = planet ? armyShip(*planet, shipId) : nullptr;
  if (!ship) return;
  ship->now_hp = ship->base_info->max_hp;
  ship->repair_info = makeRef<proto_rig_repair_info>();
  pushArmy(game, *planet);
}

// The lord pays for the repair from the planet's treasury. The ship counts as under repair at
// once, and a job restores its health when the time is over.
void repairShip(Game& game, const send_repair_planet_rig& request) {
  GuildPlanet* planet = planetOf(game, request.planet_id);
  const auto ship = planet ? armyShip(*planet, request.id) : nullptr;
  int result = 0;
  // A null ship also covers an unknown planet, so the lordship is asked about a planet that
  // exists. Whatever stands after this test can use both.
  if (!ship || !planets(game).isLord(*planet))
    result = text::PlanetNotLord;
  else if (ship->repair_info->is_repair || ship->now_hp >= ship->base_info->max_hp)
    result = text::PlanetShipNoRepair;
  else if (planet->info->league_money < ship->repair_info->need_metal)
    result = text::PlanetMoneyShort;
  if (result != 0) return game.send(recv_repair_planet_rig{.result = result});
  planet->info->league_money -= ship->repair_info->need_metal;
  ship->repair_info->is_repair = true;
  // The time left starts at the full time, the same value that delays the job below, so the
  // countdown and the repair end together.
  ship->repair_info->rig_time = ship->repair_info->rig_need_time;
  game.send(recv_repair_planet_rig{});
  pushArmy(game, *planet);
  publish(game, *planet);
  const int planetId = planet->info->id;
  const std::int64_t shipId = ship->user_rig_id;
  game.jobs.after(ship->repair_info->rig_need_time,
                  [&game, planetId, shipId] { finishRepair(game, planetId, shipId); });
}

// Raises a ship by one rank at the price the ship itself carries. The next row is looked up by the
// same sort and a rank one higher, and the player's `civilization_max_rank` is the ceiling.
void upgradeShip(Game& game, const send_planet_up_army& request) {
  GuildPlanet* planet = planetOf(game, request.map_goods_id);
  const auto ship = planet ? armyShip(*planet, request.id) : nullptr;
  const auto next = ship ? rig_config::findFirst([&](const auto& row) {
    return row.RigSortId == ship->rig_sort_id && row.Rank == ship->rig_rank + 1;
  })
                         : nullptr;
  int result = 0;
  if (!ship || !planets(game).isLord(*planet))
    result = text::PlanetNotLord;
  else if (!next || ship->rig_rank >= game.player().user.civilization_max_rank)
    result = text::PlanetShipAtTop;
  else if (planet->info->league_money < ship->need_league_money)
    result = text::PlanetMoneyShort;
  if (result != 0) return game.send(recv_planet_up_army{.result = result});
  planet->info->league_money -= ship->need_league_money;
  const auto raised = makeShip(next->Id, 2);
  // Taken before `base_info` is replaced, so the ship keeps its share of health, not its points:
  // 600 of 800 is 0.75, and with a new maximum of 1000 the ship has 750. The floor of 1 prevents a
  // division by zero.
  const float kept = static_cast<float>(ship->now_hp) / static_cast<float>(std::max(1, ship->base_info->max_hp));
  ship->rig_id = next->Id;
  ship->rig_rank = next->Rank;
  ship->base_info = raised->base_info;
  ship->power = raised->power;
  ship->now_hp = static_cast<int>(kept * static_cast<float>(ship->base_info->max_hp));
  // The price of the following upgrade comes from the rank just set: rank 3 gives 1800 * 3 + 600 =
  // 6000.
  ship->need_league_money = 1800 * ship->rig_rank + 600;
  // Looks one rank further for the preview of the next upgrade. At the last rank there is no such
  // row, and the preview is null.
  const auto after = rig_config::findFirst(
      [&](const auto& row) { return row.RigSortId == ship->rig_sort_id && row.Rank == ship->rig_rank + 1; });
  ship->next_base_info = after ? makeShip(after->Id, 2)->base_info : nullptr;
  game.send(recv_planet_up_army{});
  pushArmy(game, *planet);
  publish(game, *planet);
}

/// The ships of a team, by the ids the client names.
List<Ref<proto_rig_info>> teamOf(GuildPlanet& planet, const List<std::int64_t>& ids) {
  List<Ref<proto_rig_info>> team;
  // Ids that match no ship of this army are dropped, so the team can be smaller than the list that
  // was sent, or empty.
  for (const auto id : ids) {
    if (const auto ship = armyShip(planet, id)) team.push_back(ship);
  }
  return team;
}

// Sends ships of the army to one of the planet's sides. The whole team must be free of repairs and
// losses, and a direction holds one patrol at a time.
void startPatrol(Game& game, const send_start_planet_patrol& request) {
  GuildPlanet* planet = planetOf(game, request.planet_id);
  const auto team = planet ? teamOf(*planet, request.user_rig_id_list) : List<Ref<proto_rig_info>>{};
  int result = 0;
  // The team is empty for an unknown planet too, so this test makes the planet usable in the lines
  // that follow.
  if (team.empty() || !planets(game).isLord(*planet))
    result = text::PlanetNotLord;
  else if (team.find([](const auto& ship) { return ship->repair_info->is_repair || ship->is_kill; })) {
    result = text::PlanetTeamBusy;
  } else if (planet->army.find([&](const auto& ship) {
               return ship->rig_planet_info->team_state == ArmyState::ManorPatrol &&
                      ship->rig_planet_info->team_direction == request.direction;
             })) {
    result = text::PlanetPatrolTaken;
  }
  if (result != 0) return game.send(recv_start_planet_patrol{.result = result});
  const int offsets[][2] = {{900, 600}, {-900, 600}, {-900, -600}, {900, -600}};
  // Directions count from 1 and wrap after four: 1 stands at (+900, +600) from the planet, 4 at
  // (+900, -600), and 5 is placed like 1. Values below 1 are placed like 1 and so keep the index
  // in range.
  const auto& offset = offsets[(std::max(1, request.direction) - 1) % 4];
  for (const auto& ship : team) {
    auto& place = *ship->rig_planet_info;
    place.team_state = ArmyState::ManorPatrol;
    place.team_direction = static_cast<std::int8_t>(request.direction);
    place.x = planet->info->x + offset[0];
    place.y = planet->info->y + offset[1];
  }
  game.send(recv_start_planet_patrol{});
  pushArmy(game, *planet);
}

// Frees the patrolling ships whose team id is the one named, and puts them back at the planet's
// own position.
void stopPatrol(Game& game, const send_stop_planet_patrol& request) {
  GuildPlanet* planet = planetOf(game, request.planet_id);
  if (!planet) return game.send(recv_stop_planet_patrol{.result = text::PlanetNotLord});
  bool found = false;
  for (const auto& ship : planet->army) {
    auto& place = *ship->rig_planet_info;
    if (place.team_id != request.missionid || place.team_state != ArmyState::ManorPatrol) continue;
    found = true;
    place.team_state = ArmyState::Free;
    // Clearing the state and the direction opens that side again for `startPatrol`, which looks
    // for both in the army.
    place.team_direction = 0;
    place.x = planet->info->x;
    place.y = planet->info->y;
  }
  // When no ship matched, the client gets a refusal and the army is neither counted again nor
  // pushed.
  game.send(recv_stop_planet_patrol{.result = found ? 0 : text::PlanetTeamBusy});
  if (found) pushArmy(game, *planet);
}

// The table through which the requests reach these handlers. Each handler takes a request type of
// its own, so a new one must be added here as well as written above.
const Rules kRules{showPlanet,   closePlanet,   listMembers,    setLord,         listTransferGuilds, transferPlanet,
                   giveUpPlanet, pickUpYield,   buyPlanetMoney, sendPlanetMoney, listShop,           buyFromShop,
                   listDefence,  donate,        closeDefence,   listTasks,       rerollTasks,        acceptTask,
                   collectTask,  listGarrisons, showArmy,       setAutoRepair,   repairShip,         upgradeShip,
                   startPatrol,  stopPatrol};

}  // namespace
}  // namespace pelundo::standin
