// What the player does on the board: walking, jumping to beacons, events, skills and looking at other players.

#include <cmath>

#include "app/amounts.h"
#include "app/dialogs.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/text_utils.h"
#include "app/tips.h"
#include "fleet/cards/item_rig_hero.h"
#include "modes/chess/chess_paths.h"
#include "modes/chess/chess_win.h"
#include "protocol/158_chess.h"
#include "protocol/present.h"
#include "protocol/proto_mystery_info.h"
#include "protocol/proto_mystery_user_info.h"
#include "protocol/proto_short_guild_info.h"
#include "support/numbers.h"
#include "tables/eff_config.h"
#include "tables/fb_config.h"
#include "tables/fb_type_config.h"
#include "texts/modes/chess.h"
#include "texts/results/planets.h"
#include "texts/shop/battle_pass.h"
#include "ui/button.h"
#include "ui/markup.h"
#include "ui/scroll_view.h"
#include "ui/templates.h"

namespace pelundo {

using namespace chess;

namespace {

namespace JobId = fb_mystery_prof_config_lib;

/// The look and the wording of the event button, by the kind of event.
struct EventButton {
  const char* picture;
  int text;
};

// Kinds 1 to 3 share the attack look, while 4 and 5 share a picture and differ in wording. An
// unknown kind gives nothing, and the caller then leaves the button as it is.
std::optional<EventButton> eventButton(int type) {
  switch (type) {
    case 1:
    case 2:
    case 3: return EventButton{"attackBt", text::EventAttack};
    case 4: return EventButton{"RepairBt", text::EventDisarm};
    case 5: return EventButton{"RepairBt", text::EventUse};
    case 6: return EventButton{"removeBt", text::OpenPass};
    default: return std::nullopt;
  }
}

/// A skill of this profession can be used on an event of this kind.
bool suitsEvent(int job, int type) {
  // Exploration goes with kind 4 and negotiation with kinds 1 to 3; the other professions have no
  // skill for the event box.
  return (job == JobId::exploration && type == 4) || (job == JobId::negotiation && type >= 1 && type <= 3);
}

}  // namespace

void ChessWin::bindControls() {
  // Each handler captures its own path by value, so it closes the box it was bound to.
  for (const char* box : {kHelpBox, kBuffBox}) {
    onClick(concat(box, "/clickBox"), [this, box] { setActive(box, false); });
    onTap(concat(box, "/closeBt"), [this, box] { setActive(box, false); });
  }
  for (const char* box : {kEventBox, kJobBox}) onTap(concat(box, "/closeBt"), [this, box] { setActive(box, false); });
  for (int seat = 1; seat <= kSeats; ++seat) {
    // Seats count from 1 and playerList from 0: seat 1 is playerList[0].
    onTap(seatPath(seat), [this, seat] { centreOn(seat); });
    onTap(stepPath(seat), [this] { showRewards(); });
    onTap(concat(tokenPath(seat), "/lookBt"), [this, seat] { lookAtPlayer(*playerList[seat - 1]); });
  }
  onTap(kScoreBt, [this] { showRewards(); });
  onClick(kJobLookBt, [this] { openJobBox(true); });
  for (int job = 1; job <= 5; ++job) onTap(jobPath(job), [this, job] { showJob(job); });
  onTap(concat(kJobInfo, "/chooseBt"), [this] { confirmJob(); });
  onTap(concat(kJobInfo, "/changeBt"), [this] { confirmJob(); });
  onTap(concat(kLookBox, "/closeBt"), [this] { closePlayerBox(); });
  onTap(kLookJobBt, [this] { useSkill(); });
  onTap(kEventSkillBt, [this] { useSkill(); });
  onTap(kEventBt, [this] { runEvent(); });
  onClick(kEventRepairBt, [this] { repairNow(); });
  onTap(kRepairSwitch, [this] { switchAutoRepair(); });
  onTap(kReliveBt, [this] { relive(); });
  onTap(kBeaconBt, [this] { placeBeacon(); });
  onTap(kAimBt, [this] { readySkill(); });
  onTap(concat(kAimBox, "/cancelBt"), [this] { cancelSkill(); });
  // Only explains the skill; it is used from the event box, the player box or by aiming.
  onTap(kSkillBt, [this] {
    if (myItem && myItem->skillConfigVo) IncClass::tipWin(myItem->skillConfigVo->Job_Skill());
  });
  onTap(kBuffBt, [this] { showBuffs(); });
  onTap(kChangeBt, [this] { swapBoxes(); });
}

void ChessWin::showMainHelp() {
  setActive(kHelpBox, true);
  // The help text belongs to the type of the dungeon, so it is reached through the dungeon's own
  // row.
  const auto kind = fb_type_config::GetObj(fb_config::GetObj(_fbId)->Fb_Type_Id);
  setText(concat(kHelpBox, "/infoListBox/infoListGridBox/infoLab"), kind->Info());
}

// Decides what a tap on a point does, in this order: a dead token only gets a notice, a quick-move
// point asks for a jump, a free point in reach is walked to, and a point with an event opens its
// box or takes the aimed skill.
void ChessWin::clickPoint(ItemChessWinPoint& point) {
  if (!myItem || !myItem->dataVo) return;
  const proto_mystery_user_info& me = *myItem->dataVo;
  if (myItem->_isDead) {
    showRigBox();
    return IncClass::tipTextWin(text::PlanetTeamBusy);
  }
  const int position = point.position();
  // Must come before the test of nearness, since a jump may go to a distant point. A tap on the
  // point the player stands on does nothing.
  if (point._isQuickMove) {
    if (&point == myPointItem.get()) return;
    return IncClass::confirmWin(Inter(text::JumpToBeacon), {this, [this, position] {
                                                              Net::send(send_index_fb_mystery_go_on_walk{
                                                                  .tool_id = fbToolId, .position = position});
                                                            }});
  }
  // A result of 0 from checkNear counts as within reach. State 0 is walked to and state 1 holds an
  // event.
  if (checkNear(point) == 0 && point.dataVo->state == 0) {
    if (me.team_state == 1) return IncClass::tipTextWin(text::TokenOutOfPlay);
    if (me.last_time > 0) return IncClass::tipTextWin(text::TokenStillWaiting);
    return Net::send(send_index_fb_mystery_go_on_walk{.tool_id = fbToolId, .position = position});
  }
  // A free point out of reach ends here too, without a notice.
  if (point.dataVo->state != 1) return;
  if (!isReadySkill) return showEventBox(point);
  // The target has to be set first, as useSkill reads it. Aiming ends afterwards even when
  // useSkill has refused with a notice.
  targetPointItem = Handle<ItemChessWinPoint>(&point);
  useSkill();
  cancelSkill();
}

// Fills the event box for the point and remembers it as the target of runEvent and useSkill. The
// texts come at once from the tables, but the ships of a battle come later, through
// showEnemyShips.
void ChessWin::showEventBox(ItemChessWinPoint& point) {
  setActive(kEventBox, true);
  setActive(kEventBt, true);
  setActive(kEventRepairBt, _repairNeedMetal > 0);
  const auto rule = fb_mystery_rule_config::GetObj(point.dataVo->rule_id);
  // The rule attached to the point goes first; without one the kind comes from the rule of its
  // record.
  const int type = point.ruleConfigVo ? point.ruleConfigVo->Type : rule->Type;
  const proto_mystery_user_info* me = myItem ? myItem->dataVo.get() : nullptr;
  setActive(kEventSkillBt, me && suitsEvent(me->prof_id, type));
  if (me) {
    const auto job = fb_mystery_prof_config::GetObj(me->prof_id);
    setText(concat(kEventSkillBt, "/btLab"), job->Job_Skill_Name());
    setSprite(concat(kEventSkillBt, "/skillIconImg"), job->Job_Icon);
    setText(concat(kEventSkillBt, "/needEnergyNum"), concat("-", me->loss_mp));
  }
  // me is set only when myItem is, so a set me also makes the look at myItem valid.
  const bool mayAct = me && me->team_state == 0 && !myItem->_isDead;
  const bool isNear = checkNear(point) == 0;
  get<Button>(kEventBt)->setEnabled(mayAct && isNear);
  // Exploration works from afar: its skill button is enabled on a distant point while the event
  // button is not.
  get<Button>(kEventSkillBt)->setEnabled(mayAct && (isNear || me->prof_id == JobId::exploration));
  targetPointItem = Handle<ItemChessWinPoint>(&point);

  if (const auto button = eventButton(rule->Type)) {
    setSprite(kEventBt, button->picture);
    setText(concat(kEventBt, "/btLab"), Inter(button->text));
  }
  const Handle<Node> picture = get(concat(kEventBox, "/eventImg"));
  // The picture is a template of its own, so the one of the last event has to go first.
  picture->destroyChildren();
  templates::make(rule->Pic, *picture);
  setText(concat(kEventBox, "/nameLab"), rule->Name());
  setText(concat(kEventBox, "/energyBox/rewardLab"), point.dataVo->mp);
  setText(concat(kEventBox, "/etherBox/rewardLab"), point.dataVo->score);
  setActive(concat(kEventBox, "/eventLab"), !rule->IsBattle);
  setActive(concat(kEventBox, "/shipListBox"), rule->IsBattle);
  // An event without a battle is complete with its text and asks the server for nothing more.
  if (!rule->IsBattle) return setText(concat(kEventBox, "/eventLab"), rule->Info1());
  get(concat(kEventBox, "/shipListBox/shipListGridBox/shipList"))->destroyChildren();
  // The list was emptied above, so the ships of an earlier point do not show while the reply is on
  // its way.
  Net::send(send_get_index_fb_mystery_rule{.tool_id = fbToolId, .position = point.position()});
}

void ChessWin::showEnemyShips(const recv_get_index_fb_mystery_rule& reply) {
  const Handle<Node> grid = get(concat(kEventBox, "/shipListBox/shipListGridBox/shipList"));
  grid->setActive(true);
  grid->destroyChildren();
  // Captains that the list holds absent are left out.
  for (const auto& captain : present(reply.hero_list)) addRow<ItemRigHero>(grid, captain)->deleteHero();
  // The list may still be scrolled from the last event, so it is set back to its start.
  if (const auto view = grid->component<ScrollView>()) view->scrollToStart();
}

void ChessWin::runEvent() {
  if (!targetPointItem) return;
  // Hidden at once so that a second tap cannot send the event again; showEventBox brings it back.
  setActive(kEventBt, false);
  Net::send(send_index_fb_mystery_rum_event{.tool_id = fbToolId, .position = targetPointItem->position()});
}

// Turns the effect into a notice with two values, its size and its duration or count. A refusal
// leaves the box open.
void ChessWin::eventDone(const recv_index_fb_mystery_rum_event& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  const auto effect = eff_config::GetObj(reply.eff_id);
  // The sign is dropped, so the effect's wording has to tell gain from loss. As a percentage -0.25
  // becomes 25.
  const float amount = std::abs(reply.eff_num);
  const std::string value = effect->IsPro ? IncClass::showPercent(amount * 100, 2) : IncClass::showDecimal(amount, 0);
  // An effect without a time shows its limit instead: a time of 0 and a limit of 3 put 3 into the
  // text.
  const int second = reply.eff_time < 1 ? reply.eff_limit_num : reply.eff_time;
  setActive(kEventBox, false);
  IncClass::tipTextWin(IncClass::stringFormat(effect->Info(), {value, toText(second)}));
}

// Checks what can be known here before asking the server, and each refusal gives its own notice.
// The targets come from targetPointItem and targetPlayerItem, so callers set the one they mean
// beforehand.
void ChessWin::useSkill() {
  if (!myItem || !myItem->dataVo) return;
  const proto_mystery_user_info& me = *myItem->dataVo;
  // With 20 energy and a cost of 30 the skill is refused; with exactly 30 it goes through.
  if (me.now_mp < me.loss_mp) return IncClass::tipTextWin(text::NotEnoughEnergy);
  const auto holds = [this](int seat) { return playerList[seat - 1] && playerList[seat - 1]->dataVo; };
  // Seats 2 and 3 are the ones asked, and one of them taken is enough.
  if (me.prof_id == JobId::transfer && !holds(2) && !holds(3)) return IncClass::tipTextWin(text::NoTeamMateToPull);
  if (me.prof_id == JobId::negotiation && targetPointItem) {
    const int target = targetPointItem->position();
    for (const auto& token : playerList) {
      // A token in battle that heads for the target point blocks the talk there.
      if (token && token->dataVo && token->dataVo->battle_id > 0 && token->dataVo->to_position == target)
        return IncClass::tipTextWin(text::PointIsFighting);
    }
  }
  if (me.prof_id == JobId::repair && targetPlayerItem && targetPlayerItem->dataVo &&
      targetPlayerItem->dataVo->battle_id > 0) {
    return IncClass::tipTextWin(text::PlayerIsFighting);
  }
  // A target that is not set is sent as 0.
  Net::send(send_index_fb_mystery_use_skill{
      .tool_id = fbToolId,
      .user_id = targetPlayerItem && targetPlayerItem->dataVo ? targetPlayerItem->dataVo->user_id : 0,
      .position = targetPointItem ? targetPointItem->position() : 0});
  // Forgotten after the request, so that the next use does not name this player again.
  targetPlayerItem = nullptr;
  setActive(kEventBox, false);
  setActive(kLookBox, false);
}

void ChessWin::skillDone(const recv_index_fb_mystery_use_skill& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  // The reply names the one who used the skill, who may be another player. If none of the tokens
  // has that id, no notice is shown.
  const auto caster = playerList.find(
      [&](const auto& token) { return token && token->dataVo && token->dataVo->user_id == reply.user_id; });
  if (!caster) return;
  const proto_mystery_user_info& player = *caster->dataVo;
  if (player.prof_id == JobId::negotiation) {
    IncClass::tipTalkWin(reply.is_success ? text::NegotiationWon : text::NegotiationFailed);
  } else if (player.prof_id == JobId::repair) {
    // The player who repaired gets a short confirmation, the others learn who did it.
    if (player.user_id == Common::userId) return IncClass::tipTalkWin(text::RepairDone);
    // The name is a player's own words, so its markup is escaped before it goes into the text.
    IncClass::tipTalkWin(Inter(text::RepairedBy, escapeMarkup(IncClass::getUserName(player.short_user_name))));
  }
}

// Aiming: the board alone stays, and of its points only those that the skill may be used on.

// Only the negotiator aims: his talk is for the fights about him, which aiming leaves alone on the board. The scout's
// skill already reaches from the event box, and aiming would take its own kind of event away from it.
bool ChessWin::aimsAtPoints() const {
  return myItem && myItem->dataVo && myItem->dataVo->prof_id == JobId::negotiation;
}

// Switches points off for the time of aiming; clickPoint then gives a tap to the skill because of
// isReadySkill. cancelSkill undoes all of this.
void ChessWin::readySkill() {
  if (!myItem || !myItem->dataVo) return;
  isReadySkill = true;
  showAimingControls(false);
  const int job = myItem->dataVo->prof_id;
  for (const auto& point : gridList) {
    if (!point || !point->dataVo) continue;
    const int rule = point->dataVo->rule_id;
    if (job == JobId::negotiation && rule != fb_mystery_rule_config_lib::monster_battle1 &&
        rule != fb_mystery_rule_config_lib::elite_battle1) {
      point->setIsEnabled(false);
    } else if (job == JobId::exploration && fb_mystery_rule_config::GetObj(rule)->Type == 4) {
      point->setIsEnabled(false);
    }
  }
  if (job == JobId::negotiation) moveTo(*myItem);
}

// Enables all points whatever was switched off, so it needs no record of what readySkill did.
void ChessWin::cancelSkill() {
  showAimingControls(true);
  for (const auto& point : gridList) {
    if (point) point->setIsEnabled(true);
  }
  isReadySkill = false;
}

void ChessWin::showAimingControls(bool isShown) {
  for (const auto& token : playerList) {
    if (token) token->setIsEnabled(isShown);
  }
  // These two may be unset, unlike the boxes below, which are found by path.
  for (const Handle<Node>& control : {closeBt, helpBt}) {
    if (control) control->setActive(isShown);
  }
  // The board's top edge holds nothing of its own besides those two, so the chat and the own controls are what remains.
  for (const char* path : {kChatBox, kFunBox}) setActive(path, isShown);
  // The aiming box is the opposite of the rest and brings the cancel button with it.
  setActive(kAimBox, !isShown);
}

void ChessWin::lookAtPlayer(ItemChessWinPlayer& token) {
  if (!token.dataVo) return;
  // Remembered before the reply comes, so that a skill used from the player box has its target.
  targetPlayerItem = Handle<ItemChessWinPlayer>(&token);
  Net::send(
      send_get_index_fb_mystery_user_info{.tool_id = fbToolId, .type = 1, .user_id_list = {token.dataVo->user_id}});
}

void ChessWin::showPlayerBox(const recv_get_index_fb_mystery_user_info& reply) {
  // Records and ships that the lists hold absent are left out: the first record there is the one looked at.
  const auto players = present(reply.user_list);
  // Type 1 is what lookAtPlayer asks with, so replies of other types do not open the box.
  if (reply.type != 1 || players.empty()) return;
  const proto_mystery_user_info& player = *players.front();
  const auto captains = present(player.hero_list);
  setActive(kLookBox, true);
  const proto_mystery_user_info* me = myItem ? myItem->dataVo.get() : nullptr;
  const bool isOther = player.user_id != Common::userId;
  // Transfer is offered on other players only, repair also on oneself.
  setActive(kLookJobBt, me && ((me->prof_id == JobId::transfer && isOther) || me->prof_id == JobId::repair));
  if (me) setSprite(kLookJobBt, concat("JobIcon_", me->prof_id));
  const std::string box = concat(kLookBox, "/");
  setSprite(box + "headImg", player.head_pic);
  setText(box + "nameLab", IncClass::getUserName(player.short_user_name));
  setText(box + "serverLab", IncClass::getServerName(player.server_id));
  const bool hasGuild = player.short_guild_info->guild_id > 0;
  setActive(box + "guildLab", hasGuild);
  if (hasGuild) {
    setText(box + "guildLab", IncClass::getGuildName(player.short_guild_info));
    setSprite(box + "guildLab/iconImg", concat("league", player.short_guild_info->guild_icon_id));
  }
  setText(box + "energyBox/numLab", concat(player.now_mp, "/", player.max_mp));
  setText(box + "beaconBox/numLab", concat(player.now_posi_num, "/", player.max_posi_num));
  setText(box + "etherBox/numLab", player.now_score);
  // The sum is kept in 64 bits, and a captain without a ship record adds nothing.
  std::int64_t power = 0;
  for (const auto& captain : captains) power += captain->user_rig_info ? captain->user_rig_info->power : 0;
  setText(box + "allPowerNumLab", IncClass::showGrouped(power));
  const Handle<Node> grid = get(box + "shipList");
  grid->destroyChildren();
  for (const auto& captain : captains) addRow<ItemRigHero>(grid, captain);
  // Exactly the picture whose seat equals the player's number is shown, which also hides that of
  // the player looked at before.
  for (int seat = 1; seat <= kSeats; ++seat) setActive(concat(box, "playerShip_", seat), seat == player.num_code);
}

void ChessWin::closePlayerBox() {
  // Without this a skill used later on a point would still be sent with this player as its target.
  targetPlayerItem = nullptr;
  setActive(kLookBox, false);
}

}  // namespace pelundo
