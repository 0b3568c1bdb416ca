#pragma once

#include "app/contracts/modes.h"
#include "app/window.h"
#include "tables/fb_mystery_prof_config.h"
#include "tables/fb_mystery_rule_config.h"
#include "ui/pinch_zoom.h"

namespace pelundo {

struct proto_eff_info;
struct proto_fb_score_info;
struct proto_hero_info;
struct proto_mystery_info;
struct proto_mystery_user_info;
struct recv_get_index_fb_mystery_info;
struct recv_get_index_fb_mystery_user_info;
struct recv_get_prof_info_list;
struct recv_get_index_fb_mystery_rule;
struct recv_index_fb_mystery_rum_event;
struct recv_index_fb_mystery_use_skill;
struct recv_ref_index_fb_mystery_user_list;
struct recv_set_prof;
class ChessWin;
class ItemRigHero;

/// One point of the board, which is also the button that acts on it.
class ItemChessWinPoint final : public View {
 public:
  void initData(Ref<proto_mystery_info> point);
  void setBeacon(bool hasBeacon);
  void setIsEnabled(bool isEnabled);
  int position() const;

  Ref<proto_mystery_info> dataVo;
  RowRef<fb_mystery_rule_config> ruleConfigVo;
  Handle<Node> eventItem;
  Handle<Node> beaconItem;
  bool _isInitPoint = false;
  bool _isQuickMove = false;
};

/// A player's token. Its own clock counts down the wait that the server gave it.
class ItemChessWinPlayer final : public View {
 public:
  void initData(Ref<proto_mystery_user_info> player, ChessWin& board);
  void setIsEnabled(bool isEnabled);
  /// Takes the fight marker away, when the point that holds it is about to go.
  void forgetPoints();

  Ref<proto_mystery_user_info> dataVo;
  RowRef<fb_mystery_prof_config> skillConfigVo;
  bool _isDead = false;
  Handle<ItemChessWinPoint> battlePointItem;
  Handle<Node> battleItem;

 private:
  void tick();
};

/// One effect on the player's fleet; it goes when its time runs out.
class ItemChessWinBuffList final : public View {
 public:
  void initData(Ref<proto_eff_info> effect);

 private:
  void tick();

  Ref<proto_eff_info> dataVo;
};

/// The mystery board of a team raid: up to three players move over a board of points under fog, uncover events, fight
/// on battle points, share one score and use the skills of their professions. The server decides everything: the
/// window draws its records, checks what it can see, and sends the player's requests.
class ChessWin final : public Window<ChessWin>, public IChessWin {
 public:
  static constexpr int kBoardWidth = 20;
  static constexpr int GridWidth = 167;
  static constexpr float kLeastZoom = 0.6F;
  static constexpr float kMostZoom = 1.0F;

  void requestData(const ServerData& frame) override;
  /// Asks for the whole game again.
  void refreshData() override;
  /// 1 on the own point, 0 on a neighbour of it, -1 elsewhere or before the own token is drawn.
  int checkNear(const ItemChessWinPoint& point) const;
  /// Centres the view on a token.
  void moveTo(const ItemChessWinPlayer& token);
  void showRigBox();
  /// The own profession's skill may be aimed at the next event point tapped (see readySkill).
  bool aimsAtPoints() const;

  // Actions of the points and tokens.
  void clickPoint(ItemChessWinPoint& point);
  void lookAtPlayer(ItemChessWinPlayer& token);
  void enterFight(const proto_mystery_user_info& player);
  ItemChessWinPoint* pointAt(int position) const;

  List<Handle<ItemChessWinPoint>> gridList;
  List<Handle<ItemChessWinPlayer>> playerList;
  List<Handle<ItemRigHero>> heroVos;
  List<Ref<proto_fb_score_info>> rewardVos;
  Handle<ItemChessWinPlayer> myItem;
  Handle<ItemChessWinPoint> myPointItem;
  Handle<ItemChessWinPoint> targetPointItem;
  Handle<ItemChessWinPlayer> targetPlayerItem;
  Handle<ItemChessWinPoint> bossItem;
  bool isReadySkill = false;
  bool _isFirst = true;
  int _fbId = 0;
  int _lastTime = 0;
  int _userLastTime = 0;
  int _initPosition = 0;
  bool _isShowBoss = false;
  int _buyBeaconNeedMoney = 0;
  int _reliveNeedMoney = 0;
  int _repairNeedMetal = 0;
  int _jobId = 0;
  /// The price of the profession shown in the profession box.
  int _jobNeedMoney = 0;
  int _nowAllScore = 0;
  int _needMaxScore = 0;
  float newScaleSize = 1;

 private:
  void created() override;
  void started() override;
  void clickCloseWin() override;
  void showMainHelp() override;
  void onUpdate() override;

  // The game as a whole (chess_win.cpp).
  void showGame(const recv_get_index_fb_mystery_info& reply);
  void refreshGame(const recv_ref_index_fb_mystery_user_list& push);
  void forgetBoard();
  void showScoreSteps();
  void showRepairCost(int metal);
  void showElites(int now, int most);
  void tickGame();

  // The board (chess_board.cpp).
  void drawBoard(List<Ref<proto_mystery_info>> points, List<Ref<proto_mystery_user_info>> players, List<int> beacons);
  Task drawInSteps(List<Ref<proto_mystery_info>> points, List<Ref<proto_mystery_user_info>> players, List<int> beacons);
  void drawPoints(const List<Ref<proto_mystery_info>>& points);
  void drawPlayers(const List<Ref<proto_mystery_user_info>>& players);
  void showOwnToken(const proto_mystery_user_info& me);
  void placeBeacons(const List<int>& beacons);
  void showScoreBar();
  void zoomAndPoint();
  void centreOn(int token);

  // The player's actions (chess_actions.cpp).
  void bindControls();
  void showEventBox(ItemChessWinPoint& point);
  void showEnemyShips(const recv_get_index_fb_mystery_rule& reply);
  void runEvent();
  void eventDone(const recv_index_fb_mystery_rum_event& reply);
  void useSkill();
  void skillDone(const recv_index_fb_mystery_use_skill& reply);
  /// Aiming mode: the next event point tapped receives the skill.
  void readySkill();
  void cancelSkill();
  void showAimingControls(bool isShown);
  void showPlayerBox(const recv_get_index_fb_mystery_user_info& reply);
  void closePlayerBox();

  // Professions, beacons, repair and the rest (chess_professions.cpp).
  void openJobBox(bool isChange);
  void showJobs(const recv_get_prof_info_list& reply);
  void showJob(int button);
  void confirmJob();
  void sendJob();
  void jobChosen(const recv_set_prof& reply);
  void placeBeacon();
  void repairNow();
  void switchAutoRepair();
  void autoRepairOnDrawing();
  void relive();
  void startReliveClock();
  void tickRelive();
  void showBuffs();
  void showRewards();
  void swapBoxes();

  PinchZoom zoom_{PinchZoom::Measure::Scale, kLeastZoom, kMostZoom};
  bool isChangeMode = false;
};

}  // namespace pelundo
