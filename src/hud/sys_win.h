#pragma once

#include <deque>
#include <string>

#include "app/contracts/hud.h"
#include "app/contracts/shared.h"
#include "app/window.h"

namespace pelundo {

class Button;
class Grid;
class ItemMainTask;
class Label;
class PushStack;
struct ItemData;
struct recv_cctv_move;
struct recv_friend_ask;
struct recv_get_guild_eff_list;
struct recv_guild_ask;
struct recv_ref_index_room;
struct recv_room_please;
struct recv_task_navigate_list;

/// The HUD: the frame over the base and the map. There is one for each login; it outlives the scenes, and hides in
/// battles and in the areas that have a HUD of their own. The scenes write into its public widgets.
class SysWin final : public Window<SysWin>, public ISysWin, public IServerClock, public IChatLine {
 public:
  /// Runs at every arrival in the base or on the map.
  void initData() override;
  void refreshData() override;
  void requestData(const ServerData& frame) override;

  void showTravelButtons(bool isCityBtShown, bool isMapBtShown) override;
  void showActiveCenterRedPoint(bool isShown) override;
  void showBagRedPoint(bool isShown) override;
  void showSystemButton() override;
  void showServerTime(const std::string& text) override;
  void showChatLine(const std::string& text) override;
  /// The battle list takes the place of these three buttons, and shows them again when it closes.
  void showBattleListButtons(bool isShown);

  /// Does what the button of this name does.
  void openWin(std::string_view controlName);
  /// Shows the real-name button to those who are not known to be adults.
  void showCheckIdBt();
  void showTaskBox() override;
  void hideTaskBox();
  void showFunctionSecondList() override { functionSecondList->setActive(true); }
  /// Points the player at something to build.
  void tipFreeBuild();

  void goCity() override;
  void goMap() override;
  Ref<proto_task_info> mainTask() const override;
  /// As `goMap`, but to the player's own city: the pending map target is dropped.
  void goMapFromButton();
  void moveToCity();

  void startDestroyTimer() override;
  void pushBattleWarning(Ref<recv_battle_open> push) override;
  void removeLeagueHelpRow();

  Handle<Node> taskBox;
  Handle<ItemMainTask> mainTaskItem;
  Handle<Grid> buffListBox;
  Handle<Grid> pushMessageList;
  Handle<PushStack> pushStack;
  Handle<Node> functionSecondList;
  Handle<Label> chatTxt;  ///< Written through showChatLine.
  Handle<Label> coordinateLab;
  // The pointer to the player's city. Unturned, the arrow points right.
  Handle<Node> locationArrowBt;
  Handle<Node> arrowImg;
  Handle<Label> arrowNum;
  // The hint while a fleet is dragged.
  Handle<Node> moveTipsBox;
  Handle<Label> moveTipsLab;
  // Where collected resources fly.
  Handle<Node> gameMoneyIcon;
  Handle<Node> metalIcon;
  Handle<Node> particleIcon;
  // Buttons that tasks point at.
  Handle<Node> cityBt;
  Handle<Node> nearMapBt;
  Handle<Node> repairTipBt;

 private:
  void created() override;
  void started() override;
  void onUpdate() override;
  void showPlayer();

  // sys_win_buttons.cpp
  void bindButtons();
  /// Opens the purchase of resources, with the buy button of the goods sort pointed out.
  void buyResources(int goodsSortId);
  /// What every button that opens a window does first: the click's sound, and the base's buttons fold away.
  void leaveForWindow();
  void openCloseButton();
  void goMapMovieTimer();

  // sys_win_messages.cpp
  void getTaskInfo(const recv_task_navigate_list& reply);
  void getBuffList(const recv_get_guild_eff_list& reply);
  void refreshTeamRaidState(const recv_ref_index_room& reply);
  void pushAddFriend(const recv_friend_ask& reply);
  void pushJoinGuild(const recv_guild_ask& push);
  void pushLeagueHelp();
  void inviteRaidRoom(Ref<recv_room_please> push);
  void inviteRaidRoomWorld();
  void removePushRow(std::string_view key);

  // sys_win_timers.cpp
  void startArrivalTimers();
  void checkIdTimer();
  void shieldTimer();
  void refreshExile();
  void exileTimer();
  void showExileIcon(int secondsLeft);
  void endExile();
  void destroyTimer();
  void getSystemTip(const recv_cctv_move& push);
  void tipMovie();
  void tipMove();
  /// Every second, the first time at once; a timer that runs is left alone.
  void ensureSecondTimer(std::string_view name, void (SysWin::*tick)());

  Handle<Node> mapBt;
  Handle<Node> taskOpenBt;
  Handle<Node> taskClose;
  Handle<Node> leagueTipsImg;
  Handle<Button> teamBt;
  Handle<Node> systemTipWin;
  Handle<Label> tipInfo;

  /// The marquee's texts that wait their turn.
  std::deque<std::string> tipStrArr;
  /// The last state of the team raids had already ended when it came.
  bool wasRaidStateOutdated = false;
};

}  // namespace pelundo
