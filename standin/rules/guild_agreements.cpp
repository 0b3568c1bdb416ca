// The guild's agreements, each guild's its own: the first guild's one in force, one proposed, one invitation waiting,
// and another guild that invites it a little after the start; the open guild's one in force and one invitation. Only a
// post with the agreement power may propose, answer or withdraw.

#include <map>

#include "app/constants/guild.h"
#include "protocol/138_guild_agreements.h"
#include "standin/guild_roster.h"
#include "standin/jobs.h"
#include "standin/rules.h"
#include "standin/rules/other_guilds.h"
#include "tables/guild_post_config.h"
#include "texts/results/guild.h"

namespace pelundo::standin {
namespace {

constexpr int kInForce = 1, kProposed = 2, kInvited = 3;
constexpr int kSecondsUntilInvitation = 30;
constexpr int kDaysInForce = 3;
/// How long a proposal waits for its answer.
constexpr int kSecondsToAnswer = 86400;

bool mayAgree(Game& game) {
  const auto row =
      guild_post_config::findFirst([&](const auto& each) { return each.Id == game.player().user.guild_post; });
  return game.player().user.short_guild_info->guild_id > 0 && row && row->Agreement;
}

/// A guild's agreements as the server keeps them: the first guild's and the open guild's each their own, none for
/// another, such as one that the player has founded.
struct Agreements {
  explicit Agreements(Game& game) : game(game), first(game.named<proto_short_guild_info>("@my_guild")->guild_id) {
    List<Ref<proto_guild_agreement_info>>& own = byGuild[first];
    add(own, kOtherGuilds[0], kInForce, {2, 4, 9}, now() - 86400, now() + kDaysInForce * 86400 - 3600);
    add(own, kOtherGuilds[1], kProposed, {2, 5}, now() - 600, now() + kSecondsToAnswer - 600);
    add(own, kOtherGuilds[3], kInvited, {4, 10}, now() - 1200, now() + kSecondsToAnswer - 1200);
    List<Ref<proto_guild_agreement_info>>& open = byGuild[kOpenGuildId];
    add(open, kOtherGuilds[2], kInForce, {2, 9}, now() - 2 * 86400, now() + kDaysInForce * 86400 - 7200);
    add(open, kOtherGuilds[1], kInvited, {4, 5}, now() - 3600, now() + kSecondsToAnswer - 3600);
    game.jobs.after(kSecondsUntilInvitation, [this] {
      // A guild that the first guild has already asked does not ask back; the guild is told while the player is of it.
      List<Ref<proto_guild_agreement_info>>& asked = byGuild[first];
      if (with(asked, kOtherGuilds[4].id)) return;
      const auto invitation = add(asked, kOtherGuilds[4], kInvited, {2, 4, 5}, now(), now() + kSecondsToAnswer);
      if (this->game.player().user.short_guild_info->guild_id != first) return;
      this->game.send(recv_ref_guild_agreement_list{.guild_agreement_list = {invitation}});
    });
  }

  Ref<proto_guild_agreement_info> add(List<Ref<proto_guild_agreement_info>>& to, const OtherGuild& other, int state,
                                      List<int> terms, int start, int end) {
    const auto agreement =
        makeRef<proto_guild_agreement_info>(proto_guild_agreement_info{.id = nextId++,
                                                                       .tshort_guild_info = shortGuildOf(other),
                                                                       .start_time = start,
                                                                       .end_time = end,
                                                                       .agreement_id_list = std::move(terms),
                                                                       .state = static_cast<std::int8_t>(state)});
    to.push_back(agreement);
    return agreement;
  }

  /// The agreements of the player's guild now.
  List<Ref<proto_guild_agreement_info>>& list() { return byGuild[game.player().user.short_guild_info->guild_id]; }

  static Ref<proto_guild_agreement_info> with(const List<Ref<proto_guild_agreement_info>>& among,
                                              std::int64_t guildId) {
    return among.find([&](const auto& each) { return each->tshort_guild_info->guild_id == guildId; });
  }

  /// Tells the client that an agreement is gone.
  void end(const Ref<proto_guild_agreement_info>& agreement) {
    list().remove(agreement);
    auto gone = makeRef(*agreement);
    gone->end_time = -1;
    game.send(recv_ref_guild_agreement_list{.guild_agreement_list = {gone}});
  }

  Game& game;
  /// The guild that the player is given, which the fixtures name.
  std::int64_t first;
  std::map<std::int64_t, List<Ref<proto_guild_agreement_info>>> byGuild;
  std::int64_t nextId = 300100;
};

void getAgreements(Game& game, const send_get_guild_agreement_list&) {
  game.send(recv_get_guild_agreement_list{.guild_agreement_tlist = game.state<Agreements>().list()});
}

/// The guilds that have no agreement with the player's, the full one included, and that are not his own.
void getCandidates(Game& game, const send_get_agreement_guild_list&) {
  const auto& agreements = game.state<Agreements>().list();
  recv_get_agreement_guild_list reply;
  for (const OtherGuild& other : kOtherGuilds) {
    if (Agreements::with(agreements, other.id) || other.id == game.player().user.short_guild_info->guild_id) continue;
    reply.guild_list.push_back(userGuildOf(other));
  }
  game.send(reply);
}

void invite(Game& game, const send_guild_agreement_invitation& request) {
  auto& agreements = game.state<Agreements>();
  const auto reply = [&](int result) { game.send(recv_guild_agreement_invitation{.result = result}); };
  if (!mayAgree(game)) return reply(text::GuildNoPermission);
  const OtherGuild* other = findOtherGuild(request.guild_id);
  if (!other) return reply(text::GuildMemberUnknown);
  if (Agreements::with(agreements.list(), other->id)) return reply(text::GuildAgreementExists);
  const auto proposed =
      agreements.add(agreements.list(), *other, kProposed, request.agreement_id_list, now(), now() + kSecondsToAnswer);
  reply(0);
  game.send(recv_ref_guild_agreement_list{.guild_agreement_list = {proposed}});
}

/// Accepting an invitation puts it in force; a no declines it, withdraws a proposal or ends an agreement in force.
void answer(Game& game, const send_guild_agreement_answer& request) {
  auto& agreements = game.state<Agreements>();
  const auto reply = [&](int result) { game.send(recv_guild_agreement_answer{.result = result}); };
  if (!mayAgree(game)) return reply(text::GuildNoPermission);
  const auto agreement = agreements.list().find([&](const auto& each) { return each->id == request.id; });
  if (!agreement) return reply(text::GuildAgreementGone);
  if (!request.is_ok) {
    reply(0);
    return agreements.end(agreement);
  }
  if (agreement->state != kInvited) return reply(text::GuildAgreementGone);
  agreement->state = kInForce;
  agreement->start_time = now();
  agreement->end_time = now() + kDaysInForce * 86400;
  reply(0);
  game.send(recv_ref_guild_agreement_list{.guild_agreement_list = {agreement}});
}

void leaveAgreements(Game&, const send_guild_agreement_out&) {}

const Rules kRules{getAgreements, getCandidates, invite, answer, leaveAgreements};

}  // namespace
}  // namespace pelundo::standin
