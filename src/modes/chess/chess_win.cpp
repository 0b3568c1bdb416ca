// The board window as a whole: its start, the whole game and its refresh push, the clocks and the close.

#include "modes/chess/chess_win.h"

#include "app/constants/battle.h"
#include "app/contracts/base.h"
#include "app/contracts/battle.h"
#include "app/contracts/map.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/windows.h"
#include "fleet/cards/item_rig_hero.h"
#include "modes/chess/chess_paths.h"
#include "protocol/158_chess.h"
#include "protocol/present.h"
#include "protocol/proto_fb_score_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_mystery_hero_hp_info.h"
#include "protocol/proto_mystery_info.h"
#include "protocol/proto_mystery_user_info.h"
#include "protocol/proto_rig_info.h"
#include "tables/fb_config.h"
#include "tables/fb_type_config.h"
#include "ui/scroll_view.h"

namespace pelundo {

using namespace chess;

namespace {

/// The ship cards of the player's own panel are small, so that a whole fleet fits beside its buttons.
constexpr float kShipCardScale = 0.46F;

}  // namespace

void ChessWin::created() {
  placeWindow<ITeamChatWin>(*get("AnchorBottomLeft/chatBox"));
  // The board reaches past the screen's edges; the player drags it (chess_board.cpp), so its view has no bounds and
  // no glide of its own.
  const Handle<ScrollView> view = get(kMapBox)->attach<ScrollView>();
  view->axes = ScrollView::Axes::Both;
  view->bounded = false;
  view->momentum = 0;
  view->showsIndicator = false;
}

void ChessWin::started() {
  SoundAction::PlayMusic("battle");
  bindControls();
  // These boxes and buttons start hidden and stay so until a reply or an action calls for them;
  // only the skill box is open from the start.
  for (const char* hidden :
       {kBossBox, kShipBox, kReliveBt, kRepairSwitch, kEventSkillBt, kLookJobBt, kBuffBt, kAimBt, kAimBox}) {
    setActive(hidden, false);
  }
  setActive(kSkillBox, true);
  // Tokens are made once, here, and outlive every redraw of the board: seat n sits at playerList[n
  // - 1]. Token and seat stay hidden, since no player is known yet.
  for (int n = 1; n <= kSeats; ++n) {
    const Handle<Node> token = get(tokenPath(n));
    token->setActive(false);
    token->get("myImg")->setActive(false);
    setActive(seatPath(n), false);
    playerList.push_back(token->ensure<ItemChessWinPlayer>());
  }
  setSprite(concat(kRepairSwitch), isAutoRepair() ? "repairBt_1" : "repairBt_0");
  // The request goes last, when the controls are bound and playerList is full, because the reply
  // walks that list.
  refreshData();
}

// Only sends. The answer arrives through requestData, and showGame then rebuilds the board from
// nothing.
void ChessWin::refreshData() { Net::send(send_get_index_fb_mystery_info{.tool_id = fbToolId}); }

void ChessWin::requestData(const ServerData& frame) {
  // Two of these messages carry the board: the reply to refreshData goes to showGame, which throws
  // the old rows away, while the push goes to refreshGame, which keeps the ship cards and updates
  // them.
  handle(
      frame, [this](const recv_get_index_fb_mystery_info& reply) { showGame(reply); },
      [this](const recv_ref_index_fb_mystery_user_list& push) { refreshGame(push); },
      [this](const recv_get_index_fb_mystery_user_info& reply) { showPlayerBox(reply); },
      [this](const recv_index_fb_mystery_rum_event& reply) { eventDone(reply); },
      [this](const recv_get_index_fb_mystery_rule& reply) { showEnemyShips(reply); },
      [this](const recv_index_fb_mystery_use_skill& reply) { skillDone(reply); },
      [this](const recv_set_prof& reply) { jobChosen(reply); },
      [this](const recv_get_prof_info_list& reply) { showJobs(reply); });
}

// The whole game. The rows of the board and the ship cards go together with every reference to them, so that a second
// reply, or a push before it, never meets a row that is gone.
void ChessWin::forgetBoard() {
  // A drawing still under way is stopped before anything is cleared, or it could go on adding
  // points to the lists emptied below.
  stopTask(kDrawTask);
  for (const auto& token : playerList) {
    // The tokens survive the clearing, but each may hold a marker on a point, so they let go of it
    // before the children of the point box are destroyed.
    if (token) token->forgetPoints();
  }
  myPointItem = nullptr;
  targetPointItem = nullptr;
  bossItem = nullptr;
  gridList.clear();
  heroVos.clear();
  get(kShipList)->destroyChildren();
  get(kPointBox)->destroyChildren();
}

void ChessWin::showGame(const recv_get_index_fb_mystery_info& reply) {
  _fbId = reply.fb_id;
  _buyBeaconNeedMoney = reply.posi_need_money;
  _reliveNeedMoney = reply.revive_need_money;
  setText(concat(kReliveBt, "/numLab"), _reliveNeedMoney);
  _initPosition = reply.init_posi;
  _isShowBoss = reply.is_show_boss;
  _lastTime = reply.last_time;
  // A later reply only sets _lastTime anew while the clock runs. A second timer would take the
  // time down twice as fast.
  if (!isTimerPending(kGameClock)) every(kGameClock, 0, 1, [this] { tickGame(); });
  showElites(reply.now_elite_num, reply.max_elite_num);

  // What the lists hold absent is left out.
  rewardVos = present(reply.fb_score_list);
  showScoreSteps();

  forgetBoard();
  for (const auto& captain : present(reply.hero_list)) {
    heroVos.push_back(addRow<ItemRigHero>(get(kShipList), captain));
    heroVos.back()->node().setScale(kShipCardScale);
  }
  showRepairCost(reply.need_repair_met);
  const auto players = present(reply.user_list);
  drawBoard(present(reply.posi_list), players, reply.record_posi);

  // Without a record of this player the view stays where it was. Otherwise both boxes move against
  // the player's cell by the same amount, so tokens keep their places over the points: column 3,
  // row 2 gives (-501, -334).
  const auto me = players.find([](const auto& each) { return each->user_id == Common::userId; });
  if (!me) return;
  const Vec2 place = -Vec2(static_cast<float>(GridWidth * columnOf(me->position)),
                           static_cast<float>(GridWidth * rowOf(me->position)));
  get(kPointBox)->setPosition(place);
  get(kPlayerBox)->setPosition(place);
}

void ChessWin::refreshGame(const recv_ref_index_fb_mystery_user_list& push) {
  _isShowBoss = push.is_show_boss;
  for (const auto& hp : present(push.hero_list)) {
    for (const auto& card : heroVos) {
      // Cards are matched by user_hero_id, not by place in the list, so the push may name only
      // some ships and in another order. A ship without a card is passed over.
      if (!card || !card->dataVo || card->dataVo->user_hero_id != hp->user_hero_id) continue;
      if (card->dataVo->user_rig_info) {
        card->dataVo->user_rig_info->now_hp = hp->now_hp;
        card->dataVo->user_rig_info->is_kill = hp->is_kill;
        if (card->dataVo->user_rig_info->base_info) card->dataVo->user_rig_info->base_info->max_hp = hp->max_hp;
      }
      card->initData(card->dataVo);
    }
  }
  // A push without ships leaves the repair price as it stands, since its need_repair_met is not
  // taken then.
  if (!push.hero_list.empty()) showRepairCost(push.need_repair_met);
  // The hull is summed after the loop above has written the new hit points; earlier, it would tell
  // the state before this push.
  if (myItem) myItem->_isDead = fleetHull(heroVos) == 0;
  showElites(push.now_elite_num, push.max_elite_num);
  drawBoard(present(push.posi_list), present(push.user_list), push.record_posi);
  // The boss point is switched on once and its handle dropped, so further pushes leave it alone
  // until bossItem is set again.
  if (_isShowBoss && bossItem) {
    bossItem->node().setActive(true);
    bossItem = nullptr;
  }
}

void ChessWin::showElites(int now, int most) {
  setText(concat(kBossBox, "/numLab"), concat(now, "/", most));
  setActive(kBossBox, now > 0);
}

void ChessWin::showScoreSteps() {
  // The highest step sets the scale of the bar. Steps beyond kSeats get no marker, yet still count
  // towards this maximum.
  _needMaxScore = 0;
  for (const auto& step : rewardVos) _needMaxScore = std::max(_needMaxScore, step->need_score);
  const float barWidth = get(kBar)->size().x;
  for (int n = 1; n <= std::min(kSeats, rewardVos.size()); ++n) {
    const proto_fb_score_info& step = *rewardVos[n - 1];
    setText(concat(stepPath(n), "/toolNumLab"), step.need_score);
    setText(concat(stepPath(n), "/timesNumLab"), step.raid_money);
    get(stepPath(n))->setPosition({static_cast<float>(stepOffset(step.need_score, barWidth, _needMaxScore)), 22});
  }
}

// One price stands on two buttons, and the red point on the change button shows while there is
// anything to repair.
void ChessWin::showRepairCost(int metal) {
  _repairNeedMetal = metal;
  setText(concat(kRepairSwitch, "/numLab"), metal);
  setText(concat(kEventRepairBt, "/numLab"), metal);
  setActive(concat(kChangeBt, "/redPoint"), metal > 0);
}

void ChessWin::tickGame() {
  // The value before the decrement decides. From 2, the ticks show one second, then zero, and the
  // third shows the dashes and cancels the timer, which lets the next showGame start it again.
  const int before = _lastTime--;
  if (before > 0) return setText(kGameTime, IncClass::secondToTime(_lastTime));
  setText(kGameTime, "--:--:--");
  cancelTimer(kGameClock);
}

void ChessWin::showRigBox() {
  setActive(kShipBox, true);
  setActive(kSkillBox, false);
}

void ChessWin::clickCloseWin() {
  Window::clickCloseWin();
  Common::battleTypeClient = 0;
  Common::raidTeamToolId = 0;
  // The city is asked first, so its music wins when both windows are active. With neither active,
  // the battle music plays on.
  if (Windows::isActive(WinName::CityWin)) {
    SoundAction::PlayMusic("city");
  } else if (Windows::isActive(WinName::Map)) {
    SoundAction::PlayMusic("bigmap");
  }
}

// The fight is described through the shared fields of Common, so they are all set before the scene
// is opened.
void ChessWin::enterFight(const proto_mystery_user_info& player) {
  Common::battleId = player.battle_id;
  Common::battleTypeClient = BattleType::Chess;
  Common::isIndex = true;
  Common::openBattleType = 1;
  Common::raidTeamToolId = fbToolId;
  openScene(WinName::Battle);
}

}  // namespace pelundo
