// The guild's agreements: one in force, one proposed, one invitation waiting, and another guild that invites a little
// after the start. Only a post with the agreement power may propose, answer or withdraw.

#include "app/constants/guild.h"
#include "protocol/138_guild_agreements.h"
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

struct Agreements {
  explicit Agreements(Game& game) : game(game) {
    add(kOtherGuilds[0], kInForce, {2, 4, 9}, now() - 86400, now() + kDaysInForce * 86400 - 3600);
    add(kOtherGuilds[1], kProposed, {2, 5}, now() - 600, now() + kSecondsToAnswer - 600);
    add(kOtherGuilds[3], kInvited, {4, 10}, now() - 1200, now() + kSecondsToAnswer - 1200);
    game.jobs.after(kSecondsUntilInvitation, [this] {
      // A guild that the player has already asked does not ask back.
      if (with(kOtherGuilds[4].id)) return;
      this->game.send(recv_ref_guild_agreement_list{
          .guild_agreement_list = {add(kOtherGuilds[4], kInvited, {2, 4, 5}, now(), now() + kSecondsToAnswer)}});
    });
  }

  Ref<proto_guild_agreement_info> add(const OtherGuild& other, int state, List<int> terms, int start, int end) {
    const auto agreement =
        makeRef<proto_guild_agreement_info>(proto_guild_agreement_info{.id = nextId++,
                                                                       .tshort_guild_info = shortGuildOf(other),
                                                                       .start_time = start,
                                                                       .end_time = end,
                                                                       .agreement_id_list = std::move(terms),
                                                                       .state = static_cast<std::int8_t>(state)});
    list.push_back(agreement);
    return agreement;
  }

  Ref<proto_guild_agreement_info> with(std::int64_t guildId) const {
    return list.find([&](const auto& each) { return each->tshort_guild_info->guild_id == guildId; });
  }

  /// Tells the client that an agreement is gone.
  void end(const Ref<proto_guild_agreement_info>& agreement) {
    list.remove(agreement);
    auto gone = makeRef(*agreement);
    gone->end_time = -1;
    game.send(recv_ref_guild_agreement_list{.guild_agreement_list = {gone}});
  }

  Game& game;
  List<Ref<proto_guild_agreement_info>> list;
  std::int64_t nextId = 300100;
};

void getAgreements(Game& game, const send_get_guild_agreement_list&) {
  game.send(recv_get_guild_agreement_list{.guild_agreement_tlist = game.state<Agreements>().list});
}

/// The guilds that have no agreement with the player's, the full one included.
void getCandidates(Game& game, const send_get_agreement_guild_list&) {
  auto& agreements = game.state<Agreements>();
  recv_get_agreement_guild_list reply;
  for (const OtherGuild& other : kOtherGuilds) {
    if (agreements.with(other.id)) continue;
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
  if (agreements.with(other->id)) return reply(text::GuildAgreementExists);
  const auto proposed = agreements.add(*other, kProposed, request.agreement_id_list, now(), now() + kSecondsToAnswer);
  reply(0);
  game.send(recv_ref_guild_agreement_list{.guild_agreement_list = {proposed}});
}

/// Accepting an invitation puts it in force; a no declines it, withdraws a proposal or ends an agreement in force.
void answer(Game& game, const send_guild_agreement_answer& request) {
  auto& agreements = game.state<Agreements>();
  const auto reply = [&](int result) { game.send(recv_guild_agreement_answer{.result = result}); };
  if (!mayAgree(game)) return reply(text::GuildNoPermission);
  const auto agreement = agreements.list.find([&](const auto& each) { return each->id == request.id; });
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
