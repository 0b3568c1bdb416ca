// The board: its points and tokens drawn from the server's records, the neighbours of a point, the zoom, the drag and
// the centring of the view.

#include <cmath>

#include "app/state/player.h"
#include "app/time_formats.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "modes/chess/chess_paths.h"
#include "modes/chess/chess_win.h"
#include "protocol/proto_mystery_info.h"
#include "protocol/proto_mystery_user_info.h"
#include "ui/button.h"
#include "ui/scroll_view.h"
#include "ui/templates.h"

namespace pelundo {

using namespace chess;

namespace {

constexpr float kFadeSeconds = 0.5F;
constexpr float kEventGoneSeconds = 0.4F;
constexpr float kCentreSeconds = 0.3F;
constexpr char kTokenClock[] = "token";
constexpr int kBossRule = fb_mystery_rule_config_lib::boss_battle1;

// Positions run along a row and then on to the next row up. With rows of 20, position 43 is column
// 3 of row 2, so it lies at 3 and 2 times GridWidth.
Vec2 placeOf(int position) {
  return {static_cast<float>(ChessWin::GridWidth * columnOf(position)),
          static_cast<float>(ChessWin::GridWidth * rowOf(position))};
}

/// Drags on the board, or on one of its points, move the two layers together.
class BoardDrag final : public Component {
 public:
  explicit BoardDrag(ChessWin* board) : board_(board) {}

 private:
  // While a pinch is under way the gesture is refused, so zooming does not also drag the board.
  // The end of a drag is taken but moves nothing.
  bool onGesture(const Gesture& gesture) override {
    if (!gesture.isDrag() || PinchZoom::isPinching()) return false;
    if (gesture.kind == Gesture::Kind::DragEnd) return true;
    const Node& map = *board_->get(kMapBox);
    // The way on screen, in the layers' own units.
    const Vec2 way = map.fromScreen(gesture.position) - map.fromScreen(gesture.position - gesture.delta);
    for (const char* layer : {kPointBox, kPlayerBox}) {
      Node& node = *board_->get(layer);
      // A centring begun by moveTo may still be running, and it would pull the layer away from the
      // finger.
      tween::stop(node, TweenKind::Move);
      node.setPosition(node.position() + way);
    }
    return true;
  }

