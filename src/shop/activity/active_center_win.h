#pragma once

#include <cstdint>
#include <string>

#include "app/contracts/shared.h"
#include "app/view.h"
#include "app/window.h"
#include "protocol/proto_active_remind_type_info.h"
#include "protocol/proto_map_info.h"
#include "support/handle.h"

namespace pelundo {

class Grid;

/// The event's days: "Every day" for all seven, else the day names joined by commas, Sunday being day 0.
std::string activeDays(const List<int>& openWeek);
/// How long a run lasts: hours and minutes up to a day, then days ("2d", "1.5d").
std::string activeDuration(const proto_active_remind_type_info& event);

/// An event of the calendar, with its own countdown to its start or its end.
class ItemActiveCenterList final : public View {
 public:
  void initData(const Ref<proto_active_remind_type_info>& event);
  void choose(bool isChoose);

  Ref<proto_active_remind_type_info> dataVo;
  bool _isStart = false;
  int _areaId = 0;

 private:
  void drawState();
  void startTimer();
  /// Draws the state afresh, and counts down to the end of an event that has begun.
  void restart();
  void timer();
};

/// A place on the map where the chosen event happens.
class ItemActiveCenterWinGoList final : public View {
 public:
  void initData(const Ref<proto_map_info>& object);

  Ref<proto_map_info> dataVo;
};

/// The calendar of the world's timed events, from the list that the client already holds.
class ActiveCenterWin final : public Window<ActiveCenterWin>, public IServerClock {
 public:
  void requestData(const ServerData& frame) override;
  void showServerTime(const std::string& text) override;

  void showActiveInfo(ItemActiveCenterList& row);

  List<Handle<ItemActiveCenterList>> allItemActiveList;
  Handle<ItemActiveCenterList> nowItem;

 private:
  void created() override;
  void started() override;

  void initData();
  void gotoActive();
  void openAncientRelicReadyWin();
  void goJoinLeague();
  /// Outside a guild, asks to join one and gives false.
  bool checkGuild();
  void enableGoto();

  Handle<Grid> activeList;
};

}  // namespace pelundo