  ChessWin* board_;
};

}  // namespace

// A point.

int ItemChessWinPoint::position() const { return dataVo ? dataVo->position : -1; }

// Brings the point in line with its newest record and may be called again for each draw. State 2
// lies under fog, state 1 shows the picture of its rule, and state 0 keeps a picture only on the
// starting point. _isInitPoint must be set before the call.
void ItemChessWinPoint::initData(Ref<proto_mystery_info> point) {
  dataVo = std::move(point);
  Node& fog = *get("fogImg");
  if (dataVo->state != 2 && fog.active() && fog.alpha() > 0) {
    tween::fade(fog, 0, kFadeSeconds);
  } else if (dataVo->state == 2) {
    // A fade still running would take the fog back to transparent after the alpha is set here.
    tween::stop(fog, TweenKind::Alpha);
    fog.setAlpha(1);
    fog.setActive(true);
  }
  if (dataVo->state == 0) {
    if (_isInitPoint && !eventItem) {
      eventItem = templates::make("ItemChessWinEventStart", node());
    } else if (!_isInitPoint && eventItem) {
      tween::fade(*eventItem, 0, kFadeSeconds);
      // The picture goes after 0.4 seconds, inside its 0.5 second fade. The handle is cleared at
      // once, so a later record can make a new picture without waiting.
      eventItem->destroyAfter(kEventGoneSeconds);
      eventItem = nullptr;
    }
  } else if (dataVo->state == 1 && !eventItem) {
    ruleConfigVo = RowRef<fb_mystery_rule_config>(fb_mystery_rule_config::GetObj(dataVo->rule_id));
    eventItem = templates::make(ruleConfigVo->Pic, node());
    eventItem->setAlpha(0);
    tween::fade(*eventItem, 1, kFadeSeconds);
  }
  // The fog and the number lie over the event picture.
  fog.setSiblingIndex(node().childCount() - 1);
  get("pointNumLab")->setSiblingIndex(node().childCount() - 1);
  // Positions count from 0 but players see them from 1: position 0 is labelled 1.
  setText("pointNumLab", dataVo->position + 1);
  node().setPosition(placeOf(dataVo->position));
}

// Repeating the same value changes nothing. _isQuickMove is set and cleared together with the
// beacon picture, and placeBeacons relies on it to find the points that carry one.
void ItemChessWinPoint::setBeacon(bool hasBeacon) {
  if (hasBeacon && !beaconItem) {
    beaconItem = templates::make("ItemChessWinEventBeacon", node());
    _isQuickMove = true;
  } else if (!hasBeacon && beaconItem) {
    _isQuickMove = false;
    beaconItem->destroy();
    beaconItem = nullptr;
  }
}

void ItemChessWinPoint::setIsEnabled(bool isEnabled) { node().component<Button>()->setEnabled(isEnabled); }

// A token.

void ItemChessWinPlayer::initData(Ref<proto_mystery_user_info> player, ChessWin& board) {
  dataVo = std::move(player);
  skillConfigVo = RowRef<fb_mystery_prof_config>(fb_mystery_prof_config::GetObj(dataVo->prof_id));
  node().setActive(true);
  const int at = dataVo->position;
  const auto neighbour = [&](int position) {
    const ItemChessWinPoint* point = board.pointAt(position);
    // A hidden point, such as the boss before it is shown, counts as no neighbour and gets no
    // arrow.
    return point && point->node().active();
  };
  const bool isMine = dataVo->user_id == Common::userId;
  // The remainder stops arrows from wrapping round the board's edge. At 19 the right neighbour
  // would be 20, and 20 % 20 is 0, so no arrow shows; at 20 the left arrow is held back in the
  // same way.
  setActive("rightArrowImg", isMine && neighbour(at + 1) && (at + 1) % kBoardWidth > 0);
  // Rows grow upwards, so the point below has the lower number.
  setActive("downArrowImg", isMine && neighbour(at - kBoardWidth));
  setActive("leftArrowImg", isMine && neighbour(at - 1) && at % kBoardWidth > 0);
  setActive("upArrowImg", isMine && neighbour(at + kBoardWidth));
  setActive("nowPointImg", isMine);
  if (ItemChessWinPoint* point = board.pointAt(at)) {
    node().setPosition(point->node().position());
    if (isMine) board.myPointItem = Handle<ItemChessWinPoint>(point);
  }

  setActive("lookBt/battleImg", dataVo->battle_id > 0);
  if (dataVo->battle_id > 0) {
    // The battle picture hangs on the point being fought for, not on the one where the token
    // stands. It is made once and kept until a record comes without a battle.
    ItemChessWinPoint* fought = board.pointAt(dataVo->to_position);
    battlePointItem = fought ? Handle<ItemChessWinPoint>(fought) : nullptr;
    if (fought && !battleItem) {
      battleItem = templates::make(concat("ItemChessWinPlayerBattle", dataVo->num_code), fought->node());
    }
    if (isMine) board.enterFight(*dataVo);
  } else if (battleItem) {
    battleItem->destroy();
    battleItem = nullptr;
  }

  setActive("timeLab", dataVo->last_time > 0);
  if (dataVo->last_time < 1) {
    // With no time left the state returns to 0 in the record itself, as tick does when the count
    // runs out.
    dataVo->team_state = 0;
    return;
  }
  setText("timeLab", IncClass::secondToTime2(dataVo->last_time));
  // A clock that is already pending is left alone: tick reads dataVo afresh, so it carries on from
  // the new record's time.
  if (!isTimerPending(kTokenClock)) every(kTokenClock, 0, 1, [this] { tick(); });
}

// The time is lowered before it is shown. From 2 the label reads 1, then 0, and the following tick
// resets the state, stops the clock and hides the label.
void ItemChessWinPlayer::tick() {
  if (!dataVo) return cancelTimer(kTokenClock);
  const int before = dataVo->last_time--;
  if (before > 0) return setText("timeLab", IncClass::secondToTime2(dataVo->last_time));
  dataVo->team_state = 0;
  cancelTimer(kTokenClock);
  setActive("timeLab", false);
}

void ItemChessWinPlayer::setIsEnabled(bool isEnabled) { get<Button>("lookBt")->setEnabled(isEnabled); }

// Only lets go of the handles; the picture itself is not destroyed here.
void ItemChessWinPlayer::forgetPoints() {
  battlePointItem = nullptr;
  battleItem = nullptr;
}

// The window's board.

ItemChessWinPoint* ChessWin::pointAt(int position) const {
  for (const auto& point : gridList) {
    if (point && point->position() == position) return point.get();
  }
  return nullptr;
}

// Gives 1 for the player's own point, 0 for a direct neighbour and -1 for anything else, including
// when the own point is not yet known.
int ChessWin::checkNear(const ItemChessWinPoint& point) const {
  if (!myPointItem) return -1;
  if (&point == myPointItem.get()) return 1;
  return isNeighbour(myPointItem->position(), point.position()) ? 0 : -1;
}

void ChessWin::drawBoard(List<Ref<proto_mystery_info>> points, List<Ref<proto_mystery_user_info>> players,
                         List<int> beacons) {
  // A newer draw replaces one still waiting for its second frame, so old tokens are not laid over
  // new points. The lists are passed by value because the task outlives this call.
  stopTask(kDrawTask);
  launch(kDrawTask, drawInSteps(std::move(points), std::move(players), std::move(beacons)));
}

// The points first; the tokens a frame later, when the points they stand on are in place.
Task ChessWin::drawInSteps(List<Ref<proto_mystery_info>> points, List<Ref<proto_mystery_user_info>> players,
                           List<int> beacons) {
  drawPoints(points);
  co_await nextFrame();
  drawPlayers(players);
  placeBeacons(beacons);
  showScoreBar();
}

void ChessWin::drawPoints(const List<Ref<proto_mystery_info>>& points) {
  const Handle<Node> layer = get(kPointBox);
  for (const auto& record : points) {
    ItemChessWinPoint* point = pointAt(record->position);
    if (!point) {
      const Handle<Node> row = templates::make("ItemChessWinPoint", *layer);
      const Handle<ItemChessWinPoint> made = row->attach<ItemChessWinPoint>();
      row->attach<BoardDrag>(this);
      onClick(*row, [this, made] {
        // The handle is checked because the point may be gone by the time of the click.
        if (made) clickPoint(*made);
      });
      gridList.push_back(made);
      point = made.get();
    }
    // Must come before initData, which reads it to decide on the start picture.
    point->_isInitPoint = record->position == _initPosition;
    point->initData(record);
    // The boss point is filled in like the others but stays hidden until _isShowBoss is set;
    // bossItem keeps hold of it.
    if (record->rule_id == kBossRule && !_isShowBoss) {
      point->node().setActive(false);
      bossItem = Handle<ItemChessWinPoint>(point);
    }
  }
}

void ChessWin::drawPlayers(const List<Ref<proto_mystery_user_info>>& players) {
  for (const auto& record : players) {
    const bool isMine = record->user_id == Common::userId;
    if (isMine && record->prof_id != 0) {
      setText(concat(kSkillBt, "/numLab"), concat(record->now_mp, "/", record->max_mp));
      setText(concat(kBeaconBt, "/numLab"), concat(record->now_posi_num, "/", record->max_posi_num));
    } else if (isMine) {
      openJobBox(false);
    }
    // Seats count from 1 and playerList from 0, so only 1 to 3 can be used as an index here.
    if (record->num_code < 1 || record->num_code > kSeats) continue;
    const Handle<ItemChessWinPlayer>& token = playerList[record->num_code - 1];
    // Set before the calls below, since showOwnToken works through myItem.
    if (isMine) myItem = token;
    token->initData(record, *this);
    setActive(seatPath(record->num_code), true);
    setActive(concat(seatPath(record->num_code), "/myImg"), isMine);
    if (isMine) showOwnToken(*record);
  }
}

void ChessWin::showOwnToken(const proto_mystery_user_info& me) {
  myItem->setActive("myImg", true);
  setActive(kRepairSwitch, me.team_state == 0);
  setActive(kReliveBt, me.team_state == 1);
  const auto& job = fb_mystery_prof_config::GetObj(me.prof_id);
  setText(concat(kSkillBt, "/nameLab"), job->Job_Skill_Name());
  setSprite(kSkillBt, job->Job_Icon);
  setText(concat(kScoreBt, "/numLab"), me.now_score);
  setActive(kAimBt, aimsAtPoints());
  autoRepairOnDrawing();
  // Taken from every new record, so a revival clock already running is corrected without being
  // restarted.
  _userLastTime = me.last_time;
  if (me.team_state == 1 && _userLastTime > 0 && !isTimerPending(kReliveClock)) {
    showRigBox();
    startReliveClock();
  }
  // The view centres on the player in the first draw only; later draws leave it where the player
  // has dragged it.
  if (std::exchange(_isFirst, false)) moveTo(*myItem);
  // An empty list of ships also adds up to 0 and so counts as dead.
  myItem->_isDead = fleetHull(heroVos) == 0;
  setActive(kBuffBt, !me.eff_list.empty());
}

// Lost beacons are cleared first and the listed ones set afterwards. Those in both lists are
// untouched, as setBeacon ignores a repeat.
void ChessWin::placeBeacons(const List<int>& beacons) {
  for (const auto& point : gridList) {
    if (point && point->_isQuickMove && !beacons.contains(point->position())) point->setBeacon(false);
  }
  for (const int position : beacons) {
    if (ItemChessWinPoint* point = pointAt(position)) point->setBeacon(true);
  }
}

void ChessWin::showScoreBar() {
  // Summed anew from the points in state 0, so repeated draws do not count a score twice. Scores
  // of 30 and 20 against a need of 200 fill a quarter of the bar and read 50/200.
  _nowAllScore = 0;
  for (const auto& point : gridList) {
    if (point && point->dataVo && point->dataVo->state == 0) _nowAllScore += point->dataVo->score;
  }
  setFill(kBar, scoreFill(_nowAllScore, _needMaxScore));
  setText(kScoreLab, concat(_nowAllScore, "/", _needMaxScore));
}

// Zoom, drag and the arrows of the seats, each frame.
void ChessWin::onUpdate() {
  if (isClosing()) return;
  zoomAndPoint();
}

void ChessWin::zoomAndPoint() {
  newScaleSize = std::clamp(zoom_.follow(newScaleSize), kLeastZoom, kMostZoom);
  get(kMapBox)->setScale(newScaleSize);
  const Handle<Node> dragLayer = get(kDragLayer);
  if (!dragLayer->component<BoardDrag>()) dragLayer->attach<BoardDrag>(this);
  dragLayer->setHittable(!PinchZoom::isPinching());
  for (int seat = 1; seat <= kSeats; ++seat) {
    const Handle<Node> box = get(seatPath(seat));
    if (!box->activeInTree()) continue;
    Node& arrow = *box->get("arrowImg");
    const Vec2 way = get(tokenPath(seat))->worldPosition() - arrow.worldPosition();
    // When the arrow is almost on the token, the direction means nothing and would make it jitter.
    if (glm::length(way) < 1) continue;
    // A token straight above gives 90 - 90 = 0 degrees and one to the right gives -90, so the
    // unturned picture stands for up.
    arrow.setRotation((180.0F / 3.14159265F) * (std::atan2(way.y, way.x)) - 90);
  }
}

void ChessWin::moveTo(const ItemChessWinPlayer& token) {
  newScaleSize = 1;
  get(kMapBox)->setScale(newScaleSize);
  // Cancels both the token's place and the map's own offset, which holds only at scale 1, hence
  // the reset above. With the token at (300, 200) and the map at (0, -50), the layers go to (-300,
  // -150), which brings the token to (0, 0) in the map's parent.
  const Vec2 place = -token.node().position() - get(kMapBox)->position();
  for (const char* layer : {kPointBox, kPlayerBox}) tween::move(*get(layer), place, kCentreSeconds);
}

void ChessWin::centreOn(int token) {
  // Tokens are numbered from 1 here; a number out of range or a seat without a record leaves the
  // view alone.
  if (token < 1 || token > playerList.size()) return;
  if (const auto& player = playerList[token - 1]; player && player->dataVo) moveTo(*player);
}

}  // namespace pelundo
